#include "shell/services/link_path.h"

#include "platform/services/dialogs.h"

#include <QFileInfo>

namespace shell {

namespace {

// Folders differ by case on the file systems the program runs on.
constexpr Qt::CaseSensitivity kFolderCase = Qt::CaseSensitive;

QString slashes(QString path) { return path.replace(QLatin1Char('\\'), QLatin1Char('/')); }

QString withTrailingSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

bool isUntitled(const LinkSource &source)
{
    if (!source.untitledName.isEmpty() && source.documentPath.startsWith(source.untitledName))
        return true;
    // A name without a folder has nothing to be relative to.
    return QFileInfo(slashes(source.documentPath)).isRelative();
}

}  // namespace

QString Sciezka(QWidget *parent, const QString &path, const LinkSource &source)
{
    if (!source.hasDocument)
        return path;
    const QString full = slashes(path);
    if (isUntitled(source)) {
        platform::showInfo(parent, source.untitledMessage);
        return full;
    }
    const QString documentFolder = withTrailingSlash(QFileInfo(slashes(source.documentPath)).path());
    const QString fileFolder = withTrailingSlash(QFileInfo(full).path());
    if (fileFolder.startsWith(documentFolder, kFolderCase))
        return full.mid(documentFolder.size());
    platform::showInfo(parent, source.outsideMessage);
    return full;
}

}  // namespace shell
