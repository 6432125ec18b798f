/*
 * Finds the blocks open at the caret and turns word-list files into hint entries for them.
 * blokiPrzedKursorem sets the flags from the text, and listaNaZadanie uses them to pick a file and
 * the matching reader. The readers share czytajWpisy and differ only in how they turn a line into
 * an entry. wpisDoWybrania then picks the entry for the word being typed. The functions keep no
 * state between calls.
 */
#include "authoring/hints/on_demand_list.h"

#include "authoring/tag_database/line_reader.h"
#include "platform/system/program_folder.h"

namespace authoring {

// The most of a word list that is read.
constexpr qint64 kNajwiecej = 16LL * 1024 * 1024;

namespace {

// The last place of any of the marks in text (lower-cased), and whether it opens.
struct Znak {
    // Stays -1 when no mark is found, which leaves the kind of block undecided.
    qsizetype miejsce = -1;
    bool otwiera = false;
};

// The mark furthest to the right wins. In "<style>a</style>" the opening is at 0 and the closing
// at 8, so the result does not open.
Znak ostatni(const QByteArray &tekst, std::initializer_list<const char *> otwarcia,
             std::initializer_list<const char *> zamkniecia)
{
    Znak z;
    for (const char *o : otwarcia)
        if (const qsizetype i = tekst.lastIndexOf(o); i > z.miejsce)
            z = {i, true};
    for (const char *c : zamkniecia)
        if (const qsizetype i = tekst.lastIndexOf(c); i > z.miejsce)
            z = {i, false};
    return z;
}

// Knows lower-case letters only, so the text has to be lower-cased first, as wpisDoWybrania does.
bool literaCyfraListy(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.'; }

}  // namespace

// Going backwards, the first line with a mark of a kind settles that kind, and marks further up no
// longer count. A kind with no mark in reach stays false.
BlokiPrzedKursorem blokiPrzedKursorem(const std::function<QByteArray(int)> &linia, int wiersz, int caretX)
{
    BlokiPrzedKursorem b;
    bool stylZnany = false, phpZnany = false, skryptZnany = false;
    // A mark may straddle two lines only as far as the text joins them without line breaks:
    // each step looks at the line with the end of the one before it.
    QByteArray nastepna;
    qsizetype przeczytane = 0;
    // The reach is tested before a line is fetched, so the line that crosses it is still searched
    // whole.
    for (int i = wiersz; i >= 1 && przeczytane < kZasiegBlokow && !(stylZnany && phpZnany && skryptZnany); --i) {
        QByteArray t = linia(i);
        // On the caret's own line only the text before the caret counts: caretX 5 keeps 4 bytes.
        if (i == wiersz)
            t = t.left(qMax(0, caretX - 1));
        // The extra byte stands for the line break, so empty lines use up the reach too.
        przeczytane += t.size() + 1;
        const QByteArray wlasna = t.toLower();
        // The longest mark, "</script>", has 9 bytes, so at most 8 of them can lie on the
        // following line: "</scr" and "ipt>" are found together. A whole mark inside the borrowed
        // bytes has already settled its kind on its own line.
        t = wlasna + nastepna.left(8);
        nastepna = wlasna;
        if (!stylZnany) {
            const Znak z = ostatni(t, {"<style"}, {"</style>"});
            if (z.miejsce >= 0) {
                stylZnany = true;
                b.styl = z.otwiera;
            }
        }
        if (!phpZnany) {
            // "<?php" is one opening; "?>" closes.
            const Znak z = ostatni(t, {"<?", "<php?"}, {"?>"});
            if (z.miejsce >= 0) {
                phpZnany = true;
                b.php = z.otwiera;
            }
        }
        if (!skryptZnany) {
            const Znak z = ostatni(t, {"<script"}, {"</script>"});
            if (z.miejsce >= 0) {
                skryptZnany = true;
                b.skrypt = z.otwiera;
            }
        }
    }
    return b;
}

QByteArray funkcjaNaZadanie(QByteArray prototyp)
{
    // The parameters are cut before the blank is looked for, so a blank among them cannot be taken
    // for the one after the return type: "time(void)" gives "time();".
    if (const qsizetype nawias = prototyp.indexOf('('); nawias >= 0)
        prototyp = prototyp.left(nawias + 1) + ");";
    if (const qsizetype blank = prototyp.indexOf(' '); blank >= 0)
        prototyp.remove(0, blank + 1);
    return prototyp;
}

// The entries a file's lines give: `wpis` turns a line into an entry, or empty to skip it.
QList<QByteArray> czytajWpisy(const QString &plik, const std::function<QByteArray(QByteArray)> &wpis)
{
    QList<QByteArray> wpisy;
    CzytajLinie czytaj(plik, kNajwiecej);
    QByteArray l;
    while (czytaj(l))
        if (QByteArray w = wpis(l); !w.isEmpty())
            wpisy.append(std::move(w));
    return wpisy;
}

QList<QByteArray> wpisyCSS(const QString &plik)
{
    return czytajWpisy(plik, [](const QByteArray &l) {
        // A line "color - text" gives "COLOR"; lines without " - " are skipped.
        const qsizetype i = l.indexOf(" - ");
        return !l.startsWith('#') && i >= 0 ? l.left(i).toUpper() : QByteArray();
    });
}

QList<QByteArray> wpisyPHP(const QString &plik)
{
    return czytajWpisy(plik, [](const QByteArray &l) {
        return l.isEmpty() || l.startsWith('!') || l.startsWith('#') || l.startsWith(';') ? QByteArray()
                                                                                          : funkcjaNaZadanie(l);
    });
}

QList<QByteArray> wpisyJS(const QString &plik)
{
    return czytajWpisy(plik, [](QByteArray l) {
        // The "@" goes before the test for "[", so a line starting with "@[" is skipped as well. A
        // line "alert(  )" ends up as "alert();".
        if (l.startsWith('@'))
            l.remove(0, 1);
        if (l.startsWith('['))
            return QByteArray();
        // The blank pair marks the caret's place inside the brackets; the entry leaves the caret
        // there by its brackets, so the pair goes. Other blanks stay.
        if (const qsizetype para = l.indexOf("  "); para >= 0 && l.lastIndexOf('(', para) >= 0)
            l.remove(para, 2);
        if (l.contains('('))
            l.append(';');
        return l;
    });
}

QList<QByteArray> wpisyZnacznikow(const QString &plik)
{
    return czytajWpisy(plik, [](const QByteArray &l) {
        if (!l.startsWith('['))
            return QByteArray();
        // For "[a]" the bracket is at 2, so one byte is taken and the entry is "<A>". Without a
        // closing bracket the rest of the line is the name.
        const qsizetype koniec = l.indexOf(']');
        return "<" + l.mid(1, koniec < 0 ? -1 : koniec - 1).toUpper() + ">";
    });
}

// Several flags can be set at once, and then style goes before PHP and PHP before script. A source
// whose file is not found falls through to the next, down to the tags. A file that is found
// settles the list.
QList<QByteArray> listaNaZadanie(const BlokiPrzedKursorem &bloki, const QList<QByteArray> &wlasneFunkcje)
{
    auto plik = [](const char *nazwa) { return platform::findInProgramFolder(QString::fromLatin1(nazwa)); };
    if (bloki.styl) {
        if (const QString css = plik("data\\css.dat"); !css.isEmpty())
            return wpisyCSS(css);
    }
    if (bloki.php) {
        const QString php = plik("Data\\php4.dat");
        if (!php.isEmpty() || !wlasneFunkcje.isEmpty()) {
            QList<QByteArray> wpisy;
            // The document's own functions come first, so wpisDoWybrania, which takes the first
            // match, prefers them to PHP's.
            for (const QByteArray &glowa : wlasneFunkcje)
                if (!glowa.isEmpty())
                    wpisy.append(funkcjaNaZadanie(glowa));
            if (!php.isEmpty())
                wpisy += wpisyPHP(php);
            return wpisy;
        }
    }
    if (bloki.skrypt) {
        if (const QString js = plik("Data\\jsc.dat"); !js.isEmpty())
            return wpisyJS(js);
    }
    if (const QString tagi = plik("data\\tags.dat"); !tagi.isEmpty())
        return wpisyZnacznikow(tagi);
    return {};
}

int wpisDoWybrania(const QList<QByteArray> &wpisy, const QByteArray &linia, int caretX)
{
    // For "x = strl" with caretX 9 all 8 bytes are kept, the walk back stops at 4, and the word
    // "strl" selects "strlen();".
    const QByteArray przed = linia.left(qMax(0, caretX - 1)).toLower();
    qsizetype od = przed.size();
    while (od > 0 && literaCyfraListy(przed.at(od - 1)))
        --od;
    const QByteArray slowo = przed.mid(od);
    if (slowo.isEmpty())
        return -1;
    for (int i = 0; i < wpisy.size(); ++i) {
        QByteArray w = wpisy.at(i).toLower();
        if (w.startsWith('<'))
            w.remove(0, 1);
        if (w.startsWith(slowo))
            return i;
    }
    return -1;
}

}  // namespace authoring
