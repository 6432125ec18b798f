/*
 * Chooses a start folder, asks the dialog service for a folder and stores the answer in the
 * object's own fields. Those fields are both input and result, so a second Execute starts from the
 * folder chosen before.
 */
#include "platform/widgets/browse_for_folder.h"

#include "platform/services/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

QString folderOfRoot(TBrowseLocation root)
{
    auto standard = [](QStandardPaths::StandardLocation location) {
        const QString folder = QStandardPaths::writableLocation(location);
        // writableLocation gives an empty string when it cannot determine a location; the root
        // then stands in.
        return folder.isEmpty() ? QDir::rootPath() : folder;
    };
    switch (root) {
    case TBrowseLocation::bl_STANDART:
    case TBrowseLocation::bl_CUSTOM:
        return {};
    case TBrowseLocation::bl_DESKTOP:
    case TBrowseLocation::bl_DESKTOPDIRECTORY:
    case TBrowseLocation::bl_COMMON_DESKTOPDIRECTORY:
        return standard(QStandardPaths::DesktopLocation);
    case TBrowseLocation::bl_PERSONAL:
        return standard(QStandardPaths::DocumentsLocation);
    case TBrowseLocation::bl_PROGRAMS:
    case TBrowseLocation::bl_STARTMENU:
    case TBrowseLocation::bl_COMMON_STARTMENU:
    case TBrowseLocation::bl_COMMON_PROGRAMS:
        return standard(QStandardPaths::ApplicationsLocation);
    case TBrowseLocation::bl_FONTS:
        return standard(QStandardPaths::FontsLocation);
    case TBrowseLocation::bl_TEMPLATES:
        return standard(QStandardPaths::TemplatesLocation);
    case TBrowseLocation::bl_APPDATA:
        return standard(QStandardPaths::GenericDataLocation);
    default:
        return QDir::rootPath();
    }
}

bool TBrowseForFolder::Execute(QWidget *owner)
{
    QString start = FolderName;
    // Root counts only when FolderName is empty. FolderName begins as "/", so a caller has to
    // clear it for Root to take effect.
    if (start.isEmpty())
        start = folderOfRoot(Root);
    const QString caption = StatusText.isEmpty() ? Caption : Caption + QStringLiteral(" - ") + StatusText;
    QString chosen = dialogs().folder(owner, caption, start);
    if (chosen.isEmpty())
        return false;
    // The closing slashes go before fileName is asked, which would be empty for "/home/a/"; cut to
    // "/home/a" it gives "a". The size check keeps a lone "/" from becoming an empty path.
    while (chosen.size() > 1 && chosen.endsWith(QLatin1Char('/')))
        chosen.chop(1);
    FolderName = chosen;
    DisplayName = QFileInfo(chosen).fileName();
    return true;
}

}  // namespace platform
