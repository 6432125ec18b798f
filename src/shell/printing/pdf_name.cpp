/*
 * Picks a name and a folder separately, each with a fallback, and joins them into the PDF's path.
 */
#include "shell/printing/pdf_name.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace shell::printing {

QString domyslnyPlikPdf(const QString &nazwaPliku, bool bezNazwy, const QString &innyFolder)
{
    const QFileInfo plik(nazwaPliku);
    QString nazwa = plik.completeBaseName();
    // A name like ".profile" has an empty base name, so it gives ".profile.pdf".
    if (nazwa.isEmpty())
        nazwa = plik.fileName();
    if (nazwa.isEmpty())
        nazwa = QStringLiteral("wydruk");
    // A missing folder also sends the file to innyFolder.
    const bool wlasnyFolder = !bezNazwy && plik.isAbsolute() && plik.absoluteDir().exists();
    const QString folder = wlasnyFolder ? plik.absolutePath() : innyFolder;
    return QDir(folder).filePath(nazwa + QStringLiteral(".pdf"));
}

QString folderDokumentow()
{
    const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !dokumenty.isEmpty() && QFileInfo(dokumenty).isDir() ? dokumenty : QDir::homePath();
}

}  // namespace shell::printing
