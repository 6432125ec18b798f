// File-dialog filters written as the program's data writes them, description and patterns in
// turn between "|" ("Obrazy|*.gif;*.jpg|Wszystkie pliki|*.*"), as Qt filter strings.
#pragma once

#include <QString>

namespace shell {

// "Obrazy (*.gif *.jpg);;Wszystkie pliki (*)". Empty patterns are skipped, "*.*" matches
// every file (names without a dot too), and a description with no patterns gets "*".
QString filtrQt(const QString &filtr);

}  // namespace shell
