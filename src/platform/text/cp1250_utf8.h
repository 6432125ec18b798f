// Direct conversion between Windows-1250 bytes and UTF-8, without a QString in between,
// for moving whole documents in and out of the editor control.
#pragma once

#include <QByteArray>

namespace platform::cp1250 {

// The length of the UTF-8 form of size Windows-1250 bytes.
qsizetype utf8Size(const char *bytes, qsizetype size);
// Appends the UTF-8 form of size Windows-1250 bytes to out.
void appendUtf8(const char *bytes, qsizetype size, QByteArray &out);
QByteArray toUtf8(const QByteArray &bytes);
// Appends the Windows-1250 form of size bytes of UTF-8. A character the table lacks, or a
// malformed byte, gives one '?'.
void appendFromUtf8(const char *utf8, qsizetype size, QByteArray &out);
QByteArray fromUtf8(const QByteArray &utf8);

}  // namespace platform::cp1250
