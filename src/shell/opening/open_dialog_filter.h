// The filter of the open dialog, in the "name|patterns|name|patterns" form and in Qt's.
#pragma once

#include <QString>

namespace shell {

QString FiltrOtwierania();  // the "|" form
// A "name|*.a;*.b|..." filter as Qt's "name (*.a *.b);;..."; "*.*" becomes "*".
QString FiltrQt(const QString &filtr);

}  // namespace shell
