// The main window's File, View, Tools and Help menus. The Edit and "Dokument" menus and the
// editors' context menu are in main_window_menus.cpp.
#pragma once

#include <QList>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

namespace shell {

struct MenuPlik {
    QMenu *menu = nullptr;  // "Plik1"
    QAction *OpcNowy = nullptr;
    QAction *OpcOtworz = nullptr;
    QAction *OpcZamknij = nullptr;
    QAction *OpcZamknijWszystkie = nullptr;
    QAction *Uruchomkopie1 = nullptr;
    QAction *MinimalizujdoTraya1 = nullptr;
    QAction *Koniec1 = nullptr;  // its Tag is the final-close mark, 0 at start
};

struct MenuWidoku {
    QMenu *menu = nullptr;  // "Widok1"
    QMenu *Pokazpanel1 = nullptr;  // "Pokaż panel"
    QAction *G01 = nullptr;  // "Pokaż panel", checked at start
};

struct MenuNarzedziIPomocy {
    QMenu *MNarzedzia = nullptr;
    QMenu *MPomoc = nullptr;
    QList<QAction *> programy;  // the companion programs' items; each Tag names its program
    QList<QAction *> pomoc;  // the topic items MNP1 .. MNP12, in the menu's order
    QList<QAction *> linki;  // the web links; each Tag selects its address
    QAction *Oprogramie1 = nullptr;  // "O programie"
};

// The actions belong to owner; the menus go into the bar.
MenuPlik zbudujMenuPliku(QMenuBar *bar, QObject *owner);
MenuWidoku zbudujMenuWidoku(QMenuBar *bar, QObject *owner);
// The help topics, the web links (disabled while their Tag has no address), the companion
// programs and "O programie"; their commands are connected by the window.
MenuNarzedziIPomocy zbudujMenuNarzedziIPomocy(QMenuBar *bar, QObject *owner);

// The help items are visible only when one of their files exists; the Tools menu's companion
// items are enabled only when their program is in the program folder. Items are found by name
// below root.
void ustawPozycjePomocy(const QObject *root);
// The Tools refresh: the course, manual and HTML and CSS reference items are enabled only while one of
// their files exists.
void odswiezPozycjePomocy(const QObject *root);
// Each companion program's item ("VornUpdate" in Pomoc too) is enabled only while its program
// file exists in the program folder.
void ustawProgramyTowarzyszace(const QObject *root);

// Starts the companion program of a Tag from the program folder; false when no item carries it
// or it could not be started.
bool uruchomProgramTowarzyszacy(int tag);
// Starts the program's own executable again, without arguments.
bool uruchomKopie();

}  // namespace shell
