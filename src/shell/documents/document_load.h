// Loading a file into the current document's editor: the file's bytes as they stand. The full
// loader (formats, types, code-page conversion) takes this one's place.
#pragma once

#include <QString>

struct TEdytor;

namespace shell {

// Reads the file's bytes unchanged into the document's editor and names the document after
// the path; it is then unmodified, with the file's last-write time. A file that cannot be read
// leaves the document empty under that name (saving creates the file). True when read.
bool wczytajDokument(TEdytor &dokument, const QString &sciezka);

}  // namespace shell
