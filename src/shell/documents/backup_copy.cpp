#include "shell/documents/backup_copy.h"

#include "platform/system/program_folder.h"
#include "platform/widgets/status_bar.h"
#include "platform/text/text_lines.h"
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

bool writeBackupCopy(const QString &documentName, const QByteArray &editorText,
                     platform::TStatusBar *status, const QString &statusText)
{
    if (status && kBackupStatusPanel < status->panelCount()) {
        status->setPanelText(kBackupStatusPanel, statusText);
        status->panel(kBackupStatusPanel)->repaint();
    }
    const QString path = backupCopyPath(documentName);
    return !path.isEmpty() && platform::writeLines(path, platform::splitLines(editorText));
}

}  // namespace shell
