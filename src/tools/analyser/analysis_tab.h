// The widgets of the side panel's analysis tab "ZakladkaAnal".
#pragma once

#include "tools/side_panel/statistics_panel.h"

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
    QToolButton *SpeedButton1 = nullptr;  // runs the analyser, flat with "Konf_PlaskieIkony"
    QCheckBox *AnalizaBlokada = nullptr;
    QTreeWidget *Tree2 = nullptr;  // the work tree, never shown
    QTreeWidget *Tree22 = nullptr;  // the shown tree
    PanelStatystyk Statystyki;  // "PanelAnaliza", over the tree

    bool komplet() const;
};

// Fills the tab miejsca.ZakladkaAnal (which holds miejsca.AnalizaOn already) with the analyser's
// button, the lock box, the trees and the statistics panel; gives miejsca with these filled in.
WidzetyAnalizy zbudujZakladkeAnalizy(WidzetyAnalizy miejsca, QAction *opcAnalizator);
// The statistics panel covers the tree.
void pokazPanelAnalizy(const WidzetyAnalizy &w, bool pokaz);

}  // namespace tools
