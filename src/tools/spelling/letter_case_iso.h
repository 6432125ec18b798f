// The spelling checker's case maps: "A" to "Z" and the nine Polish letters of ISO 8859-2 (the
// word table's code page) or of Windows-1250 (the interface's). Every other byte stays.
#pragma once

#include <QByteArray>

namespace tools {

QByteArray lowercaseISO(QByteArray tekst);
QByteArray uppercaseISO(QByteArray tekst);
QByteArray lowercaseWIN(QByteArray tekst);
QByteArray uppercaseWIN(QByteArray tekst);

}  // namespace tools
