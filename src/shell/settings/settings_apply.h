// The parts of applying the settings that act on widgets by their names: menu items of the
// outside programs, the stay-on-top flag and the interface colours.
#pragma once

class QListWidget;
class QMenu;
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
// The status bar's colours, the window's colour, the hint list ("PoleHint") when it exists and
// the hint window's (the tooltips') colours.
void zastosujKolory(QWidget &window, platform::TStatusBar &status, QListWidget *poleHint, const Ustawienia &u);
// The menus' look by "Konf_XPStyle" and "Konf_XPStyleEx"; the editor's context menu's side bar
// with its text and "XKonf_Popup_..." colours, only without the XP look.
void zastosujMenu(QWidget &window, QMenu *menuEkranu, const Ustawienia &u);

}  // namespace shell
