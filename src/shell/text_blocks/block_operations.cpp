/*
 * Turns a list of lines into a new list of the same length, without touching an editor. Most
 * operations go through kazdaNiepusta(), which hands empty lines on unchanged, so their lambdas
 * see at least one character. Widths and lengths are counted in bytes, which equals columns only
 * for 8-bit text without tabs.
 */
#include "shell/text_blocks/block_operations.h"

namespace shell {

namespace {

// The cast matters where char is signed: a letter with a code above 127 would be negative and be
// stripped as a blank.
bool bialy(char c) { return static_cast<unsigned char>(c) <= 32; }

// Without its leading characters of code 32 or less.
QByteArray bezWiodacych(const QByteArray &linia)
{
    qsizetype i = 0;
    while (i < linia.size() && bialy(linia[i]))
        ++i;
    return linia.mid(i);
}

// Counts blanks only, so a first line indented by a tab gives 0.
int wiodaceSpacje(const QByteArray &linia)
{
    int n = 0;
    while (n < linia.size() && linia[n] == ' ')
        ++n;
    return n;
}

// Negative counts arise when a line is longer than the width; they give no blanks.
QByteArray spacje(int n) { return QByteArray(std::max(n, 0), ' '); }

int wciecieListy(const Linie &linie) { return linie.isEmpty() ? 0 : wiodaceSpacje(linie.first()); }

template <typename F>
Linie kazdaNiepusta(const Linie &linie, F &&zmiana)
{
    Linie wynik;
    wynik.reserve(linie.size());
    for (const QByteArray &linia : linie)
        wynik.append(linia.isEmpty() ? linia : zmiana(linia));
    return wynik;
}

QByteArray justujLinie(const QByteArray &linia, int szerokosc)
{
    QByteArray tekst = bezWiodacych(linia);
    const int dlugosc = int(tekst.size());
    const int odstepy = int(tekst.count(' '));
    // Also keeps the division below from dividing by zero.
    if (odstepy == 0)
        return tekst;
    // Rounded up so that the gaps suffice. Width 20, length 15, 3 gaps: k is 5 / 3 + 1 = 2, and
    // the gaps gain 2, 2 and 1, the loop's second condition stopping at 20.
    const int k = (szerokosc - dlugosc) / odstepy + 1;
    QByteArray wynik;
    wynik.reserve(std::max(szerokosc, dlugosc));
    qsizetype pozostale = dlugosc;  // of the original text not yet copied
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (c == ' ') {
            for (int d = 0; d < k && wynik.size() + pozostale < szerokosc; ++d)
                wynik += ' ';
        }
        wynik += c;
        --pozostale;
    }
    return wynik;
}

}  // namespace

Linie wetnij(const Linie &linie, int n)
{
    Linie wynik;
    wynik.reserve(linie.size());
    for (const QByteArray &linia : linie)
        wynik.append(spacje(n) + linia);
    return wynik;
}

Linie wyrownajDoLewej(const Linie &linie)
{
    return kazdaNiepusta(linie, [](const QByteArray &linia) {
        qsizetype i = 0;
        while (i < linia.size() && (linia[i] == ' ' || linia[i] == '\t' || linia[i] == '\x07'))
            ++i;
        return linia.mid(i);
    });
}

Linie wysrodkuj(const Linie &linie, int szerokosc)
{
    return kazdaNiepusta(linie, [szerokosc](const QByteArray &linia) {
        const QByteArray tekst = bezWiodacych(linia);
        // Width 20 and 7 characters give 13 / 2 = 6 blanks; no blanks are added behind.
        return spacje((szerokosc - int(tekst.size())) / 2) + tekst;
    });
}

Linie wyrownajDoPrawej(const Linie &linie, int szerokosc)
{
    // Existing leading blanks count in the length and stay.
    return kazdaNiepusta(
        linie, [szerokosc](const QByteArray &linia) { return spacje(szerokosc - int(linia.size())) + linia; });
}

Linie justuj(const Linie &linie, int szerokosc)
{
    return kazdaNiepusta(linie, [szerokosc](const QByteArray &linia) {
        const int dlugosc = int(linia.size());
        // The untrimmed length decides. At width 80, 54 characters are justified (26 < 27) and 53
        // are not (27 < 26 fails). A line beyond the width passes too, but only loses its leading
        // blanks.
        return szerokosc - dlugosc < dlugosc / 2 ? justujLinie(linia, szerokosc) : linia;
    });
}

Linie punktuj(const Linie &linie)
{
    const QByteArray wciecie = spacje(wciecieListy(linie));
    return kazdaNiepusta(linie, [&wciecie](const QByteArray &linia) {
        QByteArray tekst = bezWiodacych(linia);
        // A line of blanks gets no bullet and shrinks to the indent.
        if (!tekst.isEmpty() && !tekst.startsWith('*'))
            tekst.prepend("* ");
        return wciecie + tekst;
    });
}

Linie numeruj(const Linie &linie)
{
    const QByteArray wciecie = spacje(wciecieListy(linie));
    int licznik = 0;
    return kazdaNiepusta(linie, [&](const QByteArray &linia) {
        // Empty lines never get here and use up no number: "a", "", "7. b" become "1. a", "", "2.
        // b".
        ++licznik;
        QByteArray tekst = bezWiodacych(linia);
        if (!tekst.isEmpty() && tekst[0] >= '0' && tekst[0] <= '9') {
            qsizetype i = 0;
            while (i < tekst.size() && ((tekst[i] >= '0' && tekst[i] <= '9') || tekst[i] == '.'))
                ++i;
            tekst = bezWiodacych(tekst.mid(i));
            if (tekst.isEmpty())
                return linia;  // only a number: it stays, its number used up
        }
        return wciecie + QByteArray::number(licznik) + ". " + tekst;
    });
}

// A line of exactly szerokosc does not count.
int najdluzszaPonad(const Linie &linie, int szerokosc)
{
    int najdluzsza = 0;
    for (const QByteArray &linia : linie)
        if (linia.size() > szerokosc && linia.size() > najdluzsza)
            najdluzsza = int(linia.size());
    return najdluzsza;
}

}  // namespace shell
