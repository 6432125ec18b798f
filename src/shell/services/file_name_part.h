// The file-name part of a path: what follows its last "\" or "/".
#pragma once

#include <QString>

namespace shell {

// The text after the last "\" or "/" (at most 999 characters), or the whole path when it has
// neither separator.
QString NazwaZaUkosnikiem(const QString &path);

}  // namespace shell
