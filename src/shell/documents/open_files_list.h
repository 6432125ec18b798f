// "openfiles.dat": the documents open, one line each in tab order (a full path, or an empty
// line for a document opened over FTP), kept current while the program runs and written once
// more as the final close begins. Paths are stored in the file system's own encoding, so every
// name round-trips.
#pragma once

#include <QString>
#include <QStringList>

namespace shell {

QString openFilesRelativePath();
// The lines of the file; empty when it cannot be read.
QStringList readOpenFiles();
// Rewrites the file with these lines. False when it cannot be written.
[[nodiscard]] bool writeOpenFiles(const QStringList &entries);
// The lines that name an existing file, in order.
QStringList existingOpenFiles(const QStringList &entries);

}  // namespace shell
