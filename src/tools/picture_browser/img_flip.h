// The picture browser's transforms, each changing the picture in place. They move whole
// bytes a pixel: a picture of fewer than 8 bits a pixel is made 8 bits (indexed, the same
// colours) first.
#pragma once

#include <QImage>

namespace tools::ImgFlip {

// Bytes a pixel takes: 1 for 8 bits, 2 for 15 and 16, 3 for 24, 4 for 32 (more for the wide
// formats); a pixel smaller than a byte counts 1. A null picture has no pixel format and
// throws std::runtime_error "Bitmap pixelformat is unknown.".
int BytesPerPixel(const QImage &bitmap);

// Top row with bottom row, through one row buffer: the middle row of an odd height stays.
void FlipVertical(QImage &bitmap);
// Reverses the pixels of one row of dlugosc bytes, pixels of rozmiarPiksela bytes each.
void MirrorScanLine(uchar *wiersz, int dlugosc, int rozmiarPiksela);
// Every row mirrored left to right.
void FlipHorizontal(QImage &bitmap);
// A quarter turn anticlockwise: column x, row y of a picture w wide goes to column y, row
// w - 1 - x; width and height swap.
void Rotate90(QImage &bitmap);

}  // namespace tools::ImgFlip
