// The status-bar names of the file types 0 to 16.
#pragma once

#include <QString>

namespace shell {

inline constexpr int IloscTypowPlikow = 17;

// The type's name, followed by " (XHTML)" in XHTML mode for types 1 to 6 and 11. Empty for a
// number outside 0 to 16.
QString NazwaTypuPliku(int typPliku, bool xhtml);

}  // namespace shell
