/*
 * Works out, from byte strings and numbers alone, what the editor keys and the context menu need:
 * the lines to indent, the place of the caret, the word around it. The functions change no editor
 * and keep nothing between calls, so the caller applies each result itself. Word lookups share
 * slowoWokol, which grows a word from one column by two character tests that its callers supply.
 */
#include "authoring/editor_keys/editor_key_steps.h"

#include "platform/editor/virtual_keys.h"

namespace authoring {

namespace {

// A column outside the line gives NUL instead of reading out of bounds, so a caret past the line's
// end simply finds no word.
char znak(const QByteArray &linia, int kolumna)
{
    return kolumna >= 1 && kolumna <= linia.size() ? linia[kolumna - 1] : '\0';
}

bool litera(char c)
{
    // char may be signed, and then bytes from 0x80 up would be negative and fail every comparison
    // below.
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0xC0 || u == 0xA5 || u == 0xB9 || u == 0x8C
           || u == 0x9C || u == 0x8F || u == 0x9F || u == 0xA3 || u == 0xB3 || u == 0xAF || u == 0xBF;
}

bool cyfra(char c) { return c >= '0' && c <= '9'; }

// The character at the column must pass naprzod; wstecz may accept more, but only to the left. For
// an identifier, column 4 of "</td>" gives "</td" from column 1, while column 1 itself gives
// nothing because "<" fails naprzod.
template <typename Naprzod, typename Wstecz>
Slowo slowoWokol(const QByteArray &linia, int kolumna, Naprzod naprzod, Wstecz wstecz)
{
    if (!naprzod(znak(linia, kolumna)))
        return {};
    int poczatek = kolumna;
    while (poczatek > 1 && wstecz(znak(linia, poczatek - 1)))
        --poczatek;
    int koniec = kolumna;
    while (koniec < linia.size() && naprzod(znak(linia, koniec + 1)))
        ++koniec;
    return {linia.mid(poczatek - 1, koniec - poczatek + 1), poczatek};
}

QByteArray przytnij(const QByteArray &s)
{
    qsizetype a = 0;
    qsizetype b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= 32)
        ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= 32)
        --b;
    return s.mid(a, b - a);
}

}  // namespace

LinieBloku linieBloku(int liniaPoczatku, int liniaKonca, int kolumnaKonca)
{
    if (liniaPoczatku == liniaKonca)
        return {};
    return {liniaPoczatku, kolumnaKonca > 1 ? liniaKonca : liniaKonca - 1};
}

QList<QByteArray> wetnijBlok(const QList<QByteArray> &linie, int n)
{
    QList<QByteArray> wynik;
    for (const QByteArray &linia : linie)
        wynik << QByteArray(std::max(n, 0), ' ') + linia;
    return wynik;
}

QList<QByteArray> cofnijBlok(const QList<QByteArray> &linie, int n)
{
    QList<QByteArray> wynik;
    for (const QByteArray &linia : linie) {
        int i = 0;
        // The bound of size - 1 keeps the last character: three blanks with n = 4 become one
        // blank. For an empty line the bound is -1, so the loop does not start.
        while (i < n && i < linia.size() - 1 && static_cast<unsigned char>(linia[i]) <= 32)
            ++i;
        wynik << linia.mid(i);
    }
    return wynik;
}

int kolumnaZaZnakiemWiekszosci(const QByteArray &linia, int kolumna)
{
    for (int k = std::max(kolumna, 1); k <= linia.size(); ++k)
        if (linia[k - 1] == '>')
            return k + 1;
    return int(linia.size()) + 1;
}

std::optional<int> kolumnaZaZnacznikiem(const QByteArray &linia, int kolumna)
{
    // A caret on "<" still stands before the tag, not inside it.
    if (znak(linia, kolumna) == '<')
        return std::nullopt;
    // The nearest angle bracket to the left decides: ">" means the caret is outside a tag, "<"
    // means inside. In "<td nowrap>" a caret at column 6 finds "<" at 1 and then ">" at 11, so the
    // result is 12.
    int otwarcie = 0;
    for (int k = std::min(kolumna - 1, int(linia.size())); k >= 1; --k) {
        if (linia[k - 1] == '>')
            return std::nullopt;
        if (linia[k - 1] == '<') {
            otwarcie = k;
            break;
        }
    }
    if (otwarcie == 0)
        return std::nullopt;
    const QByteArray od = linia.mid(otwarcie - 1);
    if (od.startsWith("<?") || od.startsWith("<%") || od.startsWith("<php?"))
        return std::nullopt;
    for (int k = std::max(kolumna, 1); k <= linia.size(); ++k)
        if (linia[k - 1] == '>')
            return k + 1;
    return std::nullopt;
}

WciecieKlamry wciecieKlamry(const QByteArray &liniaWyzej, const QByteArray &liniaKursora)
{
    qsizetype koniec = liniaWyzej.size();
    while (koniec > 0 && static_cast<unsigned char>(liniaWyzej[koniec - 1]) <= 32)
        --koniec;
    const QByteArray wyzej = liniaWyzej.left(koniec).toLower();
    if (wyzej.isEmpty())
        return {};
    if (wyzej.endsWith('{')) {
        qsizetype i = 0;
        while (i < liniaKursora.size() && static_cast<unsigned char>(liniaKursora[i]) <= 32)
            ++i;
        // Only leading blanks are skipped here, so a brace followed by a blank does not count as
        // standing alone.
        return {4, liniaKursora.mid(i) == "}"};
    }
    if (wyzej.endsWith("begin"))
        return {4, false};
    return {};
}

QByteArray powtorzonyZnacznik(const QByteArray &liniaWyzej)
{
    qsizetype i = 0;
    while (i < liniaWyzej.size() && static_cast<unsigned char>(liniaWyzej[i]) >= 7
           && static_cast<unsigned char>(liniaWyzej[i]) <= 32)
        ++i;
    // The fourth byte must be ">", so "  <LI>abc" gives "<li>", but a tag with attributes gives
    // nothing.
    const QByteArray poczatek = liniaWyzej.mid(i, 4).toLower();
    if (poczatek == "<li>" || poczatek == "<td>")
        return poczatek;
    return {};
}

QByteArray tekstSchowka(const QByteArray &slot, const QByteArray &zaznaczenie)
{
    static const QByteArray znacznik = "%paste%";
    const QByteArray male = slot.toLower();
    QByteArray wynik;
    qsizetype od = 0;
    // The marker is sought in the lowered copy and the pieces are cut from the original, which
    // works because both have the same length. The search goes on in the slot's text only, so a
    // marker inside the selection is inserted as it is. "a%Paste%b" with "X" gives "aXb".
    for (qsizetype i = male.indexOf(znacznik); i >= 0; i = male.indexOf(znacznik, od)) {
        wynik += slot.mid(od, i - od);
        wynik += zaznaczenie;
        od = i + znacznik.size();
    }
    wynik += slot.mid(od);
    return wynik;
}

int slotKlawisza(int virtualKey)
{
    if (virtualKey < platform::VK_0 || virtualKey > platform::VK_0 + 9)
        return 0;
    const int cyfraKlawisza = virtualKey - platform::VK_0;
    return cyfraKlawisza == 0 ? 10 : cyfraKlawisza;
}

Slowo slowoPliku(const QByteArray &linia, int kolumna)
{
    const auto naprzod = [](char c) { return litera(c) || cyfra(c) || QByteArrayView("-./:\\_").contains(c); };
    return slowoWokol(linia, kolumna, naprzod, [&](char c) { return naprzod(c) || c == '<'; });
}

Slowo slowoIdentyfikatora(const QByteArray &linia, int kolumna)
{
    const auto naprzod = [](char c) { return litera(c) || cyfra(c) || QByteArrayView(":\\_").contains(c); };
    Slowo s = slowoWokol(linia, kolumna, naprzod, [&](char c) { return naprzod(c) || c == '/' || c == '<'; });
    s.tekst.truncate(30);
    return s;
}

SlowoPisowni slowoPisowni(const QByteArray &identyfikator)
{
    QByteArray slowo = identyfikator;
    const qsizetype pierwszy = slowo.indexOf('\'');
    const qsizetype drugi = pierwszy < 0 ? -1 : slowo.indexOf('\'', pierwszy + 1);
    if (drugi >= 0)
        slowo = slowo.mid(pierwszy + 1, drugi - pierwszy - 1);
    QByteArray male = slowo;
    // Only ASCII capitals are lowered; other letters keep their case in male.
    for (char &c : male)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (male.size() < 2 || male.size() > 25)
        return {};
    const auto pierwsza = static_cast<unsigned char>(male[0]);
    if (pierwsza < 'A' || pierwsza > 245)
        return {};
    return {slowo, male};
}

QByteArray bezZnakowZnacznika(const QByteArray &slowo)
{
    qsizetype i = 0;
    while (i < slowo.size() && (slowo[i] == '/' || slowo[i] == '<'))
        ++i;
    return slowo.mid(i);
}

namespace {

// Built once, at the first call. The page name and the help topic both use this list, so they
// agree on which words belong to the control structures.
const QList<QByteArray> &sterujace()
{
    static const QList<QByteArray> slowa{"if",      "else",  "elseif",   "while",  "do",      "for",
                                         "foreach", "break", "continue", "switch", "require", "include"};
    return slowa;
}

}  // namespace

QByteArray stronaPomocyPHP(const QByteArray &slowo)
{
    // "</foreach" gives "control-structures", and "str_replace" gives "function.str-replace".
    QByteArray s = bezZnakowZnacznika(slowo);
    s.replace('_', '-');
    if (sterujace().contains(s))
        return "control-structures";
    return "function." + s;
}

QByteArray nazwaZnacznikaPomocy(const QByteArray &slowo)
{
    QByteArray s = przytnij(slowo);
    if (s.size() > 2 && s.startsWith('<')) {
        s.remove(0, 1);
        if (s.startsWith('/'))
            s.remove(0, 1);
    }
    return s;
}

QString tematPomocy(int rodzaj, const QString &slowo)
{
    if (rodzaj == 2)
        return u'<' + slowo + u'>';
    if (sterujace().contains(slowo.toLatin1()))
        return QStringLiteral("control-structures");
    return slowo;
}

}  // namespace authoring
