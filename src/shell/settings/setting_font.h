// Fonts as the settings name them. A family the system lacks keeps its name in the settings
// and falls back, when applied, to a fixed-pitch font (the system's own where it is one) or to
// the system's general font.
#pragma once

#include <QFont>

namespace shell {

QFont czcionkaUstawien(const QString &family, int points, bool fixedPitch);

}  // namespace shell
