// The CSS property list "data\css.dat": "name - description" lines, "#" comments.
#pragma once

#include <QString>
#include <QStringList>

namespace authoring {

// The property names in file order; a missing file gives none.
QStringList wczytajWlasciwosciCSS(const QString &path);

}  // namespace authoring
