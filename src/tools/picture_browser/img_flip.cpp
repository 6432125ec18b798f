/*
 * Flips, mirrors and quarter-turns a picture by copying raw pixel bytes. The three whole-picture
 * transforms first run the image through calePiksele, so that a pixel starts on a byte boundary,
 * and leave a null image alone. Mirroring hands each row to MirrorScanLine; the turn builds a
 * second image and replaces the first with it.
 */
#include "tools/picture_browser/img_flip.h"

#include <cstring>
#include <stdexcept>
#include <vector>

namespace tools::ImgFlip {

namespace {

// Pixels of whole bytes: smaller ones become 8-bit indexed, keeping their colour table.
void calePiksele(QImage &bitmap)
{
    // A 1-bit picture packs eight pixels in a byte, which a byte copy could not move one by one.
    if (!bitmap.isNull() && bitmap.depth() < 8)
        bitmap = bitmap.convertToFormat(QImage::Format_Indexed8);
}

}  // namespace

int BytesPerPixel(const QImage &bitmap)
{
    if (bitmap.isNull() || bitmap.format() == QImage::Format_Invalid)
        throw std::runtime_error("Bitmap pixelformat is unknown.");
    return (bitmap.depth() + 7) / 8;
}

void FlipVertical(QImage &bitmap)
{
    calePiksele(bitmap);
    if (bitmap.isNull())
        return;
    // Whole rows are swapped, padding included, so the pixel size does not matter here.
    const qsizetype dlugosc = bitmap.bytesPerLine();
    std::vector<uchar> bufor(static_cast<size_t>(dlugosc));
    const int wys = bitmap.height();
    for (int r = 0; r < wys / 2; ++r) {
        uchar *gora = bitmap.scanLine(r);
        uchar *dol = bitmap.scanLine(wys - 1 - r);
        std::memcpy(bufor.data(), gora, size_t(dlugosc));
        std::memcpy(gora, dol, size_t(dlugosc));
        std::memcpy(dol, bufor.data(), size_t(dlugosc));
    }
}

void MirrorScanLine(uchar *wiersz, int dlugosc, int rozmiarPiksela)
{
    if (rozmiarPiksela <= 0)
        return;
    // Whole pixels only: 15 bytes at 3 a pixel give n = 5, so pixels 0 and 4, then 1 and 3 change
    // places and 2 stays.
    const int n = dlugosc / rozmiarPiksela;
    std::vector<uchar> piksel(static_cast<size_t>(rozmiarPiksela));
    for (int i = 0; i < n / 2; ++i) {
        uchar *lewy = wiersz + std::ptrdiff_t(i) * rozmiarPiksela;
        uchar *prawy = wiersz + std::ptrdiff_t(n - 1 - i) * rozmiarPiksela;
        std::memcpy(piksel.data(), lewy, size_t(rozmiarPiksela));
        std::memcpy(lewy, prawy, size_t(rozmiarPiksela));
        std::memcpy(prawy, piksel.data(), size_t(rozmiarPiksela));
    }
}

void FlipHorizontal(QImage &bitmap)
{
    calePiksele(bitmap);
    if (bitmap.isNull())
        return;
    const int piksel = BytesPerPixel(bitmap);
    const int dlugosc = bitmap.width() * piksel;  // the row's pixels, not its padding
    for (int y = 0; y < bitmap.height(); ++y)
        MirrorScanLine(bitmap.scanLine(y), dlugosc, piksel);
}

void Rotate90(QImage &bitmap)
{
    calePiksele(bitmap);
    if (bitmap.isNull())
        return;
    const int piksel = BytesPerPixel(bitmap);
    const int w = bitmap.width();
    const int h = bitmap.height();
    QImage obrocony(h, w, bitmap.format());
    // When the new image cannot be allocated, the picture stays unturned.
    if (obrocony.isNull())
        return;
    // A new QImage has neither the colour table, without which indexed pixels have no colours, nor
    // the resolution, whose axes swap with the sides.
    obrocony.setColorTable(bitmap.colorTable());
    obrocony.setDotsPerMeterX(bitmap.dotsPerMeterY());
    obrocony.setDotsPerMeterY(bitmap.dotsPerMeterX());
    for (int y = 0; y < h; ++y) {
        const uchar *zrodlo = bitmap.constScanLine(y);
        // In a picture 3 wide and 2 high, the pixel at x = 2, y = 1 lands in column 1, row 0.
        for (int x = 0; x < w; ++x)
            std::memcpy(obrocony.scanLine(w - 1 - x) + std::ptrdiff_t(y) * piksel, zrodlo + std::ptrdiff_t(x) * piksel,
                        size_t(piksel));
    }
    bitmap = obrocony;
}

}  // namespace tools::ImgFlip
