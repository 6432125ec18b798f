/*
 * Finds the tag around the caret in a single line and splits a tag's text into name and
 * attributes. Columns count from 1 while QByteArray indexes count from 0, so positions shift by
 * one where the two meet. znacznikPrzyKursorze scans left for the tag's "<" and asks atrybutPrzy
 * which attribute's value the caret is in. Its tekst is in the form odczytajZnacznik takes, and
 * wartosc and ma then look up the pairs read.
 */
#include "authoring/inspector/caret_tag.h"

#include "authoring/inspector/line_characters.h"

namespace authoring {

namespace {

bool koniecNazwyWartosci(char c) { return bialyZnak(c) || cudzyslow(c) || c == '='; }

// The attribute whose value holds column c: the last word before the quote or "=" that opens it.
QByteArray atrybutPrzy(const QByteArray &linia, int c)
{
    // In <a href="x"> with c = 10 (the x) the scan stops at the quote in column 9, and the name
    // read before it is "href". White space also ends the scan, so after a space inside a value no
    // attribute is reported.
    int i = c;
    while (i > 1 && !koniecNazwyWartosci(znakW(linia, i)))
        --i;
    const char z = znakW(linia, i);
    if (!cudzyslow(z) && z != '=')
        return {};
    QByteArray przed = linia.left(i - 1);
    while (!przed.isEmpty() && (bialyZnak(przed.back()) || cudzyslow(przed.back()) || przed.back() == '='))
        przed.chop(1);
    int od = int(przed.size());
    while (od > 0 && !bialyZnak(przed.at(od - 1)))
        --od;
    const QByteArray nazwa = przed.mid(od);
    // On a closing quote the word to its left still holds the opening one, as in href="x, so the
    // caret is past the value and no name is given.
    if (nazwa.contains('"') || nazwa.contains('\'') || nazwa.contains('<'))
        return {};
    return nazwa;
}

}  // namespace

ZnacznikPrzyKursorze znacznikPrzyKursorze(const QByteArray &linia, int caretX)
{
    ZnacznikPrzyKursorze wynik;
    if (linia.size() < 2) {
        wynik.krotkaLinia = true;
        return wynik;
    }
    // The character that counts is the one left of the caret, capped at the line's last.
    const int c = qMin(caretX - 1, int(linia.size()));
    int poczatek = c;
    while (poczatek >= 1 && znakW(linia, poczatek) != '<' && znakW(linia, poczatek) != '>')
        --poczatek;
    if (znakW(linia, poczatek) != '<')
        return wynik;
    wynik.wZnaczniku = true;
    wynik.poczatek = poczatek;
    wynik.atrybut = atrybutPrzy(linia, c);
    const int koniec = int(linia.indexOf('>', poczatek));  // 0-based, or -1
    // Both ends are included: with "<" in column 1 and ">" at index 11 the length is 11 - 1 + 2 =
    // 12.
    wynik.tekst = koniec < 0 ? linia.mid(poczatek - 1) : linia.mid(poczatek - 1, koniec - poczatek + 2);
    return wynik;
}

QByteArray OdczytanyZnacznik::wartosc(const QByteArray &atrybut) const
{
    QByteArray znaleziona;
    for (const auto &para : atrybuty)
        if (para.first.compare(atrybut, Qt::CaseInsensitive) == 0)
            znaleziona = para.second;
    return znaleziona;
}

// Tells a missing attribute from one with an empty value, for which wartosc gives the same empty
// result.
bool OdczytanyZnacznik::ma(const QByteArray &atrybut) const
{
    for (const auto &para : atrybuty)
        if (para.first.compare(atrybut, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

OdczytanyZnacznik odczytajZnacznik(const QByteArray &tag)
{
    OdczytanyZnacznik wynik;
    QByteArray t = tag.startsWith('<') ? tag.mid(1) : tag;
    if (t.endsWith('>'))
        t.chop(1);
    const int n = int(t.size());
    int i = 0;
    while (i < n && !bialyZnak(t.at(i)))
        ++i;
    wynik.nazwa = t.left(i).toLower();
    while (i < n && wynik.atrybuty.size() < kMaksAtrybutowZnacznika) {
        while (i < n && bialyZnak(t.at(i)))
            ++i;
        const int od = i;
        while (i < n && !bialyZnak(t.at(i)) && t.at(i) != '=')
            ++i;
        QByteArray nazwa = t.mid(od, i - od).toUpper();
        // j looks past white space for "=" while i stays at the name's end, so both href = "x" and
        // a bare attribute followed by another are read properly.
        int j = i;
        while (j < n && bialyZnak(t.at(j)))
            ++j;
        QByteArray wartosc = "TAK";
        if (j < n && t.at(j) == '=') {
            i = j + 1;
            while (i < n && bialyZnak(t.at(i)))
                ++i;
            if (i < n && cudzyslow(t.at(i))) {
                const char q = t.at(i);
                const int koniec = int(t.indexOf(q, i + 1));
                // A value whose quote is never closed runs to the end of the text.
                const int stop = koniec < 0 ? n : koniec;
                wartosc = t.mid(i + 1, stop - i - 1);
                i = stop + 1;
            } else {
                const int vod = i;
                while (i < n && !bialyZnak(t.at(i)))
                    ++i;
                wartosc = t.mid(vod, i - vod);
            }
        }
        if (nazwa.isEmpty()) {
            if (i == od)
                ++i;  // a stray character: step over it
            continue;
        }
        // The slash that closes a tag such as <br /> is no attribute.
        if (nazwa == "/")
            continue;
        wynik.atrybuty.append({nazwa, wartosc});
    }
    return wynik;
}

}  // namespace authoring
