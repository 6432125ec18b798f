// The "Schowki" menus: in the main menu (Schowski1, with the viewer item Zawartocschowkw1) and in
// the editors' context menu (Schowki2), each with "Kopiuj do...", "Wytnij do..." and "Wklej z..."
// and the items "1" to "10" carrying the slot commands' Tags.
#pragma once

#include <functional>

class QMenu;
class QObject;

namespace shell {

constexpr int PolecenieSchowki = 3007;  // the viewer "Podgląd schowków"

// Adds the main menu's "Schowki" to menu; every item calls polecenie with itself as sender.
QMenu *dodajMenuSchowkow(QMenu *menu, const std::function<void(QObject *sender)> &polecenie);
// Adds the context menu's "Schowki" to menu.
QMenu *dodajMenuSchowkowEkranu(QMenu *menu, const std::function<void(QObject *sender)> &polecenie);

}  // namespace shell
