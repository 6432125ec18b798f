// Loading the tag database at start: tags.dat, css.dat and every "data\lib\*.lib".
#pragma once

#include "authoring/tag_database/snippet_library.h"
#include "authoring/tag_database/tag_table.h"

#include <QList>
#include <QStringList>

namespace authoring {

struct BazaTagow {
    bool saTagi = false;  // "data\tags.dat" exists: the HTML branch is built
    QList<TGrupa> Znaczniki;
    bool saCSS = false;  // "data\css.dat" exists: the CSS branch and the libraries follow
    QStringList WlasciwosciCSS;
    QList<Biblioteka> Biblioteki;  // in the order the folder lists them; bad headers left out
};

// Reads the files below the program folder. Without tags.dat nothing else is read, and
// without css.dat no library is read.
BazaTagow wczytajBazeTagow();

}  // namespace authoring
