// File-name masks such as "*.htm": '*' any run of characters, '?' one character, letters
// without regard to case. A mask ending in a three-letter extension also takes longer ones
// beginning with it ("*.htm" takes "index.html"); "*.*" takes every name.
#pragma once

#include <QString>

namespace platform {

bool matchesFileMask(const QString &name, const QString &mask);

}  // namespace platform
