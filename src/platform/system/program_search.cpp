/*
 * Tries the places in a fixed order and returns the first executable regular file as an absolute
 * path, or an empty string.
 */
#include "platform/system/program_search.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {

QString executable(const QString &path)
{
    const QFileInfo file(path);
    // Folders carry the execute bit too, hence the isFile() test.
    return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
}

}  // namespace

QString findProgram(QString folder, const QString &name, const QStringList &alsoIn)
{
    if (name.isEmpty())
        return QString();
    if (name.contains(u'/'))
        return executable(name);
    while (folder.endsWith(u'\\') || folder.endsWith(u'/'))
        folder.chop(1);
    // A configured folder is final: a miss there does not fall back to PATH.
    if (!folder.isEmpty())
        return executable(folder + u'/' + name);
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty() || alsoIn.isEmpty())
        return found;
    return QStandardPaths::findExecutable(name, alsoIn);
}

}  // namespace platform
