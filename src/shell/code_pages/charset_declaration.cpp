/*
 * Finds the places where a text names its own charset and rewrites those names for a new code
 * page. DeklaracjeKodowania searches a lower-case copy for the keywords, and dodajNazwe records
 * the offset and length of each name that KodowanieZNazwy recognises. DeklaracjeDoZmiany drops the
 * entries that already fit, and ZDeklaracja puts the new name over the rest. Only the names
 * change; the other bytes of the text are not converted here.
 */
#include "shell/code_pages/charset_declaration.h"

#include "shell/code_pages/code_pages.h"

#include <algorithm>
#include <utility>

namespace shell::codepages {

namespace {

struct Alias {
    const char *nazwa;
    int kodowanie;  // -1: UTF-8
};

// Names must be written in lower case, because KodowanieZNazwy lowers its input before comparing.
constexpr Alias kAliasy[] = {
    {"utf-8", -1},
    {"utf8", -1},
    {"iso-8859-2", 1},
    {"iso8859-2", 1},
    {"iso_8859-2", 1},
    {"iso88592", 1},
    {"latin2", 1},
    {"l2", 1},
    {"iso-ir-101", 1},
    {"csisolatin2", 1},
    {"windows-1250", 2},
    {"cp1250", 2},
    {"x-cp1250", 2},
    {"win-1250", 2},
    {"ibm852", 3},
    {"cp852", 3},
    {"852", 3},
    {"cspcp852", 3},
    {"x-mac-ce", 6},
    {"macce", 6},
    {"maccentraleurope", 6},
    {"x-mac-centraleurroman", 6},
    {"us-ascii", 0},
    {"ascii", 0},
};

bool znakNazwy(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
           || c == '.' || c == ':' || c == '(' || c == ')';
}

bool odstep(char c) { return c == ' ' || c == '\t'; }

qsizetype poOdstepach(QByteArrayView t, qsizetype i)
{
    while (i < t.size() && odstep(t[i]))
        ++i;
    return i;
}

// The name at i (after an optional quote when cudzyslow is unset, after a required one when set).
void dodajNazwe(QByteArrayView t, qsizetype i, bool cudzyslow, QList<DeklaracjaKodowania> &wynik)
{
    // The recorded range leaves the quotes out, so replacing a name keeps them: for
    // charset="utf-8" at offset 0 it is od 9, dlugosc 5. An empty or unknown name adds nothing.
    const bool jest = i < t.size() && (t[i] == '"' || t[i] == '\'');
    if (cudzyslow && !jest)
        return;
    if (jest)
        ++i;
    qsizetype koniec = i;
    while (koniec < t.size() && znakNazwy(t[koniec]))
        ++koniec;
    if (koniec == i)
        return;
    if (const auto k = KodowanieZNazwy(t.sliced(i, koniec - i)))
        wynik.append({i, koniec - i, *k});
}

void deklaracjaXML(QByteArrayView t, QByteArrayView male, QList<DeklaracjaKodowania> &wynik)
{
    // The declaration counts only at the text's start, after an optional UTF-8 mark and any blanks
    // or control characters.
    qsizetype i = male.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < male.size() && static_cast<unsigned char>(male[i]) <= ' ')
        ++i;
    if (!male.sliced(i).startsWith("<?xml"))
        return;
    const qsizetype koniec = male.indexOf("?>", i);
    const qsizetype e = male.indexOf("encoding", i);
    // An "encoding" found after the closing "?>" belongs to the document's content, not to the
    // declaration.
    if (e < 0 || (koniec >= 0 && e > koniec))
        return;
    qsizetype j = poOdstepach(t, e + 8);
    if (j >= t.size() || t[j] != '=')
        return;
    dodajNazwe(t, poOdstepach(t, j + 1), true, wynik);
}

// The charset at i is an attribute of a tag that names another file's charset (a script, a
// style sheet, a link's target): that file keeps its own.
bool charsetInnegoPliku(QByteArrayView male, qsizetype i)
{
    // The limit keeps a long text with many "charset" words from being scanned back to its start
    // for each one.
    constexpr qsizetype kNajdalej = 4096;  // a tag's opening is looked for this far back
    for (qsizetype j = i - 1; j >= 0 && i - j <= kNajdalej; --j) {
        // Going backwards, a '>' met before any '<' means that position i is outside a tag, so the
        // charset is no attribute.
        if (male[j] == '>')
            return false;
        if (male[j] != '<')
            continue;
        qsizetype k = j + 1;
        while (k < i && male[k] >= 'a' && male[k] <= 'z')
            ++k;
        const QByteArrayView nazwa = male.sliced(j + 1, k - j - 1);
        // The whole tag name is compared, so <a matches but <abbr does not, and a <meta
        // charset=...> counts as the text's own.
        return nazwa == "script" || nazwa == "link" || nazwa == "a";
    }
    return false;
}

}  // namespace

std::optional<KodowanieTekstu> KodowanieZNazwy(QByteArrayView nazwa)
{
    const QByteArray male = nazwa.toByteArray().trimmed().toLower();
    if (male.isEmpty())
        return std::nullopt;
    // UTF-8 comes back as BezPolskich with the flag set. Comparing two KodowanieTekstu values
    // looks at both fields, so that number matters too.
    for (const Alias &a : kAliasy)
        if (male == a.nazwa)
            return a.kodowanie < 0 ? KodowanieTekstu{BezPolskich, true} : KodowanieTekstu{a.kodowanie, false};
    // Blanks are dropped on both sides, so one of the program's names matches with or without
    // them.
    const QByteArray bezOdstepow = QByteArray(male).replace(' ', QByteArray());
    for (int k = 0; k < IloscKodowan; ++k) {
        const QByteArray wlasna = QByteArray(NazwyKodowan[k]).toLower();
        if (male == wlasna || bezOdstepow == QByteArray(wlasna).replace(' ', QByteArray()))
            return KodowanieTekstu{k, false};
    }
    return std::nullopt;
}

QByteArray NazwaDeklaracji(KodowanieTekstu kodowanie)
{
    if (kodowanie.utf8)
        return "UTF-8";
    switch (KodowanieWZakresie(kodowanie.kodowanie)) {
    case BezPolskich:
    case Windows1250:
        return "Windows-1250";
    case Iso88592:
        return "ISO-8859-2";
    default:
        return QByteArray(NazwyKodowan[kodowanie.kodowanie]).replace(' ', QByteArray());
    }
}

QList<DeklaracjaKodowania> DeklaracjeKodowania(QByteArrayView tekst)
{
    QList<DeklaracjaKodowania> wynik;
    // Lowering keeps every byte at its offset, so positions found in male are valid in tekst.
    const QByteArray male = tekst.toByteArray().toLower();
    deklaracjaXML(tekst, male, wynik);
    for (qsizetype i = male.indexOf("charset"); i >= 0; i = male.indexOf("charset", i + 7)) {
        qsizetype j = poOdstepach(tekst, i + 7);
        if (i > 0 && male[i - 1] == '@') {
            dodajNazwe(tekst, j, true, wynik);  // CSS: @charset "name";
            continue;
        }
        // A letter or digit just before makes it the end of a longer word, as in "mycharset". A
        // '-' is let through, which Perl's -charset needs.
        if (i > 0 && ((male[i - 1] >= 'a' && male[i - 1] <= 'z') || (male[i - 1] >= '0' && male[i - 1] <= '9')))
            continue;
        // Without '=' the word is ordinary text, such as a sentence about charsets.
        if (j >= tekst.size() || tekst[j] != '=' || charsetInnegoPliku(male, i))
            continue;
        if (j + 1 < tekst.size() && tekst[j + 1] == '>')
            dodajNazwe(tekst, poOdstepach(tekst, j + 2), true, wynik);  // Perl: -charset => "name"
        else
            dodajNazwe(tekst, poOdstepach(tekst, j + 1), false, wynik);
    }
    // The XML declaration was added ahead of the search, so only sorting guarantees the ascending
    // order that ZDeklaracja relies on.
    std::sort(wynik.begin(), wynik.end(),
              [](const DeklaracjaKodowania &a, const DeklaracjaKodowania &b) { return a.od < b.od; });
    return wynik;
}

// Turning kodowanie into its declared name and back gives the value a reader of that name would
// get. For code page 0 the name is Windows-1250, so both "ascii" and "windows-1250" stay. The same
// step brings any UTF-8 value to the form KodowanieZNazwy returns.
QList<DeklaracjaKodowania> DeklaracjeDoZmiany(QByteArrayView tekst, KodowanieTekstu kodowanie)
{
    // Code page 0 is declared as Windows-1250: a declaration of either stays.
    const KodowanieTekstu zapisane = KodowanieZNazwy(NazwaDeklaracji(kodowanie)).value_or(kodowanie);
    QList<DeklaracjaKodowania> wynik = DeklaracjeKodowania(tekst);
    wynik.removeIf([&](const DeklaracjaKodowania &d) { return d.kodowanie == kodowanie || d.kodowanie == zapisane; });
    return wynik;
}

QByteArray ZDeklaracja(QByteArray tekst, KodowanieTekstu kodowanie)
{
    const QList<DeklaracjaKodowania> deklaracje = DeklaracjeDoZmiany(tekst, kodowanie);
    const QByteArray nazwa = NazwaDeklaracji(kodowanie);
    // Replacing from the last one back keeps the earlier offsets valid: "iso-8859-2" to "UTF-8"
    // shortens the text by 5 bytes and moves everything after it.
    for (auto d = deklaracje.crbegin(); d != deklaracje.crend(); ++d)
        tekst.replace(d->od, d->dlugosc, nazwa);
    return tekst;
}

}  // namespace shell::codepages
