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
// False when the file cannot be read; lines is then empty.
bool readLines(const QString &path, QList<QByteArray> &lines);
// Each line followed by lineEnd; written through a temporary file. False on failure.
bool writeLines(const QString &path, const QList<QByteArray> &lines, const QByteArray &lineEnd = "\r\n");
bool readBytes(const QString &path, QByteArray &bytes);
bool writeBytes(const QString &path, const QByteArray &bytes);

}  // namespace platform
