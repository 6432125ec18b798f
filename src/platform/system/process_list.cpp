/*
 * Goes through the numeric folders of /proc, one per process. The stat file comes first, to drop
 * dead processes and, on request, those of another parent; then comm and the exe link supply the
 * names. A process that ends during the walk reads as empty and is skipped or adds fewer names.
 */
#include "platform/system/process_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {

QByteArray readSmall(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(4096) : QByteArray();
}

}  // namespace

QStringList runningProcessNames(qint64 parent)
{
    QStringList names;
    const QString proc = QStringLiteral("/proc/");
    const QStringList entries = QDir(proc).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        entry.toLongLong(&number);
        if (!number)
            continue;
        // "pid (comm) state ppid ...": the name may hold blanks and brackets, so it ends at the last ")".
        const QByteArray stat = readSmall(proc + entry + QStringLiteral("/stat"));
        const qsizetype close = stat.lastIndexOf(')');
        if (close < 0)
            continue;
        // Skips ") ": "12 (a b) S 1 ..." leaves "S" as field 0 and the parent "1" as field 1.
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() < 2 || fields.at(0) == "Z" || fields.at(0) == "X")
            continue;
        if (parent > 0 && fields.at(1).toLongLong() != parent)
            continue;
        const QByteArray comm = readSmall(proc + entry + QStringLiteral("/comm")).trimmed();
        if (!comm.isEmpty())
            names << QString::fromLocal8Bit(comm);
        // The kernel cuts comm to 15 bytes, so a longer name is whole only here. The link of
        // another user's process may be unreadable and then adds nothing.
        const QString exe = QFileInfo(proc + entry + QStringLiteral("/exe")).symLinkTarget();
        if (!exe.isEmpty())
            names << QFileInfo(exe).fileName();
    }
    return names;
}

}  // namespace platform
