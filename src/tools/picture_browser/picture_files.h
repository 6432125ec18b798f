// The picture browser's files: the format a name asks for when saving (its own suffix), the
// format the bytes hold when opening, both in memory, with no temporary file.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tools {

enum class FormatRysunku { Brak, BMP, GIF, PNG, JPG, WBMP };

// By the file's own suffix, in any case: ".jpg" and ".jpeg" JPEG, ".gif", ".png", ".bmp",
// ".wbmp"; Brak for anything else ("x.jpeg.bak", a folder named "gifs").
FormatRysunku formatZNazwy(const QString &sciezka);
// "BMP", "GIF", "PNG", "JPG", "WBMP" (Edit4's texts); empty for Brak.
QString nazwaFormatu(FormatRysunku format);

struct WczytanyRysunek {
    QImage obraz;  // null when the file holds no picture that can be shown
    FormatRysunku format = FormatRysunku::Brak;  // what the bytes hold (Brak for another kind Qt reads)
};

// The picture of a file, its format found from the content (a WBMP, which has no signature,
// by its header and length, or by its suffix). Decoding is bounded: a header asking for a
// huge picture gives a null image rather than the allocation.
WczytanyRysunek wczytajPlikRysunku(const QString &sciezka);

// The picture's bytes in the format; empty for Brak or when it cannot be encoded.
QByteArray zakodujRysunek(const QImage &obraz, FormatRysunku format);

// The size as Edit3 shows it: "%f KB" (two decimals) from 1024 bytes, "%d B" below.
QString tekstWielkosci(qint64 bajty);

}  // namespace tools
