/*
 * Writes and reads black-and-white WBMP pictures. The file is a type and a header field, both zero
 * when written, then width and height as variable-length integers, then rows of one bit per pixel,
 * padded to whole bytes, with 1 for white. The writer picks each bit with a position-based dither;
 * the reader copies the rows into a mono QImage.
 */
#include "platform/pictures/wbmp.h"

#include "platform/text/text_lines.h"

#include <cstring>

namespace platform {

namespace {

// The eight brightness bands of the writer's dither.
bool bialy(int s, int x, int y)
{
    // The argument s is red + green + blue, 0 to 765. The tests run from bright to dark, so each
    // needs only its lower bound: one pixel in nine is black in the next band, half of them from
    // 376, and one in 25 is white from 61.
    if (s >= 661)
        return true;
    if (s >= 586)
        return !(x % 3 == 0 && y % 3 == 1);
    if (s >= 481)
        return (x % 2) || (y % 2);
    if (s >= 376)
        return (x % 2) != (y % 2);
    if (s >= 271)
        return x % 3 == 1 && y % 3 == 2;
    if (s >= 181)
        return x % 4 == 0 && y % 4 == 0;
    if (s >= 61)
        return x % 5 == 1 && y % 5 == 3;
    return false;
}

}  // namespace

void WBMPWriteInt(QByteArray &out, quint32 value)
{
    char bajty[5];
    int n = 0;
    // Groups of 7 bits are collected lowest first and written in reverse. 200 splits into 0x48 and
    // 1 and goes out as 81 48 (hex). The loop runs at least once, so 0 still gives a byte.
    do {
        bajty[n++] = char(value & 0x7F);
        value >>= 7;
    } while (value);
    while (n-- > 0)
        out.append(char(bajty[n] | (n ? 0x80 : 0)));
}

// Stores value only on success, but pos moves past the bytes read even on failure.
bool WBMPReadInt(QByteArrayView b, qsizetype &pos, quint32 &value)
{
    quint64 wynik = 0;
    for (int n = 0; n < 5; ++n) {
        if (pos >= b.size())
            return false;
        const auto c = static_cast<unsigned char>(b[pos++]);
        wynik = (wynik << 7) | (c & 0x7F);
        if (!(c & 0x80)) {
            // Five groups carry 35 bits, more than the result can hold.
            if (wynik > 0xFFFFFFFFu)
                return false;
            value = quint32(wynik);
            return true;
        }
    }
    return false;
}

QByteArray SaveBitmapAsWBMP(const QImage &picture)
{
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return {};
    const QImage obraz = picture.convertToFormat(QImage::Format_RGB32);
    const int szer = obraz.width();
    const int wys = obraz.height();
    const qsizetype wiersz = (szer + 7) / 8;
    QByteArray out;
    out.reserve(8 + wiersz * wys);
    WBMPWriteInt(out, 0);
    out.append('\0');
    WBMPWriteInt(out, quint32(szer));
    WBMPWriteInt(out, quint32(wys));
    QByteArray bity(wiersz, '\0');
    for (int y = 0; y < wys; ++y) {
        // The loop below only sets bits, so the previous row's must be cleared.
        bity.fill('\0');
        const auto *linia = reinterpret_cast<const QRgb *>(obraz.constScanLine(y));
        for (int x = 0; x < szer; ++x) {
            const QRgb p = linia[x];
            // The leftmost pixel is the top bit: x = 10 sets 0x20 in byte 1.
            if (bialy(qRed(p) + qGreen(p) + qBlue(p), x, y))
                bity[x / 8] = char(bity[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(bity);
    }
    return out;
}

QImage LoadWBMPIntoBitmap(QByteArrayView b, qint64 maxPixels)
{
    qsizetype i = 0;
    quint32 typ = 0, naglowek = 0, szer = 0, wys = 0;
    if (!WBMPReadInt(b, i, typ) || typ != 0 || !WBMPReadInt(b, i, naglowek))
        return {};
    if (!WBMPReadInt(b, i, szer) || !WBMPReadInt(b, i, wys) || szer == 0 || wys == 0)
        return {};
    // The side limits keep the int conversions in range and the product within 64 bits.
    if (szer > 0x7FFFFFF || wys > 0x7FFFFFF || qint64(szer) * qint64(wys) > maxPixels)
        return {};
    QImage obraz(int(szer), int(wys), QImage::Format_Mono);
    if (obraz.isNull())
        return {};
    obraz.setColor(0, qRgb(0, 0, 0));
    obraz.setColor(1, qRgb(255, 255, 255));
    // Rows absent from short data stay white.
    obraz.fill(1);
    const qsizetype wiersz = (qsizetype(szer) + 7) / 8;
    for (int y = 0; y < int(wys) && i < b.size(); ++y) {
        const qsizetype ile = std::min(wiersz, b.size() - i);
        // Copied row by row because QImage pads rows to four bytes and the file to one. The bit
        // order is the same.
        std::memcpy(obraz.scanLine(y), b.data() + i, size_t(ile));
        i += ile;
    }
    return obraz;
}

QImage LoadWBMPFile(const QString &path, qint64 maxPixels, qint64 maxBytes)
{
    QByteArray bajty;
    if (!readBytes(path, bajty, maxBytes))
        return {};
    return LoadWBMPIntoBitmap(bajty, maxPixels);
}

}  // namespace platform
