// The icon theme behind the desktop's: where the desktop's theme lacks a name (or there is no
// desktop theme), the icons come from breeze, which scripts/install-deps installs together with
// Qt's SVG plug-ins.
#pragma once

#include <QString>

namespace shell {

inline constexpr const char *kMotywZapasowy = "breeze";

// Sets the fallback theme once; a theme name the desktop gave stays.
void przygotujMotywIkon();
// The fallback theme is there (after the set-up): its index in one of the theme search paths,
// and Qt reads SVG.
bool motywZapasowyZainstalowany();

}  // namespace shell
