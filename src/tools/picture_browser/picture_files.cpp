/*
 * Reads a picture file into memory and decodes it, and encodes a picture into the bytes of a
 * chosen format. Reading goes by content: Qt's reader is asked first, and the WBMP check runs only
 * when it recognises nothing. Writing goes by the format the caller passes, through Qt for BMP,
 * PNG and JPG and through the platform functions for GIF and WBMP. Failure shows as a null image
 * or an empty byte array, not as an exception thrown here.
 */
#include "tools/picture_browser/picture_files.h"

#include "platform/pictures/gif.h"
#include "platform/pictures/wbmp.h"
#include "platform/text/text_lines.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QLocale>

namespace tools {

namespace {

constexpr qint64 NajwiecejBajtow = qint64(1) << 28;  // a larger file is not read
// In megabytes: 8192 by 8192 pixels of 4 bytes fill it exactly.
constexpr int LimitPamieciMB = 256;  // the decoders' allocation limit

// The WBMP header's length and the bytes its rows need; false when the bytes start no WBMP.
bool naglowekWbmp(QByteArrayView bajty, qint64 &potrzebne)
{
    qsizetype i = 0;
    quint32 typ = 1, naglowek = 1, szer = 0, wys = 0;
    if (!platform::WBMPReadInt(bajty, i, typ) || typ != 0 || !platform::WBMPReadInt(bajty, i, naglowek) || naglowek != 0
        || !platform::WBMPReadInt(bajty, i, szer) || !platform::WBMPReadInt(bajty, i, wys) || szer == 0 || wys == 0)
        return false;
    // Rows are padded to whole bytes: a 10 by 4 picture with a 4-byte header needs 4 + 2 * 4 = 12
    // bytes. The sum is done in 64 bits because a 32-bit width plus 7, or the product, could
    // overflow.
    potrzebne = qint64(i) + (qint64(szer) + 7) / 8 * qint64(wys);
    return true;
}

FormatRysunku formatCzytnika(const QByteArray &nazwa)
{
    if (nazwa == "bmp")
        return FormatRysunku::BMP;
    if (nazwa == "gif")
        return FormatRysunku::GIF;
    if (nazwa == "png")
        return FormatRysunku::PNG;
    if (nazwa == "jpeg" || nazwa == "jpg")
        return FormatRysunku::JPG;
    if (nazwa == "wbmp")
        return FormatRysunku::WBMP;
    // Another kind that Qt can read still gives its picture; only the format stays Brak.
    return FormatRysunku::Brak;
}

QByteArray zapiszQt(const QImage &obraz, const char *format)
{
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    QImageWriter pisarz(&bufor, format);
    // Bytes written before a failure are dropped, so an empty result means failure to the caller.
    if (!pisarz.write(obraz))
        return {};
    return bajty;
}

}  // namespace

FormatRysunku formatZNazwy(const QString &sciezka)
{
    const QString suffix = QFileInfo(sciezka).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return FormatRysunku::JPG;
    if (suffix == QLatin1String("gif"))
        return FormatRysunku::GIF;
    if (suffix == QLatin1String("png"))
        return FormatRysunku::PNG;
    if (suffix == QLatin1String("bmp"))
        return FormatRysunku::BMP;
    if (suffix == QLatin1String("wbmp"))
        return FormatRysunku::WBMP;
    return FormatRysunku::Brak;
}

QString nazwaFormatu(FormatRysunku format)
{
    switch (format) {
    case FormatRysunku::BMP:
        return QStringLiteral("BMP");
    case FormatRysunku::GIF:
        return QStringLiteral("GIF");
    case FormatRysunku::PNG:
        return QStringLiteral("PNG");
    case FormatRysunku::JPG:
        return QStringLiteral("JPG");
    case FormatRysunku::WBMP:
        return QStringLiteral("WBMP");
    case FormatRysunku::Brak:
        break;
    }
    return {};
}

WczytanyRysunek wczytajPlikRysunku(const QString &sciezka)
{
    WczytanyRysunek wynik;
    QByteArray bajty;
    if (!platform::readBytes(sciezka, bajty, NajwiecejBajtow))
        return wynik;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::ReadOnly);
    QImageReader czytnik(&bufor);
    czytnik.setDecideFormatFromContent(true);
    // This setting is static in QImageReader, so it holds for the other readers in the process
    // too.
    czytnik.setAllocationLimit(LimitPamieciMB);
    const QByteArray rodzaj = czytnik.format();
    if (!rodzaj.isEmpty()) {
        wynik.obraz = czytnik.read();
        if (!wynik.obraz.isNull())
            wynik.format = formatCzytnika(rodzaj);
        // Once Qt has named a format, a failed decode ends here with a null image; the bytes are
        // not tried as WBMP.
        return wynik;
    }
    qint64 potrzebne = 0;
    // With so weak a header the length must match exactly, 12 bytes in the 10 by 4 case; a
    // thirteenth is accepted only under a .wbmp name.
    if (naglowekWbmp(bajty, potrzebne) && (potrzebne == bajty.size() || formatZNazwy(sciezka) == FormatRysunku::WBMP)) {
        wynik.obraz = platform::LoadWBMPIntoBitmap(bajty);
        if (!wynik.obraz.isNull())
            wynik.format = FormatRysunku::WBMP;
    }
    return wynik;
}

QByteArray zakodujRysunek(const QImage &obraz, FormatRysunku format)
{
    if (obraz.isNull())
        return {};
    switch (format) {
    case FormatRysunku::BMP:
        // BMP and JPG are written without the alpha channel; PNG gets the picture as it is.
        return zapiszQt(obraz.hasAlphaChannel() ? obraz.convertToFormat(QImage::Format_RGB32) : obraz, "bmp");
    case FormatRysunku::PNG:
        return zapiszQt(obraz, "png");
    case FormatRysunku::JPG:
        return zapiszQt(obraz.convertToFormat(QImage::Format_RGB32), "jpeg");
    case FormatRysunku::GIF:
        return platform::SaveImageAsGIF(obraz);
    case FormatRysunku::WBMP:
        return platform::SaveBitmapAsWBMP(obraz);
    case FormatRysunku::Brak:
        break;
    }
    return {};
}

QString tekstWielkosci(qint64 bajty)
{
    // 1023 gives "1023 B" and 1536 gives 1.50 KB, with the decimal sign of the default locale.
    if (bajty >= 1024)
        return QLocale().toString(double(bajty) / 1024.0, 'f', 2) + QStringLiteral(" KB");
    return QString::number(bajty) + QStringLiteral(" B");
}

}  // namespace tools
