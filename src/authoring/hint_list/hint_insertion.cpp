/*
 * Rewrites the caret line when a hint entry is taken. Each of the three insertion functions starts
 * from a copy of the line, clamps the caret column, finds the partly typed text around or before
 * it, swaps that text for the entry and works out the new caret. Columns count bytes from 1, and a
 * column stands for the character to the right of the caret. Nothing is kept between calls;
 * `wstawiono` tells the caller whether there is a line to write back.
 */
#include "authoring/hint_list/hint_insertion.h"

#include "authoring/inspector/line_characters.h"

namespace authoring {

namespace {

bool literaCyfra(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.'; }

char mala(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

bool literaPodpowiedzi(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Angle brackets are not stops here, so the forward scan in wstawAtrybutWpisu tests for ">"
// itself.
bool stopSlowa(char c) { return bialyZnak(c) || cudzyslow(c) || c == '='; }

// The upper limit is one past the last byte, the caret's place at the end of the line; an empty
// line gives 1.
int przytnijPodpowiedz(const QByteArray &linia, int kursor) { return qBound(1, kursor, int(linia.size()) + 1); }

}  // namespace

WynikWpisu wstawWpisNaZadanie(const QByteArray &linia, int kursor, const QByteArray &wpis)
{
    WynikWpisu w{linia, kursor, false};
    const int p = przytnijPodpowiedz(linia, kursor);
    int od = p;
    while (od > 1) {
        const char c = mala(znakW(linia, od - 1));
        if (!literaCyfra(c) && c != '<')
            break;
        --od;
    }
    int doo = p;
    while (doo <= linia.size()) {
        const char c = mala(znakW(linia, doo));
        if (!literaCyfra(c) && c != '>')
            break;
        ++doo;
    }
    // With "<im" and the caret in column 4, od is 1 and doo is 4. "<img>" replaces the three
    // characters and the caret lands at 1 + 5 - 1 = 5, before the ">".
    w.linia = linia.left(od - 1) + wpis + linia.mid(doo - 1);
    int cofnij = 0;
    if (wpis.contains('"'))
        cofnij = 3;
    else if (wpis.contains('('))
        cofnij = 2;
    else if (wpis.startsWith('<'))
        cofnij = 1;
    w.kursor = qMax(od, od + int(wpis.size()) - cofnij);
    w.wstawiono = true;
    return w;
}

WynikWpisu wstawCzlonek(const QByteArray &linia, int kursor, QByteArray wpis)
{
    WynikWpisu w{linia, kursor, false};
    int p = przytnijPodpowiedz(linia, kursor);
    int znak = p - 1;
    while (znak >= 1 && znakW(linia, znak) != '$' && znakW(linia, znak) != '.' && znakW(linia, znak) != '>')
        --znak;
    if (znak >= 1) {
        // "$db->po" with the caret in column 8 stops at the ">" in column 5, so two characters go
        // and the entry starts in column 6. Without a stop character nothing is removed and the
        // entry goes in at the caret.
        usunW(w.linia, znak + 1, p - znak - 1);
        p = znak + 1;
    }
    if (const int dwukropek = int(wpis.indexOf(':')); dwukropek >= 0)
        wpis = wpis.left(dwukropek) + "->";
    int kursorWe = -1;
    if (const int para = int(wpis.indexOf("  ")); para >= 0) {
        // Taken before the blanks are dropped: "substr(  )" gives 7, which in "substr()" is the
        // place before the ")".
        kursorWe = para;
        while (wpis.contains("  "))
            wpis.replace("  ", "");
    }
    wstawW(w.linia, p, wpis);
    w.kursor = kursorWe >= 0 ? p + kursorWe : p + int(wpis.size());
    w.wstawiono = true;
    return w;
}

WynikWpisu wstawAtrybutWpisu(const QByteArray &linia, int kursor, QByteArray wpis, int prefiks)
{
    WynikWpisu w{linia, kursor, false};
    QByteArray &l = w.linia;
    int p = przytnijPodpowiedz(l, kursor);
    if (znakW(l, p) == '=')
        return w;
    const bool maCudzyslow = wpis.contains('"');

    if (prefiks > 0) {
        const int n = qMin(prefiks, p - 1);
        usunW(l, p - n, n);
        p -= n;
    }
    // A blank goes in after a quote, so that the new attribute does not touch the value before it.
    if ((bialyZnak(znakW(l, p)) || znakW(l, p) == '>') && cudzyslow(znakW(l, p - 1))) {
        wstawW(l, p, " ");
        ++p;
    }
    // An attribute never goes into the tag name.
    int otwarcie = p;
    while (otwarcie >= 1 && znakW(l, otwarcie) != '<')
        --otwarcie;
    int koniecNazwy = 0;
    if (otwarcie >= 1) {
        koniecNazwy = otwarcie + 1;
        while (koniecNazwy <= l.size() && !bialyZnak(znakW(l, koniecNazwy)) && znakW(l, koniecNazwy) != '>')
            ++koniecNazwy;
        // In "<img>" with the caret in column 3 the name ends before column 5, so p moves to 5.
        if (p < koniecNazwy)
            p = koniecNazwy;
    }
    if (maCudzyslow) {
        const char przed = znakW(l, p - 1);
        if (znakW(l, p) == '>' && !bialyZnak(przed) && !cudzyslow(przed) && przed != '=') {
            wstawW(l, p, " ");
            ++p;
        }
        if (cudzyslow(znakW(l, p))) {
            wstawW(l, p, " ");
            ++p;
        }
    }
    // Into a value.
    if (znakW(l, p) == '=')
        --p;
    if (cudzyslow(znakW(l, p)) && znakW(l, p - 1) == '=')
        ++p;
    if ((bialyZnak(znakW(l, p)) || znakW(l, p) == '>') && cudzyslow(znakW(l, p - 1)))
        --p;

    // The word the entry replaces.
    int od = (koniecNazwy > 0 && koniecNazwy < p - 1) ? p - 1 : p;
    while (od >= 1 && !stopSlowa(znakW(l, od)))
        --od;
    int start = qMin(od + 1, p);
    int koniec = p;
    while (koniec <= l.size() && !stopSlowa(znakW(l, koniec)) && znakW(l, koniec) != '>')
        ++koniec;
    if (znakW(l, koniec) == '=')
        ++koniec;
    // A quoted value already there is kept: the entry gives up its own two quotes, so src="" put
    // over the name in alt="x" makes src="x".
    if (znakW(l, koniec) == '"' && maCudzyslow)
        wpis.chop(qMin(2, int(wpis.size())));
    usunW(l, start, koniec - start);
    p = start;
    const char przed = znakW(l, p - 1);
    // The blank is inserted first and the entry then goes in before it, so it ends up separating
    // the entry from what follows.
    if ((bialyZnak(znakW(l, p)) || literaPodpowiedzi(znakW(l, p))) && !cudzyslow(przed) && przed != '='
        && wpis.contains('"'))
        wstawW(l, p, " ");
    wstawW(l, p, wpis);
    w.kursor = p + int(wpis.size()) - (wpis.contains('"') ? 1 : 0);
    w.wstawiono = true;
    return w;
}

}  // namespace authoring
