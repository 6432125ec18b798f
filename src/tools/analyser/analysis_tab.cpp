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

template <typename T>
T *nazwany(QWidget *okno, const char *nazwa)
{
    return okno->findChild<T *>(QLatin1String(nazwa));
}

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
    return Prawy_Pasek && PageControl2 && ZakladkaAnal && AnalizaOn && AnalizaBlokada && PanelAnaliza && ANR1 && ANR4
           && ANR5 && ANR6 && Tree2 && Tree22;
}

void zbudujZakladkeAnalizy(QWidget *zakladka, QAction *opcAnalizator)
{
    auto *uklad = qobject_cast<QVBoxLayout *>(zakladka->layout());
    if (!uklad) {
        uklad = new QVBoxLayout(zakladka);
    }
    // What the hub put there (the AnalizaOn toggle and a stretch) goes into the button row.
    auto *przyciski = new QHBoxLayout;
    if (auto *on = zakladka->findChild<QToolButton *>(QStringLiteral("AnalizaOn"))) {
        uklad->removeWidget(on);
        on->setText(QStringLiteral("Wł."));
        przyciski->addWidget(on);
    }
    while (QLayoutItem *item = uklad->takeAt(0))
        delete item;
    auto *analizuj = new QToolButton(zakladka);
    analizuj->setObjectName(QStringLiteral("AnalizaStart"));
    analizuj->setDefaultAction(opcAnalizator);
    przyciski->addWidget(analizuj);
    przyciski->addStretch();
    uklad->addLayout(przyciski);

    auto *blokada = new QCheckBox(QStringLiteral("Zablokuj dla innych plików"), zakladka);
    blokada->setObjectName(QStringLiteral("AnalizaBlokada"));
    uklad->addWidget(blokada);

    auto *praca = drzewo(zakladka, "Tree2");
    praca->hide();
    uklad->addWidget(drzewo(zakladka, "Tree22"), 1);

    auto *panel = new QWidget(zakladka);
    panel->setObjectName(QStringLiteral("PanelAnaliza"));
    zbudujPanelStatystyk(panel);
    panel->hide();
    uklad->addWidget(panel, 1);
}

WidzetyAnalizy znajdzWidzetyAnalizy(QWidget *okno)
{
    WidzetyAnalizy w;
    w.Prawy_Pasek = nazwany<QWidget>(okno, "Prawy_Pasek");
    w.PageControl2 = nazwany<QTabWidget>(okno, "PageControl2");
    w.ZakladkaAnal = nazwany<QWidget>(okno, "ZakladkaAnal");
    w.AnalizaOn = nazwany<QToolButton>(okno, "AnalizaOn");
    w.AnalizaBlokada = nazwany<QCheckBox>(okno, "AnalizaBlokada");
    w.PanelAnaliza = nazwany<QWidget>(okno, "PanelAnaliza");
    w.ANR1 = nazwany<QLineEdit>(okno, "ANR1");
    w.ANR4 = nazwany<QLineEdit>(okno, "ANR4");
    w.ANR5 = nazwany<QLineEdit>(okno, "ANR5");
    w.ANR6 = nazwany<QLineEdit>(okno, "ANR6");
    w.Tree2 = nazwany<QTreeWidget>(okno, "Tree2");
    w.Tree22 = nazwany<QTreeWidget>(okno, "Tree22");
    return w;
}

void pokazPanelAnalizy(const WidzetyAnalizy &w, bool pokaz)
{
    w.PanelAnaliza->setVisible(pokaz);
    w.Tree22->setVisible(!pokaz);
}

}  // namespace tools
