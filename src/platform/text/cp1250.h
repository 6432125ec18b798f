// The one lossless Windows-1250 table between 8-bit text and QString. The five bytes the
// code page leaves undefined (0x81 0x83 0x88 0x90 0x98) map to U+0081 ... so every byte round-trips.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

namespace platform::cp1250 {

QChar toUnicode(unsigned char byte);
// A character with no byte in the table gives '?' and sets *ok to false.
unsigned char fromUnicode(QChar ch, bool *ok = nullptr);
QString decode(const QByteArray &bytes);
QByteArray encode(const QString &text, bool *ok = nullptr);

}  // namespace platform::cp1250
