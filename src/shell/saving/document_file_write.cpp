#include "shell/saving/document_file_write.h"

#include "platform/system/file_name_bytes.h"
#include "platform/system/whole_save.h"

#include <QDir>
#include <QFileInfo>

namespace shell {

QString celZapisuPliku(const QString &sciezka)
{
    QString cel = sciezka;
    // A chain of links ends somewhere; a loop is cut after a few steps.
    for (int krok = 0; krok < 32; ++krok) {
        const QFileInfo info(cel);
        if (!info.isSymLink())
            return cel;
        const QString dalej = info.symLinkTarget();
        if (dalej.isEmpty())
            return cel;
        cel = QDir::cleanPath(QDir(info.absolutePath()).absoluteFilePath(dalej));
    }
    return cel;
}

bool zapiszPlikDokumentu(const QString &sciezka, const QByteArray &bajty, QString *opis)
{
    const QString cel = celZapisuPliku(sciezka);
    // A name that lost its bytes would be written as another file beside the user's.
    if (platform::nameLostItsBytes(sciezka) || platform::nameLostItsBytes(cel)) {
        if (opis)
            *opis = QStringLiteral("the file name is not UTF-8");
        return false;
    }
    // Never written in place: a failure half-way would leave neither the old nor the new text.
    return platform::saveWhole(cel, bajty, false, opis);
}

}  // namespace shell
