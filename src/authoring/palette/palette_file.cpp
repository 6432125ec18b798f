/*
 * Reads the numbered palette files of the program folder into names and colour lists and puts a
 * built-in palette of 16 colours behind them. wczytajPalety tries each number and keeps what
 * czytajPalete accepts, so a missing or rejected file leaves no gap and the result is never empty.
 * Colour lines go through kolorLinii, whose -1 marks a line to skip.
 */
#include "authoring/palette/palette_file.h"

#include "authoring/palette/colour_value.h"
#include "authoring/tag_database/line_reader.h"
#include "platform/system/program_folder.h"
#include "platform/text/cp1250.h"

#include <QList>

namespace authoring {

namespace {

constexpr qint64 kNajwiecej = 1 << 20;  // a palette is a few kilobytes

// "R G B" with single blanks; -1 for anything else.
int kolorLinii(const QByteArray &linia)
{
    // split keeps empty parts: "1  2 3" gives four and is refused here, while "1  2" gives three
    // and is refused below for its empty middle part.
    const QList<QByteArray> czesci = linia.split(' ');
    if (czesci.size() != 3)
        return -1;
    int skladowe[3];
    for (int i = 0; i < 3; ++i) {
        const QByteArray &c = czesci[i];
        // Three digits at most keep toInt far from overflow, and the digit test after it rules out
        // signs.
        if (c.isEmpty() || c.size() > 3)
            return -1;
        for (char z : c)
            if (z < '0' || z > '9')
                return -1;
        skladowe[i] = c.toInt();
        if (skladowe[i] > 255)
            return -1;
    }
    return wartoscKoloru(skladowe[0], skladowe[1], skladowe[2]);
}

}  // namespace

std::optional<PaletaKolorow> czytajPalete(const QString &sciezka)
{
    CzytajLinie czytaj(sciezka, kNajwiecej);
    QByteArray linia;
    if (!czytaj.otwarty() || !czytaj(linia) || linia != "#Vornik:Palette:Type 1")
        return std::nullopt;
    if (!czytaj(linia))
        return std::nullopt;
    PaletaKolorow paleta;
    // An empty name line passes too, as mid(1) then gives an empty name.
    paleta.nazwa = platform::cp1250::decode(linia.mid(1));
    // The size is tested before the read, so reading stops at the 256th colour; skipped lines do
    // not count towards it.
    while (int(paleta.kolory.size()) < KoloryPalety && czytaj(linia)) {
        const int kolor = kolorLinii(linia);
        if (kolor >= 0)
            paleta.kolory.push_back(kolor);
    }
    return paleta;
}

PaletaKolorow paletaWindows16()
{
    static const int rgb[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                   {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                   {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                   {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    PaletaKolorow paleta{QStringLiteral("Windows 16"), {}};
    for (const auto &k : rgb)
        paleta.kolory.push_back(wartoscKoloru(k[0], k[1], k[2]));
    return paleta;
}

std::vector<PaletaKolorow> wczytajPalety()
{
    std::vector<PaletaKolorow> palety;
    for (int n = 1; n <= PlikiPalet; ++n) {
        const QString plik = platform::findInProgramFolder(QStringLiteral("DATA\\Pal%1.pal").arg(n));
        if (plik.isEmpty())
            continue;
        if (auto paleta = czytajPalete(plik))
            palety.push_back(std::move(*paleta));
    }
    palety.push_back(paletaWindows16());
    return palety;
}

}  // namespace authoring
