// Wireless bitmaps (WBMP, type 0): one bit a pixel, 1 white, rows padded to whole bytes.
#pragma once

#include <QByteArrayView>
#include <QImage>

namespace authoring {

// A null image when the bytes are no type 0 WBMP or hold more than maxPixels pixels.
QImage czytajWbmp(QByteArrayView bajty, qint64 maxPixels);

}  // namespace authoring
