// Gives a main window's menu items and toolbar buttons their icons from the image list: by the
// item's object name (a submenu's by its menu's), else by the image number it carries
// ("ImageIndex"). Items added to the window's menus and toolbars later, and image numbers that
// change (the servers' running marks), are followed. A toolbar button shows its icon alone, its
// caption as the tooltip; a button without an icon keeps its text.
#pragma once

#include <QObject>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class QToolButton;

namespace shell {

class ListaObrazow;

class IkonyOkna : public QObject {
public:
    IkonyOkna(QMainWindow &okno, const ListaObrazow &lista);

    // Every menu and toolbar the window holds now, and the program's icon on its windows.
    void nadaj();

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void menu(QMenu *menu);
    void pasek(QToolBar *pasek);
    void pozycja(QAction *akcja);
    void przycisk(QToolButton *przycisk);
    void obserwuj(QObject *obiekt);
    QMainWindow &m_okno;
    const ListaObrazow &m_lista;
};

}  // namespace shell
