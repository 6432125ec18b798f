// The main window's layout: the main toolbar, the documents' area above the live-preview pane,
// the side panel with its pages, and the status bar.
#pragma once

#include <QList>

class QAction;
class QLabel;
class QMainWindow;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QWidget;

namespace platform {
class TStatusBar;
}

namespace shell {

struct UkladOkna {
    QToolBar *PasekNarzedzi_Glowny = nullptr;
    QSplitter *Suwak = nullptr;  // the documents beside the side panel
    QSplitter *ObszarEdycji = nullptr;  // the documents above the live-preview pane
    QStackedWidget *ObszarDokumentow = nullptr;  // the pages, or the empty-area panel
    QLabel *Panel1 = nullptr;  // the empty area
    QTabWidget *OgolnaZak = nullptr;  // pages "Dokument", "Podgląd", "Design", tabs below
    QTabWidget *Page = nullptr;  // page 0: one tab a document
    QWidget *TabSheet2 = nullptr;  // page 1: the preview
    QWidget *TabSheet13 = nullptr;  // page 2: the design page
    QWidget *Panel2 = nullptr;  // live-preview pane
    QWidget *Prawy_Pasek = nullptr;  // side panel
    QTabWidget *PageControl2 = nullptr;
    QWidget *ZakladkaTagi = nullptr;  // the tags tree under the inspector's rows
    QWidget *ZakladkaAnal = nullptr;
    QToolButton *AnalizaOn = nullptr;
    QTreeWidget *Tree3 = nullptr;  // the ASCII table
    QWidget *ZakladkaKatalog = nullptr;  // the file panel's page
    platform::TStatusBar *Status = nullptr;
};

// Builds the layout into the window; the main toolbar gets the actions in order, a null entry
// standing for a separator.
UkladOkna zbudujUkladOkna(QMainWindow &okno, const QList<QAction *> &pasekGlowny);

// Shows the documents' pages, or the empty-area panel when no document is open.
void pokazObszarDokumentow(const UkladOkna &uklad, bool dokumenty);

}  // namespace shell
