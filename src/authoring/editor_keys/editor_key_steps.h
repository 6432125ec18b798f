// The editor keys' steps on plain text: block indent, the caret after a tag, the indent after
// "{" and "begin", the li/td repeat, a private slot's text, and the words around the caret.
// Texts are 8-bit bytes, columns count from 1.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace authoring {

// The lines Tab indents: from the selection's first line to its last, the last one only when
// the selection ends past its column 1. Nothing when the selection stays on one line.
struct LinieBloku {
    int pierwsza = 0;
    int ostatnia = -1;
    bool puste() const { return ostatnia < pierwsza; }
};
LinieBloku linieBloku(int liniaPoczatku, int liniaKonca, int kolumnaKonca);

// n blanks before every line.
QList<QByteArray> wetnijBlok(const QList<QByteArray> &linie, int n);
// At most n leading blanks or control characters off every line, never its last character.
QList<QByteArray> cofnijBlok(const QList<QByteArray> &linie, int n);

// Ctrl+Alt+Space: the column right after the next ">" from the caret's column on, or after the
// line's last character.
int kolumnaZaZnakiemWiekszosci(const QByteArray &linia, int kolumna);

// Enter inside a tag: the column right after that tag's ">", when the caret stands inside a tag
// on its line (not a "<?", "<%" or "<php?" block).
std::optional<int> kolumnaZaZnacznikiem(const QByteArray &linia, int kolumna);

// Enter after a line ending with "{" or "begin" (any case): the caret goes 4 columns right;
// a caret line of "}" alone first gets an empty line above it.
struct WciecieKlamry {
    int wPrawo = 0;
    bool pustaLinia = false;
};
WciecieKlamry wciecieKlamry(const QByteArray &liniaWyzej, const QByteArray &liniaKursora);

// Enter after a line beginning with an li or td tag: "<li>" or "<td>" (before the tag case);
// empty otherwise.
QByteArray powtorzonyZnacznik(const QByteArray &liniaWyzej);

// A private slot's text to insert: every "%PASTE%" (any case) replaced by the selection.
QByteArray tekstSchowka(const QByteArray &slot, const QByteArray &zaznaczenie);

// The slot (1 to 10) of a digit key's virtual-key code: "1" to "9", and "0" for 10; 0 else.
int slotKlawisza(int virtualKey);

// A word around the caret: it always holds the character at the caret (empty when that one does
// not belong), and runs from its first column.
struct Slowo {
    QByteArray tekst;
    int kolumna = 0;
};
// The file name under the caret: letters, digits and "-./:\_"; "<" too going backwards.
Slowo slowoPliku(const QByteArray &linia, int kolumna);
// The identifier under the caret: letters, digits and ":\_"; "/" and "<" too going backwards.
// At most 30 characters.
Slowo slowoIdentyfikatora(const QByteArray &linia, int kolumna);

// The word the context menu checks for spelling, from the identifier under the caret: the text
// between its first two apostrophes when it holds two, as it stands (slowo) and with "A" to "Z"
// made small (male). Both empty when male is shorter than 2 or longer than 25 characters, or
// its first character lies below "A" or above 245.
struct SlowoPisowni {
    QByteArray slowo;
    QByteArray male;
};
SlowoPisowni slowoPisowni(const QByteArray &identyfikator);
// The word ZamienPopup replaces: the run of "A" to "Z", "a" to "z", "_" and the given letters
// around column kolumna (from 1) of a line of one byte a character; empty past the line's end.
struct ZakresSlowa {
    int od = 0;  // first column
    int doKonca = 0;  // the column after the word
};
template <typename Litery>
ZakresSlowa slowoZamiany(const QByteArray &linia, int kolumna, const Litery &litery)
{
    const auto nalezy = [&](qsizetype i) {
        const auto c = static_cast<unsigned char>(linia[i]);
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || litery.test(c);
    };
    qsizetype a = kolumna - 1;
    if (a < 0 || a > linia.size())
        return {};
    qsizetype b = a;
    while (a > 0 && nalezy(a - 1))
        --a;
    while (b < linia.size() && nalezy(b))
        ++b;
    return {int(a) + 1, int(b) + 1};
}

// The PHP help page's name for a word ("control-structures", or "function." + the word with
// "_" as "-"), after its leading "/" and "<" are dropped.
QByteArray stronaPomocyPHP(const QByteArray &slowo);
// The word without its leading "/" and "<".
QByteArray bezZnakowZnacznika(const QByteArray &slowo);
// The tag name of a help lookup: trimmed, and from "<x" or "</x" the name alone.
QByteArray nazwaZnacznikaPomocy(const QByteArray &slowo);
// The help window's keyword of the context menu's help item: for a PHP word (rodzaj 1)
// "control-structures" or the word, for a tag (rodzaj 2) "<" + the word + ">".
QString tematPomocy(int rodzaj, const QString &slowo);

}  // namespace authoring
