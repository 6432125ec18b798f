/*
 * Builds the rows of the statistics panel and places them by hand, as the panel has no layout. The
 * table kWiersze drives both steps: zbudujPanelStatystyk makes a button and a field for each row
 * and stores them by number, and rozlozPanelStatystyk walks the same rows to set their geometry,
 * so the table's order is the order on screen.
 */
#include "tools/side_panel/statistics_panel.h"

#include "shell/forms/form_builder.h"
#include "shell/language/component_roles.h"
#include "shell/main_window/tag.h"

#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

namespace tools {

namespace {

struct Wiersz {
    int numer;  // ANLn and ANRn
    const char *przycisk;
    const char *pole;
    const char *tytul;
    // What a click acts on. It follows the row's place rather than numer: the eighth row is number
    // 10 with tag 8.
    int tag;
    const char *poczatek;  // initial text of the field
};

// In the panel's order, top to bottom.
constexpr Wiersz kWiersze[] = {
    {1, "ANL1", "ANR1", "NAZWA", 1, ""},      {2, "ANL2", "ANR2", "WIELKOŚĆ", 2, ""},
    {3, "ANL3", "ANR3", "RODZAJ", 3, ""},     {4, "ANL4", "ANR4", "LITER", 4, ""},
    {5, "ANL5", "ANR5", "SŁÓW", 5, ""},       {6, "ANL6", "ANR6", "ZDAŃ", 6, ""},
    {7, "ANL7", "ANR7", "CZAS PRACY", 7, ""}, {10, "ANL10", "ANR10", "ZNAKÓW", 8, "0"},
    {8, "ANL8", "ANR8", "ZN/MIN", 9, ""},     {9, "ANL9", "ANR9", "ZN/S", 10, ""},
    {11, "ANL11", "ANR11", "LINII", 11, "1"},
};
constexpr int kWysokoscWiersza = 20;

}  // namespace

QLineEdit *PanelStatystyk::pole(int numer) const
{
    return numer >= 1 && numer <= kPolaStatystyk ? ANR[numer] : nullptr;
}

PanelStatystyk zbudujPanelStatystyk(QWidget *panel)
{
    PanelStatystyk p;
    p.PanelAnaliza = panel;
    const shell::Formularz f(panel);
    for (const Wiersz &w : kWiersze) {
        QToolButton *przycisk = f.przyciskPaska(w.przycisk, QString::fromUtf8(w.tytul));
        przycisk->setAutoRaise(true);
        shell::setTag(przycisk, w.tag);
        QLineEdit *pole = f.edycja(w.pole);
        pole->setText(QString::fromLatin1(w.poczatek));
        pole->setReadOnly(true);
        pole->setFrame(false);
        shell::ustawKodKlasy(pole, '-');  // data: no language entry applies
        p.ANL[w.numer] = przycisk;
        p.ANR[w.numer] = pole;
    }
    // Room for all rows: 11 * 20 = 220 pixels.
    panel->setMinimumHeight(kPolaStatystyk * kWysokoscWiersza);
    rozlozPanelStatystyk(p, panel->width());
    return p;
}

// Width 303 halves to 151, which is odd, so the button gets 152 and the field 151 from left 151.
// Width 301 halves to 150 and stays. Width 180 is held at 105, leaving 75. The field starts on the
// button's last pixel column.
PodzialPanelu podzialPanelu(int szerokosc)
{
    int polowa = szerokosc / 2;
    if (szerokosc % 2 != 0 && polowa % 2 != 0)
        ++polowa;  // W / 2 ends in .5: to the even neighbour
    const int przycisk = qMax(kMinimalnyPrzycisk, polowa);
    return {przycisk, przycisk - 1, szerokosc - przycisk};
}

void rozlozPanelStatystyk(const PanelStatystyk &panel, int szerokosc)
{
    const PodzialPanelu p = podzialPanelu(szerokosc);
    int y = 0;
    for (const Wiersz &w : kWiersze) {
        if (QToolButton *przycisk = panel.ANL[w.numer])
            przycisk->setGeometry(0, y, p.przycisk, kWysokoscWiersza);
        // Below 105 the field's share is negative, -15 at width 90, and is cut to 0.
        if (QLineEdit *pole = panel.ANR[w.numer])
            pole->setGeometry(p.poleLewo, y, qMax(0, p.pole), kWysokoscWiersza);
        y += kWysokoscWiersza;
    }
}

}  // namespace tools
