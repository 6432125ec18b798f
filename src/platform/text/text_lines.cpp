#include "platform/text/text_lines.h"

#include "platform/system/whole_save.h"
#include "platform/text/line_ends.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QList<QByteArray> splitLines(const QByteArray &text)
{
    QList<QByteArray> lines;
    forEachLine(text, [&](qsizetype start, qsizetype length) { lines.append(text.mid(start, length)); });
    return lines;
}

QByteArray joinLines(const QList<QByteArray> &lines, const QByteArray &lineEnd)
{
    qsizetype total = 0;
    for (const QByteArray &line : lines)
        total += line.size() + lineEnd.size();
    QByteArray out;
    out.reserve(total);
    for (const QByteArray &line : lines) {
        out += line;
        out += lineEnd;
    }
    return out;
}

int openRegularFile(const QString &path)
{
    // O_NONBLOCK: opening a FIFO with no writer would wait for one.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool readBytes(const QString &path, QByteArray &bytes, qint64 limit)
{
    bytes.clear();
    const int fd = openRegularFile(path);
    if (fd < 0)
        return false;
    struct stat info {};
    // A file past the limit is refused whole: a part of it taken for all of it would be
    // written back over it.
    bool ok = ::fstat(fd, &info) == 0 && info.st_size <= limit;
    constexpr qint64 kChunk = 64 * 1024;
    // One byte past the limit is asked for, so a file that grew since is seen too.
    while (ok) {
        const qsizetype had = bytes.size();
        const qint64 want = std::min(kChunk, limit + 1 - had);
        bytes.resize(had + want);
        const ssize_t got = ::read(fd, bytes.data() + had, size_t(want));
        if (got < 0 && errno == EINTR) {
            bytes.resize(had);
            continue;
        }
        bytes.resize(had + std::max<ssize_t>(got, 0));
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        ok = bytes.size() <= limit;
    }
    ::close(fd);
    if (!ok)
        bytes.clear();
    return ok;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    // A link to a device or a FIFO is replaced by the file, never written through: the save
    // would put a regular file in the device's place.
    const QFileInfo info(path);
    if (info.isSymLink() && info.exists() && !info.isFile() && !QFile::remove(path))
        return false;
    // A file in a folder we may not create files in is still written, in place.
    return saveWhole(path, bytes, true);
}

bool readLines(const QString &path, QList<QByteArray> &lines, qint64 limit)
{
    QByteArray bytes;
    const bool ok = readBytes(path, bytes, limit);
    lines = ok ? splitLines(bytes) : QList<QByteArray>();
    return ok;
}

bool writeLines(const QString &path, const QList<QByteArray> &lines, const QByteArray &lineEnd)
{
    return writeBytes(path, joinLines(lines, lineEnd));
}

}  // namespace platform
