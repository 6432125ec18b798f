// What the settings decide about the menu items of the outside programs and servers: which
// are shown or enabled, and the captions of the two user programs.
#pragma once

#include <QList>
#include <QString>

namespace shell {

struct Ustawienia;

struct StanPozycji {
    QString nazwa;  // objectName of the action (or of the menu, for "MDodatki")
    bool wlaczanie = false;  // true: enabled follows `on`; false: shown follows `on`
    bool on = false;
    QString podpis;  // a new caption, or empty to keep it
};

// In the order of applying: the server items, "MDodatki", the program items, the separators
// of the "Dodatk&i" menu and the two user programs.
QList<StanPozycji> pozycjeProgramow(const Ustawienia &u);

}  // namespace shell
