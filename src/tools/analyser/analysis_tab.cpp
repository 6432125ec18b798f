/*
 * Fills the analysis tab with its buttons, tree and statistics panel, and switches between the
 * last two. The builder takes the widget set by value, adds the widgets it creates and returns the
 * completed copy, which the caller must keep. The tree and the panel share the tab's free space,
 * so only one of them is meant to show at a time.
 */
#include "tools/analyser/analysis_tab.h"

#include "shell/forms/form_builder.h"
#include "tools/side_panel/statistics_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tools {

bool WidzetyAnalizy::komplet() const
{
    return Prawy_Pasek && PageControl2 && ZakladkaAnal && AnalizaOn && AnalizaBlokada && Statystyki.PanelAnaliza
           && Tree2 && Tree22;
}

WidzetyAnalizy zbudujZakladkeAnalizy(WidzetyAnalizy w, QAction *opcAnalizator)
{
    QWidget *zakladka = w.ZakladkaAnal;
    auto *uklad = qobject_cast<QVBoxLayout *>(zakladka->layout());
    if (!uklad) {
        uklad = new QVBoxLayout(zakladka);
    }
    // What the hub put there (the AnalizaOn toggle and a stretch) goes into the button row.
    auto *przyciski = new QHBoxLayout;
    if (QToolButton *on = w.AnalizaOn) {
        // Taken out before the loop below empties the layout, so the toggle has already moved to
        // the new row.
        uklad->removeWidget(on);
        on->setText(QStringLiteral("Wł."));
        przyciski->addWidget(on);
    }
    // takeAt(0) returns null once the layout is empty, which ends the loop. Deleting an item
    // removes a stretch or a widget's place, not the widget itself.
    while (QLayoutItem *item = uklad->takeAt(0))
        delete item;
    const shell::Formularz f(zakladka);
    auto *analizuj = w.SpeedButton1 = f.nowy<QToolButton>("SpeedButton1");
    analizuj->setDefaultAction(opcAnalizator);
    przyciski->addWidget(analizuj);
    przyciski->addStretch();
    uklad->addLayout(przyciski);

    QCheckBox *blokada = f.pole("AnalizaBlokada", QStringLiteral("Zablokuj dla innych plików"));
    uklad->addWidget(blokada);
    w.AnalizaBlokada = blokada;

    w.Tree2 = f.nowy<QTreeWidget>("Tree2");
    w.Tree22 = f.nowy<QTreeWidget>("Tree22");
    for (QTreeWidget *drzewo : {w.Tree2, w.Tree22})
        drzewo->setHeaderHidden(true);
    // Tree2 is created but hidden and never added to the layout; Tree22 is the tree shown.
    w.Tree2->hide();
    uklad->addWidget(w.Tree22, 1);

    QWidget *panel = f.panel("PanelAnaliza");
    w.Statystyki = zbudujPanelStatystyk(panel);
    panel->hide();
    uklad->addWidget(panel, 1);
    return w;
}

void pokazPanelAnalizy(const WidzetyAnalizy &w, bool pokaz)
{
    // Both pointers are used unchecked, so w must come from zbudujZakladkeAnalizy().
    w.Statystyki.PanelAnaliza->setVisible(pokaz);
    w.Tree22->setVisible(!pokaz);
}

}  // namespace tools
