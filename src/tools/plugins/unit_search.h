// Where a script's units and form files are looked for: the script's own folder, the program
// folder and its "samples" folder.
#pragma once

#include <QString>
#include <QStringList>

namespace tools {

// The first folder + plik over a ";" list of folders that names a regular file (letter case
// aside); the walk stops at the first empty part. Empty when none does.
QString ZnajdzPlikWSciezkach(const QString &plik, const QString &foldery);

// The search path of a script run from sciezkaSkryptu (empty: no folder of its own): its
// folder, both layers of the program folder, and their "samples" folders.
QString sciezkaModulow(const QString &sciezkaSkryptu);

}  // namespace tools
