/*
 * Converts a header or footer between one flat list of items and three boxes of lines, one for
 * each alignment. Rebuilding from the boxes numbers the lines afresh, so gaps or shared line
 * numbers within an alignment do not survive the round trip.
 */
#include "shell/printing/header_footer.h"

namespace shell::printing {

QFont czcionkaNaglowka()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    return font;
}

QList<LiniaPola> liniePola(const NaglowekStopka &model, Wyrownanie wyrownanie)
{
    QList<LiniaPola> linie;
    for (const PozycjaNaglowka &p : model.pozycje)
        if (p.wyrownanie == wyrownanie)
            linie << LiniaPola{p.tekst, p.czcionka};
    return linie;
}

QList<PozycjaNaglowka> pozycjeZPol(const QList<LiniaPola> &lewe, const QList<LiniaPola> &srodkowe,
                                   const QList<LiniaPola> &prawe)
{
    QList<PozycjaNaglowka> pozycje;
    const std::pair<const QList<LiniaPola> *, Wyrownanie> pola[] = {
        {&lewe, Wyrownanie::Lewo}, {&srodkowe, Wyrownanie::Srodek}, {&prawe, Wyrownanie::Prawo}};
    for (const auto &[linie, wyrownanie] : pola)
        for (qsizetype i = 0; i < linie->size(); ++i)
            pozycje << PozycjaNaglowka{linie->at(i).tekst, linie->at(i).czcionka, int(i) + 1, wyrownanie};
    return pozycje;
}

int liniiNaglowka(const NaglowekStopka &model)
{
    int linii = 0;
    for (const PozycjaNaglowka &p : model.pozycje)
        linii = std::max(linii, p.linia);
    return linii;
}

}  // namespace shell::printing
