/*
 * Converts pictures between WBMP and Windows bitmap files. Both directions build the whole result
 * in memory and pass it to zapisz(), so a source that cannot be decoded or read never reaches the
 * target. The reason for a failure goes into blad when the caller gave one.
 */
#include "authoring/pictures/wbmp_files.h"

#include "platform/pictures/wbmp.h"
#include "shell/saving/document_file_write.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace authoring {

namespace {

// The result is always false, so a caller can report and return in one statement.
bool zlyObraz(const QString &plik, QString *blad)
{
    if (blad)
        *blad = QStringLiteral("Plik %1 nie jest obrazem, który można odczytać.").arg(QFileInfo(plik).fileName());
    return false;
}

bool zapisz(const QString &cel, const QByteArray &bajty, QString *blad)
{
    QString opis;
    if (shell::zapiszPlikDokumentu(cel, bajty, &opis))
        return true;
    if (blad)
        *blad = QStringLiteral("Nie można zapisać pliku %1: %2").arg(cel, opis);
    return false;
}

// A Windows bitmap file of no pixels: the headers of a 0 by 0 picture, one bit a pixel, with
// its black and white palette.
QByteArray pustaBitmapa()
{
    QByteArray b;
    QDataStream zapis(&b, QIODevice::WriteOnly);
    // Bitmap files are little-endian, while QDataStream writes big-endian by default.
    zapis.setByteOrder(QDataStream::LittleEndian);
    // File header, info header and two palette entries make 62 bytes. The sum serves twice below,
    // as the file size and as the offset of the pixels, because no pixels follow.
    constexpr quint32 naglowki = 14 + 40 + 8;
    zapis.writeRawData("BM", 2);
    zapis << naglowki << quint32(0) << naglowki;
    zapis << quint32(40) << qint32(0) << qint32(0) << quint16(1) << quint16(1) << quint32(0) << quint32(0)
          << qint32(2835) << qint32(2835) << quint32(2) << quint32(0);
    zapis << quint32(0x00000000) << quint32(0x00FFFFFF);
    return b;
}

QImage obraz(const QString &plik)
{
    if (QFileInfo(plik).suffix().compare(QLatin1String("wbmp"), Qt::CaseInsensitive) == 0)
        return platform::LoadWBMPFile(plik);
    QImageReader czytnik(plik);
    // The limit is in megabytes, counted at four bytes for each permitted pixel.
    czytnik.setAllocationLimit(int(platform::WbmpNajwiecejPikseli * 4 / (1024 * 1024)));
    return czytnik.read();
}

}  // namespace

bool BMPToWBMP(const QString &zrodlo, const QString &cel, QString *blad)
{
    const QByteArray bajty = platform::SaveBitmapAsWBMP(obraz(zrodlo));
    if (bajty.isEmpty())
        return zlyObraz(zrodlo, blad);
    return zapisz(cel, bajty, blad);
}

bool WBMPToBMP(const QString &zrodlo, const QString &cel, QString *blad)
{
    QFile plik(zrodlo);
    // Opening the file first separates an unreadable one, which fails with its reason, from a
    // readable one that is no WBMP, which goes on to the empty bitmap.
    if (!plik.open(QIODevice::ReadOnly)) {
        if (blad)
            *blad = QStringLiteral("Nie można otworzyć pliku %1: %2").arg(zrodlo, plik.errorString());
        return false;
    }
    plik.close();
    const QImage wbmp = platform::LoadWBMPFile(zrodlo);
    if (wbmp.isNull())
        return zapisz(cel, pustaBitmapa(), blad);
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    wbmp.save(&bufor, "BMP");
    return zapisz(cel, bajty, blad);
}

}  // namespace authoring
