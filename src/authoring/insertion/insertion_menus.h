// The insertion menus and toolbars of the main window: every snippet, list and slot command
// as a menu item or tool button carrying its command Tag, all calling the dispatcher; and the
// ASCII table's double click, context menu and focus.
#pragma once

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QObject;
class QString;
class QTreeWidget;
class QWidget;

namespace authoring {

class InsertionController;

// A menu item or tool button of a command Tag, calling the dispatcher. A click leaves a
// checkable one's check as it was: the design page sets it.
QAction *polecenie(InsertionController &wstawianie, QObject *rodzic, const QString &nazwa, const QString &tytul,
                   int tag);
// The menus on the bar, their top menus owned by rodzic; sets GMN14. Answers the menu
// "MJSData", whose items the date button's pop-up shows.
QMenu *zbudujMenuWstawiania(InsertionController &wstawianie, QWidget *rodzic, QMenuBar *pasek);
// The toolbars, set into the controller's PasekNarzedzi_ members.
void zbudujPaskiWstawiania(InsertionController &wstawianie, QMainWindow &okno, QMenu *menuDaty);
// Sets PopupHex.
void podlaczTabeleAscii(InsertionController &wstawianie, QTreeWidget *tabela);

}  // namespace authoring
