#include "authoring/pictures/wbmp_files.h"

#include "platform/pictures/wbmp.h"
#include "shell/saving/document_file_write.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace authoring {

namespace {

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

QImage obraz(const QString &plik)
{
    if (QFileInfo(plik).suffix().compare(QLatin1String("wbmp"), Qt::CaseInsensitive) == 0)
        return platform::LoadWBMPFile(plik);
    QImageReader czytnik(plik);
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
    const QImage wbmp = platform::LoadWBMPFile(zrodlo);
    if (wbmp.isNull())
        return zlyObraz(zrodlo, blad);
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    wbmp.save(&bufor, "BMP");
    return zapisz(cel, bajty, blad);
}

}  // namespace authoring
