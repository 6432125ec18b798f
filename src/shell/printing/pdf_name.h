// The file a print to PDF goes to unless the user names another.
#pragma once

#include <QString>

namespace shell::printing {

// The document's base name with ".pdf" in its folder; for a document with no folder of its
// own (untitled, or a bare remote name) in `innyFolder`.
QString domyslnyPlikPdf(const QString &nazwaPliku, bool bezNazwy, const QString &innyFolder);

// The user's documents folder, or the home folder when there is none.
QString folderDokumentow();

}  // namespace shell::printing
