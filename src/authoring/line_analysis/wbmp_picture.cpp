/*
 * Decodes a bitmap held in memory: the header's integers are read one after another through a
 * shared position, then the rows are copied into a one-bit image.
 */
#include "authoring/line_analysis/wbmp_picture.h"

namespace authoring {

namespace {

// A multi-byte integer: seven bits a byte, the high bit set on every byte but the last.
bool liczba(QByteArrayView b, qsizetype &i, qint64 &wynik)
{
    wynik = 0;
    // Five bytes carry at most 35 bits, which fit in wynik. The bytes 0x81 0x00 give 1 * 128 + 0 =
    // 128.
    for (int n = 0; n < 5; ++n) {
        if (i >= b.size())
            return false;
        const auto c = static_cast<unsigned char>(b[i++]);
        wynik = (wynik << 7) | (c & 0x7F);
        if (!(c & 0x80))
            return true;
    }
    return false;
}

}  // namespace

QImage czytajWbmp(QByteArrayView b, qint64 maxPixels)
{
    qsizetype i = 0;
    qint64 typ = 0;
    qint64 szer = 0;
    qint64 wys = 0;
    if (!liczba(b, i, typ) || typ != 0 || i >= b.size() || b[i++] != 0)
        return {};
    if (!liczba(b, i, szer) || !liczba(b, i, wys) || szer <= 0 || wys <= 0 || szer * wys > maxPixels)
        return {};
    // A row 10 pixels wide takes (10 + 7) / 8 = 2 bytes.
    const qint64 wiersz = (szer + 7) / 8;
    if (b.size() - i < wiersz * wys)
        return {};
    QImage obraz(int(szer), int(wys), QImage::Format_Mono);
    obraz.setColor(0, qRgb(0, 0, 0));
    obraz.setColor(1, qRgb(255, 255, 255));
    // Copied row by row because QImage pads its scan lines to 32 bits, while the source rows end
    // at a whole byte.
    for (int y = 0; y < wys; ++y)
        memcpy(obraz.scanLine(y), b.data() + i + y * wiersz, size_t(wiersz));
    return obraz;
}

}  // namespace authoring
