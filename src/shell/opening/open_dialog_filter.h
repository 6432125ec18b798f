// The filter of the open dialog, in the "name|patterns|name|patterns" form (shell::filtrQt makes
// Qt's of it).
#pragma once

#include <QString>

namespace shell {

QString FiltrOtwierania();  // the "|" form

}  // namespace shell
