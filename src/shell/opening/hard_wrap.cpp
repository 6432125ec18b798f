/*
 * Breaks long lines of a byte text and measures its longest line. Both jobs walk the text through
 * one line splitter, which takes CR LF, a lone CR and a lone LF as line ends. Lengths are bytes,
 * not characters.
 */
#include "shell/opening/hard_wrap.h"

#include <algorithm>

namespace shell {

namespace {

// Calls f(start, length, endLength) for each line of the text.
template <typename F>
void kazdaLinia(const QByteArray &tekst, F f)
{
    const char *d = tekst.constData();
    const qsizetype n = tekst.size();
    qsizetype poczatek = 0;
    while (poczatek <= n) {
        qsizetype koniec = poczatek;
        while (koniec < n && d[koniec] != '\n' && d[koniec] != '\r')
            ++koniec;
        qsizetype eol = 0;
        if (koniec < n)
            eol = (d[koniec] == '\r' && koniec + 1 < n && d[koniec + 1] == '\n') ? 2 : 1;
        f(poczatek, koniec - poczatek, eol);
        // A text that ends in a line end, or is empty, still gets a last call with length 0.
        if (eol == 0)
            break;
        poczatek = koniec + eol;
    }
}

}  // namespace

QByteArray ZawinTwardo(const QByteArray &tekst, int margines)
{
    if (margines <= 0)
        return tekst;
    // A first pass looks for a long line, so a text that fits is returned without being rebuilt.
    bool dlugie = false;
    kazdaLinia(tekst, [&](qsizetype, qsizetype dlugosc, qsizetype) { dlugie = dlugie || dlugosc > margines; });
    if (!dlugie)
        return tekst;
    QByteArray wynik;
    wynik.reserve(tekst.size() + tekst.size() / 16);
    const char *d = tekst.constData();
    kazdaLinia(tekst, [&](qsizetype poczatek, qsizetype dlugosc, qsizetype eol) {
        qsizetype p = poczatek;
        qsizetype reszta = dlugosc;
        while (reszta > margines) {
            // With margines 5, "abc defgh" starts at index 5, steps back to the space at 3, writes
            // "abc" and leaves "defgh", which fits.
            qsizetype i = std::min<qsizetype>(margines, reszta - 1);
            while (i >= 0 && static_cast<unsigned char>(d[p + i]) > 32)
                --i;
            if (i < 0)
                break;
            wynik.append(d + p, i);
            wynik.append("\r\n", 2);
            p += i + 1;
            reszta -= i + 1;
        }
        wynik.append(d + p, reszta);
        wynik.append(d + poczatek + dlugosc, eol);
    });
    return wynik;
}

int NajdluzszaLinia(const QByteArray &tekst)
{
    qsizetype najdluzsza = 0;
    kazdaLinia(tekst, [&](qsizetype, qsizetype dlugosc, qsizetype) { najdluzsza = std::max(najdluzsza, dlugosc); });
    // The cap leaves room for a caller to add to the int.
    return static_cast<int>(std::min<qsizetype>(najdluzsza, 0x3FFFFFFF));
}

}  // namespace shell
