// Colours as the settings hold them: 0x00BBGGRR, or 0xFF0000nn for the system colour nn
// (5 the window background, 15 the button face, 18 the button text ...), taken from the palette.
#pragma once

#include <QColor>

class QPalette;

namespace shell {

constexpr bool kolorSystemowy(int value) { return (quint32(value) & 0xFFFFFF00u) == 0xFF000000u; }

QColor kolorUstawien(int value, const QPalette &palette);
// With the application's palette.
QColor kolorUstawien(int value);

}  // namespace shell
