// The filter dialog's eleven pages: their fields with labels and starting values, and the
// filter part each writes into the division's style.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace authoring {

struct PoleFiltru {
    char rodzaj = 0;  // 'E' digits, 'Y' check box, 'Z' the gradient's shapes, 'K' shadow colour
    const char *nazwa = nullptr;
    const char *podpis = nullptr;
    const char *start = nullptr;  // an edit's text; "1" a ticked box
    const char *tak = nullptr;  // a check box's values, ticked and not
    const char *nie = nullptr;
    int tag = -1;  // a shadow colour's index into the colours
};

struct ParametrFiltru {
    const char *klucz = nullptr;
    int pole = 0;  // index into the page's fields
};

struct StronaFiltru {
    const char *podpis;  // the tab
    const char *filtr;
    const char *opis;
    QList<PoleFiltru> pola;
    QList<ParametrFiltru> parametry;
};

const QList<StronaFiltru> &stronyFiltrow();
// Every page's two size fields start at this.
inline constexpr const char *StartRozmiaru = "120";
// The shadow colours' starting texts by the colour button's Tag: Shadow, Glow, Dropshadow.
inline constexpr const char *KoloryStartowe[] = {"#000000", "YELLOW", "#000000"};
// The gradient shapes of the Alpha page, the second one chosen at start.
QStringList ksztaltyGradientu();

struct OpisFiltru {
    QString szerokosc;
    QString wysokosc;
    QString filtr;
    QList<QPair<QString, QString>> parametry;  // in the order written
};

// The division's start tag; its end tag is KoniecFiltru.
QString poczatekFiltru(const OpisFiltru &opis);
inline constexpr const char *KoniecFiltru = "</div>";
// The division around tresc.
QString znacznikFiltru(const OpisFiltru &opis, const QString &tresc);

// A page's filter with its starting values.
OpisFiltru opisStartowy(int strona);

}  // namespace authoring
