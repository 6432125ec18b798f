// Menus in the XP manner: a light face with a band behind the icons and the item under the
// mouse framed flat; the second form draws that band as a gradient. The plain form gives the
// menus back to the desktop's style.
#pragma once

class QWidget;

namespace platform {

enum class WygladMenu { Zwykly, XP, XPGradient };

// Every menu below the window and its menu bar take the look.
void ustawWygladMenu(QWidget &okno, WygladMenu wyglad);

}  // namespace platform
