// Palette files "DATA\Pal1.pal" to "DATA\Pal20.pal": the header "#Vornik:Palette:Type 1", a
// name line whose first character is dropped, then one "R G B" line a colour. The built-in
// "Windows 16" always follows them.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace authoring {

inline constexpr int KoloryPalety = 256;  // cells of one palette
inline constexpr int PlikiPalet = 20;  // files looked for

struct PaletaKolorow {
    QString nazwa;
    std::vector<int> kolory;  // in the integer form, at most KoloryPalety
};

// One file. Nothing when it is missing or not a regular file, has another first line or no
// name line. A colour line that is not three whole numbers from 0 to 255 is skipped; lines
// after the 256th colour are ignored.
std::optional<PaletaKolorow> czytajPalete(const QString &sciezka);
PaletaKolorow paletaWindows16();
// The program folder's palette files in number order, then "Windows 16".
std::vector<PaletaKolorow> wczytajPalety();

}  // namespace authoring
