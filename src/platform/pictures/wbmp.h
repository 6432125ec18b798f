// WBMP type 0, the one-bit pictures of WML pages: type 0, fixed header 0, width and height as
// multi-byte integers (seven bits a byte, the high bit set on every byte but the last), then
// the rows, one bit a pixel from the most significant bit, 1 white, each row whole bytes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace platform {

inline constexpr qint64 WbmpNajwiecejPikseli = qint64(1) << 26;  // a header asking for more is refused

void WBMPWriteInt(QByteArray &out, quint32 value);
// The integer at pos, pos moved past it; false at the end of the bytes or past five bytes.
bool WBMPReadInt(QByteArrayView bytes, qsizetype &pos, quint32 &value);

// The picture dithered to one bit on red + green + blue in eight bands; empty for a null or
// empty picture.
QByteArray SaveBitmapAsWBMP(const QImage &picture);
// A null image when the bytes hold no type 0 header, a side is 0, or width x height passes
// maxPixels. Rows the bytes do not hold are white.
QImage LoadWBMPIntoBitmap(QByteArrayView bytes, qint64 maxPixels = WbmpNajwiecejPikseli);
// The same from a regular file, reading at most maxBytes of it.
QImage LoadWBMPFile(const QString &path, qint64 maxPixels = WbmpNajwiecejPikseli, qint64 maxBytes = 1 << 28);

}  // namespace platform
