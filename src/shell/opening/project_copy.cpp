/*
 * Copies one file into a folder under its own name, asking a callback before it replaces a
 * different file there.
 */
#include "shell/opening/project_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace shell {

WynikKopii KopiujDoProjektu(const QString &plik, const QString &katalog, const std::function<bool()> &zastapic,
                            QString *kopia)
{
    const QFileInfo zrodlo(plik);
    const QString cel = QDir(katalog).absoluteFilePath(zrodlo.fileName());
    if (kopia)
        *kopia = cel;
    const QFileInfo celInfo(cel);
    if (celInfo.exists()) {
        // Canonical paths resolve links, so a link in the folder that leads to the source counts
        // as the same file.
        if (celInfo.canonicalFilePath() == zrodlo.canonicalFilePath())
            return WynikKopii::TenSam;
        if (!zastapic || !zastapic())
            return WynikKopii::Pominiety;
        // QFile::copy does not overwrite, so the old file has to go first.
        if (!QFile::remove(cel))
            return WynikKopii::Blad;
    }
    return QFile::copy(plik, cel) ? WynikKopii::Skopiowany : WynikKopii::Blad;
}

}  // namespace shell
