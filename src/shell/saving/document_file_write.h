// Writing a document's bytes to its file: all or nothing. The bytes go to a new file beside
// the target, which then takes the target's place; a link is written through (it stays a
// link to the new file), an existing file keeps its permissions, and the written length is
// checked, so a full disk or a file-size limit leaves the old file whole and is reported.
#pragma once

#include <QByteArray>
#include <QString>

namespace shell {

// The file a save of sciezka writes: the end of its chain of links, or sciezka itself.
QString celZapisuPliku(const QString &sciezka);

// False (the target untouched, opis saying why when given) when the bytes could not all be
// written and put in place.
[[nodiscard]] bool zapiszPlikDokumentu(const QString &sciezka, const QByteArray &bajty, QString *opis = nullptr);

}  // namespace shell
