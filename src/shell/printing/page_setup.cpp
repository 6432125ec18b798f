/*
 * Computes the text, header and footer rectangles of a page from its margins, and checks that a
 * line fits on both odd and even pages.
 */
#include "shell/printing/page_setup.h"

#include <algorithm>

namespace shell::printing {

UkladStrony ukladStrony(const UstawieniaStrony &u, const QSizeF &strona, int numerStrony)
{
    double lewy = u.lewy + u.gutter;
    double prawy = u.prawy;
    // The gutter is already in the left margin, so on even pages it moves to the right with it.
    if (u.lustrzane && numerStrony % 2 == 0)
        std::swap(lewy, prawy);
    const double gora = std::max(u.gora, u.naglowek);
    const double dol = std::max(u.dol, u.stopka);
    UkladStrony uklad;
    uklad.tekst = QRectF(lewy, gora, strona.width() - lewy - prawy, strona.height() - gora - dol);
    // The header ends where the text begins: with gora 20 and naglowek 12 it spans 8 to 20. The
    // maximum above keeps its top from going below 0.
    uklad.naglowek = QRectF(lewy, gora - u.naglowek, uklad.tekst.width(), u.naglowek);
    uklad.stopka = QRectF(lewy, strona.height() - dol, uklad.tekst.width(), u.stopka);
    return uklad;
}

bool miejsceNaLinie(const UstawieniaStrony &u, const QSizeF &strona, double wysokoscLinii)
{
    const QRectF tekst = ukladStrony(u, strona, 1).tekst;
    const QRectF parzysta = ukladStrony(u, strona, 2).tekst;
    return tekst.height() >= wysokoscLinii && std::min(tekst.width(), parzysta.width()) >= wysokoscLinii;
}

}  // namespace shell::printing
