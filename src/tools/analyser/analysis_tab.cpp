#include "tools/analyser/analysis_tab.h"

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

namespace {

QTreeWidget *drzewo(QWidget *rodzic, const char *nazwa)
{
    auto *t = new QTreeWidget(rodzic);
    t->setObjectName(QLatin1String(nazwa));
    t->setHeaderHidden(true);
    return t;
}

}  // namespace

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
        uklad->removeWidget(on);
        on->setText(QStringLiteral("Wł."));
        przyciski->addWidget(on);
    }
    while (QLayoutItem *item = uklad->takeAt(0))
        delete item;
    auto *analizuj = w.SpeedButton1 = new QToolButton(zakladka);
    analizuj->setObjectName(QStringLiteral("SpeedButton1"));
    analizuj->setDefaultAction(opcAnalizator);
    przyciski->addWidget(analizuj);
    przyciski->addStretch();
    uklad->addLayout(przyciski);

    auto *blokada = new QCheckBox(QStringLiteral("Zablokuj dla innych plików"), zakladka);
    blokada->setObjectName(QStringLiteral("AnalizaBlokada"));
    uklad->addWidget(blokada);
    w.AnalizaBlokada = blokada;

    w.Tree2 = drzewo(zakladka, "Tree2");
    w.Tree2->hide();
    w.Tree22 = drzewo(zakladka, "Tree22");
    uklad->addWidget(w.Tree22, 1);

    auto *panel = new QWidget(zakladka);
    panel->setObjectName(QStringLiteral("PanelAnaliza"));
    w.Statystyki = zbudujPanelStatystyk(panel);
    panel->hide();
    uklad->addWidget(panel, 1);
    return w;
}

void pokazPanelAnalizy(const WidzetyAnalizy &w, bool pokaz)
{
    w.Statystyki.PanelAnaliza->setVisible(pokaz);
    w.Tree22->setVisible(!pokaz);
}

}  // namespace tools
