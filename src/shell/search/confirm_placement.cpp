/*
 * Computes the dialog's top left corner, x and y independently.
 */
#include "shell/search/confirm_placement.h"

#include <cmath>

namespace shell {

QPoint PolozenieOknaPotwierdzenia(const QRect &area, const QSize &dialog, int left, int top, int bottom)
{
    int x = left;
    if (dialog.width() >= area.width()) {
        x = area.left() + (area.width() - dialog.width()) / 2;
    } else {
        const int areaEnd = area.left() + area.width();
        if (x + dialog.width() > areaEnd)
            x = areaEnd - dialog.width();
    }
    // With area top 0 and height 900 the limit is 600: a line bottom of 600 gives y 604, while 601
    // puts the dialog above.
    const int twoThirds = area.top() + int(std::lround(area.height() * 2.0 / 3.0));
    const int y = bottom > twoThirds ? top - 4 - dialog.height() : bottom + 4;
    return {x, y};
}

}  // namespace shell
