// The widgets of the side panel's analysis tab "ZakladkaAnal", found by their object names.
#pragma once

class QAction;
class QCheckBox;
class QLineEdit;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QWidget;

namespace tools {

struct WidzetyAnalizy {
    QWidget *Prawy_Pasek = nullptr;  // the side panel
    QTabWidget *PageControl2 = nullptr;
    QWidget *ZakladkaAnal = nullptr;
    QToolButton *AnalizaOn = nullptr;
    QCheckBox *AnalizaBlokada = nullptr;
    QWidget *PanelAnaliza = nullptr;  // the statistics panel, over the tree
    QLineEdit *ANR1 = nullptr;  // file name
    QLineEdit *ANR4 = nullptr;  // letters
    QLineEdit *ANR5 = nullptr;  // words
    QLineEdit *ANR6 = nullptr;  // sentences
    QTreeWidget *Tree2 = nullptr;  // the work tree, never shown
    QTreeWidget *Tree22 = nullptr;  // the shown tree

    bool komplet() const;
};

// Fills the tab (which holds AnalizaOn already) with the analyser's button, the lock box, the
// trees and the statistics panel.
void zbudujZakladkeAnalizy(QWidget *zakladka, QAction *opcAnalizator);
WidzetyAnalizy znajdzWidzetyAnalizy(QWidget *okno);
// The statistics panel covers the tree.
void pokazPanelAnalizy(const WidzetyAnalizy &w, bool pokaz);

}  // namespace tools
