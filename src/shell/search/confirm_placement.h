// Where the replace confirmation goes: beside the match, inside the main window.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace shell {

// area: the main window's client rectangle on the screen; left, top and bottom: the match's
// left edge and its line's top and bottom, on the screen. A dialog as wide as the area or
// wider is centred on it, a narrower one starts at the match and is moved left to end at the
// area's right edge. A match whose line ends below the upper two thirds of the area gets the
// dialog above it, with 4 pixels between; any other gets it 4 pixels below.
QPoint PolozenieOknaPotwierdzenia(const QRect &area, const QSize &dialog, int left, int top, int bottom);

}  // namespace shell
