// Loading a file into a document's editor: the file's bytes as they stand. The full loader
// (formats, types, code-page conversion) takes this one's place.
#pragma once

#include <QString>

struct TEdytor;

namespace shell {

// Reads the file's bytes unchanged into the document's editor and names the document after
// the path; it is then unmodified, with the file's last-write time. A name that does not exist
// yet gives an empty document under that name (saving creates the file). A file that exists
// but cannot be read (or is no regular file, or too large) leaves the document as it was and
// answers false with the message in *powod.
bool wczytajDokument(TEdytor &dokument, const QString &sciezka, QString *powod = nullptr);

}  // namespace shell
