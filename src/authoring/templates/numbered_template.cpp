/*
 * Expands a numbered template into the lines of a new page. The first line holds the file type;
 * each later line gets its META suffix, then the cursor mark is handled, then the placeholders are
 * filled in. Tag case comes last, over the joined page, so it covers the filled-in values too.
 */
#include "authoring/templates/numbered_template.h"

#include "platform/text/line_ends.h"
#include "shell/code_pages/code_pages.h"

namespace authoring {

namespace {

// A META line ending in ">" (not "/>") gets the empty-element suffix before it.
void sufiksMeta(QByteArray &linia, const QByteArray &sufiks)
{
    if (!linia.toLower().contains("<meta"))
        return;
    // Trailing blanks and control characters are cut so that ">" can be the last byte; lines
    // without "<meta" keep theirs.
    while (!linia.isEmpty() && uchar(linia.back()) <= 32)
        linia.chop(1);
    // With the suffix " /", `<meta name="a">` becomes `<meta name="a" />`.
    if (linia.size() > 3 && linia.endsWith('>') && linia.at(linia.size() - 2) != '/')
        linia.insert(linia.size() - 1, sufiks);
}

}  // namespace

QString SciezkaSzablonu(int numer) { return QStringLiteral("Szablony\\%1.htm").arg(numer); }

QByteArray NazwaKodowaniaSzablonu(int kodowanie)
{
    if (kodowanie == 1)
        return "ISO-8859-2";
    return shell::codepages::NazwaKodowania(kodowanie).remove(QLatin1Char(' ')).toLatin1();
}

bool SzablonZeZnacznikami(int typPliku) { return typPliku == 1 || typPliku == 2 || typPliku == 6; }

RozwinietySzablon RozwinSzablon(const QByteArray &plik, const WypelnienieSzablonu &w)
{
    RozwinietySzablon wynik;
    bool pierwsza = true;
    platform::forEachLine(plik, [&](qsizetype od, qsizetype dlugosc) {
        QByteArray linia = plik.mid(od, dlugosc);
        if (pierwsza) {
            pierwsza = false;
            // A first line that is not a number gives 0, a type without tags, so the case pass is
            // skipped.
            wynik.typPliku = linia.trimmed().toInt();
            return;
        }
        sufiksMeta(linia, w.sufiksXHTML);
        if (linia.contains("#|#")) {
            linia.clear();
            // Counted from 1 over the page lines, without the type line: a mark on the first page
            // line gives 1. The marked line is emptied whole, and the last of several marks wins.
            wynik.liniaKursora = int(wynik.linie.size()) + 1;
        }
        linia.replace("#VornikISO#", w.kodowanie);
        linia.replace("#TITLE#", w.tytul);
        linia.replace("#AUTHOR#", w.autor);
        linia.replace("#DESCRIPTION#", w.opis);
        linia.replace("#KEYWORDS#", w.slowa);
        wynik.linie << linia;
    });
    // The test for an empty page matters, because splitting an empty string would give one empty
    // line. An unchanged line count keeps liniaKursora pointing at its line.
    if (SzablonZeZnacznikami(wynik.typPliku) && w.wielkosc != WielkoscLiter::Bez && !wynik.linie.isEmpty()) {
        // One pass over the whole page, then back into lines of the same count.
        const QByteArray strona = zastosujWielkosc(wynik.linie.join('\n'), w.wielkosc);
        wynik.linie = strona.split('\n');
    }
    return wynik;
}

}  // namespace authoring
