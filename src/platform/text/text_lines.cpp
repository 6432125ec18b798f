#include "platform/text/text_lines.h"

#include "platform/text/line_ends.h"

#include <QFile>
#include <QSaveFile>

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

bool readBytes(const QString &path, QByteArray &bytes)
{
    bytes.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return false;
    }
    return true;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // A file in a folder we may not create files in is still written, in place.
    file.setDirectWriteFallback(true);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool readLines(const QString &path, QList<QByteArray> &lines)
{
    QByteArray bytes;
    const bool ok = readBytes(path, bytes);
    lines = ok ? splitLines(bytes) : QList<QByteArray>();
    return ok;
}

bool writeLines(const QString &path, const QList<QByteArray> &lines, const QByteArray &lineEnd)
{
    return writeBytes(path, joinLines(lines, lineEnd));
}

}  // namespace platform
