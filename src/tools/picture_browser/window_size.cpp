/*
 * Computes a window size from a picture and a screen, and separately pushes a window back inside
 * the screen.
 */
#include "tools/picture_browser/window_size.h"

#include <algorithm>

namespace tools {

QSize rozmiarPrzegladarki(QSize rysunek, QSize ekran)
{
    const int w = std::min(rysunek.width(), ekran.width() - 200);
    const int h = std::min(rysunek.height(), ekran.height() - 100);
    // No jump at the limits: a width of 431 gives 591 and a height of 346 gives 396.
    return {w <= 430 ? 591 : w + 160, h < 346 ? 396 : h + 50};
}

QRect wEkranie(QRect okno, QRect ekran)
{
    if (okno.right() > ekran.right())
        okno.moveRight(ekran.right());
    if (okno.bottom() > ekran.bottom())
        okno.moveBottom(ekran.bottom());
    return okno;
}

}  // namespace tools
