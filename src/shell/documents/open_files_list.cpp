/*
 * Converts the list of open documents between QString paths and the raw lines of a data file.
 * Reading keeps each line as an entry, blank ones and vanished paths included; narrowing the list
 * to files on disk is a separate step for the caller.
 */
#include "shell/documents/open_files_list.h"

#include "platform/system/program_folder.h"
#include "platform/text/text_lines.h"

#include <QFile>
#include <QFileInfo>

namespace shell {

QString openFilesRelativePath() { return QStringLiteral("openfiles.dat"); }

QStringList readOpenFiles()
{
    QList<QByteArray> lines;
    QStringList entries;
    constexpr qint64 kNajwiecej = 16 * 1024 * 1024;
    if (!platform::readLines(platform::readPath(openFilesRelativePath()), lines, kNajwiecej))
        return entries;
    for (const QByteArray &line : lines)
        entries << QFile::decodeName(line);
    return entries;
}

bool writeOpenFiles(const QStringList &entries)
{
    QList<QByteArray> lines;
    for (const QString &entry : entries)
        lines << QFile::encodeName(entry);
    return platform::writeLines(platform::writePath(openFilesRelativePath()), lines);
}

QStringList existingOpenFiles(const QStringList &entries)
{
    QStringList existing;
    for (const QString &entry : entries) {
        // An empty entry, a directory and a missing path are all dropped, so positions in the
        // result need not match those in the input.
        if (!entry.isEmpty() && QFileInfo(entry).isFile())
            existing << entry;
    }
    return existing;
}

}  // namespace shell
