// The parts of applying the settings that act on widgets by their names: menu items of the
// outside programs, the stay-on-top flag and the interface colours.
#pragma once

class QListWidget;
class QWidget;

namespace platform {
class TStatusBar;
}

namespace shell {

struct Ustawienia;

// Shows, enables and captions the program and server items found below window (items whose
// menus are not built yet are skipped).
void zastosujPozycjeProgramow(QWidget &window, const Ustawienia &u);
// Keeps the window on top or not, showing it again when the change hid it.
void zastosujNaWierzchu(QWidget &window, bool onTop);
// The status bar's colours, the window's colour and the hint list ("PoleHint") when it exists.
void zastosujKolory(QWidget &window, platform::TStatusBar &status, QListWidget *poleHint, const Ustawienia &u);

}  // namespace shell
