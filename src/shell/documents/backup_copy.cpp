#include "shell/documents/backup_copy.h"

#include "platform/system/program_folder.h"
#include "platform/text/text_lines.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/document_list.h"
#include "shell/services/file_name_part.h"

#include <QLabel>

namespace shell {

QString backupCopyPath(const QString &documentName)
{
    const QString name = NazwaZaUkosnikiem(documentName);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return platform::writePath(QStringLiteral("Kopia\\") + name);
}

bool writeBackupCopy(const QString &documentName, const QByteArray &editorText, platform::TStatusBar *status,
                     const QString &statusText, const QStringList &openFiles)
{
    if (status && kBackupStatusPanel < status->panelCount()) {
        status->setPanelText(kBackupStatusPanel, statusText);
        status->panel(kBackupStatusPanel)->repaint();
    }
    const QString path = backupCopyPath(documentName);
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
