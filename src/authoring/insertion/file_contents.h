// "Zawartość pliku": the text of a file as it goes into a document.
#pragma once

#include <QByteArray>
#include <QString>

namespace authoring {

// The file's lines, each followed by CR LF, in the document's bytes; "" when it cannot be read.
// A UTF-8 file (its byte-order mark dropped) goes into a UTF-8 document as it stands and into
// another in the document's code page ('?' for what it cannot hold); any other file is read in
// the code page its letters show and converted into the document's code page, or into UTF-8.
QByteArray zawartoscPliku(const QString &sciezka, int kodowanieDokumentu, bool utf8Dokumentu = false);

}  // namespace authoring
