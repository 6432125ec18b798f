// The one form text takes in scripts: Windows-1250 bytes, which the string routines read. A
// character the code page lacks travels as byte 0x81, its code in decimal digits and byte 0x83
// (U+0081 itself too), so that text a script reads and writes back comes back whole.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace platform::pascal {

QByteArray scriptFromText(QStringView text);
QString textFromScript(QByteArrayView script);
// The same between UTF-8 and script text, without a QString in between.
QByteArray scriptFromUtf8(QByteArrayView utf8);
QByteArray utf8FromScript(QByteArrayView script);
// A script file's bytes as the interpreter's source: a file in UTF-8 (a byte-order mark, or
// valid UTF-8 with a character past ASCII) is converted, any other is Windows-1250 already.
QByteArray scriptSource(const QByteArray &file);

}  // namespace platform::pascal
