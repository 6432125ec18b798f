// Line-based 8-bit text files: CR LF, LF or CR end a line; a final line end adds no empty line.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// The lines of a text, as platform::forEachLine (line_ends.h) finds them.
QList<QByteArray> splitLines(const QByteArray &text);
// Each line followed by lineEnd, so splitLines gives the same lines back.
QByteArray joinLines(const QList<QByteArray> &lines, const QByteArray &lineEnd = "\r\n");
// The readers take regular files only (a FIFO, a device or a link to one counts as missing)
// and never wait on opening. False when the file cannot be read or holds more than `limit`
// bytes (nothing of it is taken then): lines or bytes are then empty.
bool readLines(const QString &path, QList<QByteArray> &lines, qint64 limit);
// Each line followed by lineEnd; written through a temporary file. False on failure.
[[nodiscard]] bool writeLines(const QString &path, const QList<QByteArray> &lines, const QByteArray &lineEnd = "\r\n");
bool readBytes(const QString &path, QByteArray &bytes, qint64 limit);
// A descriptor open for reading when path names a regular file (or a link to one), else -1.
int openRegularFile(const QString &path);
// Written through a temporary file; a link to anything but a regular file is replaced, not
// followed. False on failure.
[[nodiscard]] bool writeBytes(const QString &path, const QByteArray &bytes);

}  // namespace platform
