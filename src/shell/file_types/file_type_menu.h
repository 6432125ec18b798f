// The type menu "Rodzaj dokumentu" (GMN58): one checkable item a file type, its Tag the type.
#pragma once

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace shell {

// The menu with its items TZWP ... TINI in menu order; wybrano gets the clicked item.
QMenu *ZbudujMenuTypow(QWidget *rodzic, const std::function<void(QAction *)> &wybrano);

// Unchecks every type item, then checks the one of that type (none outside 0 to 16).
void ZaznaczTypWMenu(QMenu *menu, int typ);

}  // namespace shell
