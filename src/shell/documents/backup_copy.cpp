#include "shell/documents/backup_copy.h"

#include "platform/system/program_folder.h"
#include "platform/text/text_lines.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/document_list.h"
#include "shell/services/file_name_part.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace shell {

namespace {

bool usableName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..");
}

}  // namespace

QString markedBackupCopyPath(const QString &documentName)
{
    const QString name = NazwaZaUkosnikiem(documentName);
    if (!usableName(name))
        return {};
    const QByteArray hash = QCryptographicHash::hash(normalizujSciezke(documentName).toUtf8(),
                                                     QCryptographicHash::Sha1);
    const QString mark = QLatin1Char('~') + QString::fromLatin1(hash.toHex().left(8));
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
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            continue;
        return QFile::rename(copyPath, target) ? target : QString();
    }
    return {};
}

bool writeBackupCopy(const QString &documentName, const QByteArray &editorText, platform::TStatusBar *status,
                     const QString &statusText, const QStringList &openFiles)
{
    if (status && kBackupStatusPanel < status->panelCount()) {
        status->setPanelText(kBackupStatusPanel, statusText);
        status->panel(kBackupStatusPanel)->repaint();
    }
    const QString path = backupCopyPath(documentName, openFiles);
    if (path.isEmpty())
        return false;
    // A file of "Kopia\" opened to recover it must not be overwritten by a copy.
    const QString target = normalizujSciezke(path);
    for (const QString &open : openFiles)
        if (!open.isEmpty() && normalizujSciezke(open) == target)
            return false;
    return platform::writeLines(path, platform::splitLines(editorText));
}

}  // namespace shell
