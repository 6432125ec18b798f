/*
 * Chooses where a document's backup copy goes under "Kopia\" and moves an existing copy aside
 * under a dated name. Both path builders start from the document's file-name part and give an
 * empty string when it is empty, "." or "..". The plain name is kept until another open document
 * with a different path shares it, and then the marked name is used.
 */
#include "shell/documents/backup_copy.h"

#include "platform/system/program_folder.h"
#include "shell/documents/document_list.h"
#include "shell/services/file_name_part.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace shell {

namespace {

bool usableName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..");
}

}  // namespace

QString markedBackupCopyPath(const QString &documentName, int n)
{
    const QString name = NazwaZaUkosnikiem(documentName);
    if (!usableName(name))
        return {};
    // The hash is taken over the normalised path, so two spellings of one file get the same mark.
    // The first 8 hex digits stand for 4 bytes of the SHA-1 result.
    const QByteArray hash = QCryptographicHash::hash(normalizujSciezke(documentName).toUtf8(),
                                                     QCryptographicHash::Sha1);
    QString mark = QLatin1Char('~') + QString::fromLatin1(hash.toHex().left(8));
    if (n > 1)
        mark += QStringLiteral("-%1").arg(n);
    // A dot at position 0 does not count as the start of an extension: ".profile" becomes
    // ".profile~1a2b3c4d", while "a.tar.gz" becomes "a.tar~1a2b3c4d.gz".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString marked = dot > 0 ? name.left(dot) + mark + name.mid(dot) : name + mark;
    return platform::writePath(QStringLiteral("Kopia\\") + marked);
}

QString backupCopyPath(const QString &documentName, const QStringList &openFiles)
{
    const QString name = NazwaZaUkosnikiem(documentName);
    if (!usableName(name))
        return {};
    const QString own = normalizujSciezke(documentName);
    // The document itself may be in openFiles; its path equals own, so it does not count as a
    // clash.
    for (const QString &open : openFiles)
        if (NazwaZaUkosnikiem(open) == name && normalizujSciezke(open) != own)
            return markedBackupCopyPath(documentName);
    return platform::writePath(QStringLiteral("Kopia\\") + name);
}

QString setBackupCopyAside(const QString &copyPath, const QDateTime &now)
{
    const QString dated = copyPath + QLatin1Char('.') + now.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    for (int n = 1; n < 1000; ++n) {
        const QString target = n > 1 ? dated + QStringLiteral("-%1").arg(n) : dated;
        // exists() follows links and answers false for a link whose target is gone, so links are
        // asked about separately.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            continue;
        return QFile::rename(copyPath, target) ? target : QString();
    }
    return {};
}

}  // namespace shell
