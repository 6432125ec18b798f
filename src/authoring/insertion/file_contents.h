// "Zawartość pliku": the text of a file as it goes into a document.
#pragma once

#include <QByteArray>
#include <QString>

namespace authoring {

// The file's lines, each followed by CR LF, converted from the code page its letters show into
// the document's; "" when it cannot be read.
QByteArray zawartoscPliku(const QString &sciezka, int kodowanieDokumentu);

}  // namespace authoring
