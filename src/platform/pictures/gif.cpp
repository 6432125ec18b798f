/*
 * Encodes one image as a GIF in a byte array. The pixels become ARGB32, a scan looks for
 * transparent ones, and indeksuj turns the rest into palette indices. giflib then takes the screen
 * descriptor, the optional transparency block, the image descriptor and the rows, in that order,
 * and hands its output to dopisz. A failure at any step gives an empty result.
 */
#include "platform/pictures/gif.h"

#include <QHash>

#include <gif_lib.h>

#include <vector>

namespace platform {

namespace {

// giflib's write callback. UserData is the byte array passed to EGifOpen, and returning the full
// count tells giflib that the write succeeded.
int dopisz(GifFileType *gif, const GifByteType *bajty, int ile)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(bajty), ile);
    return ile;
}

// Alpha 127 counts as transparent and 128 as opaque.
bool przezroczysty(QRgb p) { return qAlpha(p) < 128; }

// The picture's indices and palette: exact while the colours fit, else Qt's fixed palette
// with error diffusion. The transparent pixels get the index past the palette.
bool indeksuj(const QImage &argb, int najwiecej, std::vector<GifByteType> &piksele, std::vector<QRgb> &paleta)
{
    const int szer = argb.width();
    const int wys = argb.height();
    piksele.assign(size_t(szer) * size_t(wys), 0);
    QHash<QRgb, int> indeksy;
    bool zaDuzo = false;
    for (int y = 0; y < wys && !zaDuzo; ++y) {
        const auto *linia = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < szer; ++x) {
            if (przezroczysty(linia[x]))
                continue;
            // Alpha is forced to full, so the same colour at different opacities takes one palette
            // entry.
            const QRgb kolor = linia[x] | 0xFF000000u;
            auto it = indeksy.constFind(kolor);
            if (it == indeksy.cend()) {
                // Tested only for a colour not seen before, so exactly najwiecej colours still fit
                // and the next one ends the exact attempt.
                if (indeksy.size() == najwiecej) {
                    zaDuzo = true;
                    break;
                }
                it = indeksy.insert(kolor, int(indeksy.size()));
                paleta.push_back(kolor);
            }
            piksele[size_t(y) * size_t(szer) + size_t(x)] = GifByteType(*it);
        }
    }
    if (zaDuzo) {
        // Alpha is dropped first so that only colour takes part in the reduction. The partial
        // palette and indices of the exact attempt are overwritten below.
        const QImage osiem = argb.convertToFormat(QImage::Format_RGB32)
                                 .convertToFormat(QImage::Format_Indexed8, Qt::ColorOnly | Qt::DiffuseDither);
        if (osiem.isNull() || osiem.colorCount() > najwiecej)
            return false;
        const QList<QRgb> tablica = osiem.colorTable();
        paleta.assign(tablica.cbegin(), tablica.cend());
        for (int y = 0; y < wys; ++y) {
            // Only szer bytes are copied, since QImage pads its rows to a multiple of four bytes.
            const uchar *linia = osiem.constScanLine(y);
            std::copy(linia, linia + szer, piksele.begin() + std::ptrdiff_t(y) * szer);
        }
    }
    // Taken after either route, when the palette is final. With transparent pixels the caller
    // allows 255 colours, so this index is at most 255 and fits a byte.
    const int przezroczysta = int(paleta.size());
    for (int y = 0; y < wys; ++y) {
        const auto *linia = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < szer; ++x)
            if (przezroczysty(linia[x]))
                piksele[size_t(y) * size_t(szer) + size_t(x)] = GifByteType(przezroczysta);
    }
    return true;
}

}  // namespace

QByteArray SaveImageAsGIF(const QImage &picture)
{
    if (picture.isNull() || picture.width() > 65535 || picture.height() > 65535)
        return {};
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    // This must be known before indexing, because it decides how many colours the palette may
    // hold.
    bool zPrzezroczystym = false;
    if (argb.hasAlphaChannel())
        for (int y = 0; y < argb.height() && !zPrzezroczystym; ++y) {
            const auto *linia = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x)
                if (przezroczysty(linia[x])) {
                    zPrzezroczystym = true;
                    break;
                }
        }
    std::vector<GifByteType> piksele;
    std::vector<QRgb> paleta;
    // A transparent picture gives up one of the 256 entries to the transparent index.
    if (!indeksuj(argb, zPrzezroczystym ? 255 : 256, piksele, paleta))
        return {};
    const int uzyte = int(paleta.size()) + (zPrzezroczystym ? 1 : 0);
    // Five colours and a transparent one make 6 used entries, so the size goes 2, 4, 8. A single
    // colour still gets 2.
    int rozmiar = 2;  // a GIF palette holds a power of two colours
    while (rozmiar < uzyte)
        rozmiar *= 2;
    // Entries past the palette, the transparent one included, stay black.
    std::vector<GifColorType> kolory(size_t(rozmiar), GifColorType{0, 0, 0});
    for (size_t i = 0; i < paleta.size(); ++i)
        kolory[i] = GifColorType{GifByteType(qRed(paleta[i])), GifByteType(qGreen(paleta[i])),
                                 GifByteType(qBlue(paleta[i]))};
    ColorMapObject *mapa = GifMakeMapObject(rozmiar, kolory.data());
    if (!mapa)
        return {};
    QByteArray wynik;
    int blad = 0;
    GifFileType *gif = EGifOpen(&wynik, dopisz, &blad);
    if (!gif) {
        GifFreeMapObject(mapa);
        return {};
    }
    const int szer = argb.width();
    // Must come before the screen descriptor, since that call writes the header.
    if (zPrzezroczystym)
        EGifSetGifVersion(gif, true);  // the header names GIF89a, which transparency needs
    bool dobrze = EGifPutScreenDesc(gif, szer, argb.height(), GifBitSize(rozmiar), 0, mapa) == GIF_OK;
    if (dobrze && zPrzezroczystym) {
        // The block applies to the image that follows it, so it is written before the image
        // descriptor. Its last field is the index indeksuj gave the transparent pixels.
        GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, int(paleta.size())};
        GifByteType rozszerzenie[4];
        const size_t dlugosc = EGifGCBToExtension(&gcb, rozszerzenie);
        dobrze = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(dlugosc), rozszerzenie) == GIF_OK;
    }
    // No local colour map is passed, so the image uses the screen's palette.
    dobrze = dobrze && EGifPutImageDesc(gif, 0, 0, szer, argb.height(), false, nullptr) == GIF_OK;
    for (int y = 0; dobrze && y < argb.height(); ++y)
        dobrze = EGifPutLine(gif, piksele.data() + std::ptrdiff_t(y) * szer, szer) == GIF_OK;
    // Called even after a failed step, because it releases the encoder. It also writes the closing
    // byte, so its own failure spoils the result.
    if (EGifCloseFile(gif, &blad) != GIF_OK)
        dobrze = false;
    // giflib made its own copy of the map, so this one is still ours to free.
    GifFreeMapObject(mapa);
    return dobrze ? wynik : QByteArray();
}

}  // namespace platform
