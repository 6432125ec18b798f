// What kind of file a name names, by the extensions found anywhere in its lower-cased file-name
// part: binary files, pictures and sounds are taken over instead of being opened as text.
#pragma once

#include <QString>

namespace shell {

enum class RodzajPliku { Tekst, Binarny, Obraz, Dzwiek };

// The kinds in their order: binary, picture, sound; the first that matches wins.
RodzajPliku RodzajPlikuDoOtwarcia(const QString &sciezka);

// What a dropped file becomes in a document: markup for pictures (a ".wbmp" too), sounds and
// Flash movies, a copy for binary files, a document for anything else. By the lower-cased path.
enum class RodzajUpuszczonego { Dokument, Obraz, Wbmp, Dzwiek, Flash, Binarny };
RodzajUpuszczonego RodzajUpuszczonegoPliku(const QString &sciezka);

// The file-name part of a path, after its last "/" or "\".
QString CzescNazwy(const QString &sciezka);

}  // namespace shell
