// ISO 8859-2 (Latin-2) between 8-bit text and QString: every byte has its character, and a
// character outside the code page has no byte.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <optional>

namespace platform::iso8859_2 {

QChar toUnicode(unsigned char byte);
std::optional<unsigned char> fromUnicode(QChar ch);
QString decode(QByteArrayView bytes);
// Empty when a character of the text has no byte.
std::optional<QByteArray> encode(const QString &text);

}  // namespace platform::iso8859_2
