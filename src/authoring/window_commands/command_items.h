// The menu items and tool buttons of the window and tool commands: each carries its Tag and
// calls the insertion dispatcher. An item whose window does not exist yet is disabled.
#pragma once

#include <QList>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;

namespace authoring {

class InsertionController;

// Where the items go; the "Wstaw" menu is made in front of the HTML menu.
struct MiejscaPolecen {
    QMenuBar *pasekMenu = nullptr;
    QMenu *plik = nullptr;
    QAction *plikPrzed = nullptr;  // the File menu's item goes in front of it
    QMenu *narzedzia = nullptr;
    QToolBar *glowny = nullptr;  // PasekNarzedzi_Glowny
};

// The items, in table order. The insertion menus and toolbars must exist.
QList<QAction *> zbudujPozycjePolecen(InsertionController &wstawianie, const MiejscaPolecen &miejsca);

// Can the command of a Tag run: its window is registered, or for the in-place commands what
// they use is there. True for a Tag that is no window command.
bool polecenieDostepne(int tag);

}  // namespace authoring
