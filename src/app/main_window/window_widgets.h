// The main window's own menus, actions and layout widgets; each concern's widgets live in its
// controller.
#pragma once

#include "app/main_window/main_window_forward.h"

struct ElementyOkna {
    QMenu *MPlik = nullptr;
    QMenu *MWidok = nullptr;
    QMenu *MNarzedzia = nullptr;
    QMenu *MPomoc = nullptr;
    QAction *OpcNowy = nullptr;
    QAction *OpcOtworz = nullptr;
    QAction *OpcZamknij = nullptr;
    QAction *OpcZamknijWszystkie = nullptr;
    QAction *OpcTylkoDoOdczytu = nullptr;
    QMenu *MEdycja = nullptr;
    QMenu *MNZmienLitery = nullptr;  // "Konwertuj" in the Edit menu
    QMenu *MDokument = nullptr;  // "Dokument": one item a document, then its commands
    QAction *GMN57 = nullptr;  // "Podgląd dynamiczny"
    QMenu *PopupEkran = nullptr;  // the editors' context menu
    QMenu *MNZmienLitery2 = nullptr;  // "Konwertuj" in the context menu
    QAction *Uruchomkopie1 = nullptr;
    QAction *MinimalizujdoTraya1 = nullptr;
    QAction *Koniec1 = nullptr;  // its Tag is the final-close mark
    QAction *G01 = nullptr;  // "Pokaż panel"
    QMenu *Pokazpanel1 = nullptr;
    QToolBar *PasekNarzedzi_Glowny = nullptr;
    QSplitter *Suwak = nullptr;
    QTabWidget *OgolnaZak = nullptr;  // pages "Dokument" (Page), "Podgląd" (TabSheet2), "Design"
    QTabWidget *Page = nullptr;
    QSplitter *ObszarEdycji = nullptr;  // the documents above the live-preview pane
    QWidget *Panel2 = nullptr;  // live-preview pane
    QLabel *Panel1 = nullptr;
    QWidget *Prawy_Pasek = nullptr;
    QTabWidget *PageControl2 = nullptr;
    QWidget *ZakladkaAnal = nullptr;
    QToolButton *AnalizaOn = nullptr;
    platform::TStatusBar *Status = nullptr;
    QSystemTrayIcon *Tray = nullptr;
    QMenu *MenuTry = nullptr;
    QAction *Maksymalizuj2 = nullptr;
    QAction *Koniec3 = nullptr;
    QMenu *PopupTray = nullptr;
    QAction *Oprogramie1 = nullptr;  // "O programie" of the Help menu
    QAction *Oprogramie2 = nullptr;  // the same in the tray menu
    QAction *Pokaoknoztipsami1 = nullptr;  // "Pokaż okno z tipsami" of the View menu
    shell::TrayIcon *TrayIkona = nullptr;  // Tray, MenuTry and PopupTray
    QTimer *Timer1 = nullptr;  // the one-second timer, switched on by the re-layout
    shell::HandOverServer *Uchwyt = nullptr;  // this instance's hand-over address ("Handle")
};
