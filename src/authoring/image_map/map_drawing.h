// The shapes of the image-map editor drawn over its picture: the white outline while a shape
// is drawn, and the hatched shape once it is done.
#pragma once

#include "authoring/image_map/map_code.h"

#include <QColor>
#include <QImage>

namespace authoring {

// The shape outlined with a white pen 3 pixels wide, no fill; a polygon closes back to its
// first point.
void obrysujKsztalt(QImage &obraz, const KsztaltMapy &ksztalt);

// The shape with the same pen, filled with a diagonal cross hatch of the given colour.
void zakreskujKsztalt(QImage &obraz, const KsztaltMapy &ksztalt, const QColor &kreskowanie);

// The hatch colour of an accepted area: red circles, blue rectangles, yellow polygons.
QColor kolorObszaru(KsztaltObszaru rodzaj);

}  // namespace authoring
