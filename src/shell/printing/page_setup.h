// The page setup the print engine holds for the run: margins (kept in millimetres, shown in the
// chosen unit), options, header and footer; and the room they leave for the text.
#pragma once

#include "shell/printing/header_footer.h"
#include "shell/printing/page_units.h"

#include <QRectF>
#include <QSizeF>

namespace shell::printing {

struct UstawieniaStrony {
    Jednostki jednostki = Jednostki::Mm;
    double lewy = 25, prawy = 15, gora = 25, dol = 25;
    double naglowek = 15, stopka = 15;  // heights of the bands above and below the text
    double wciecieLewe = 2, wciecieprawe = 2;  // header and footer texts from the margins
    double marginesWewnetrzny = 0.5;  // header and footer texts from their band's edge
    double gutter = 0;  // added to the inner margin
    bool lustrzane = false;  // even pages swap left and right margins
    int kopie = 1;
    bool kolor = true;
    int tabulacja = 8;
    bool numeryLinii = true;
    bool numeryNaMarginesie = true;
    bool podswietlanie = true;
    bool kolory = true;
    bool zawijanie = true;
    NaglowekStopka naglowekStrony;
    NaglowekStopka stopkaStrony;
    bool operator==(const UstawieniaStrony &) const = default;
};

// The parts of one page, in millimetres from its top left corner.
struct UkladStrony {
    QRectF tekst;
    QRectF naglowek;
    QRectF stopka;
};

UkladStrony ukladStrony(const UstawieniaStrony &u, const QSizeF &strona, int numerStrony);

// True when the text area holds at least one line of that height (millimetres).
bool miejsceNaLinie(const UstawieniaStrony &u, const QSizeF &strona, double wysokoscLinii);

}  // namespace shell::printing
