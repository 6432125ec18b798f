// A header or a footer of the printed pages: items of text, each with its font, line (from 1)
// and alignment; frame types; line and shade colours; the mirror position.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

namespace shell::printing {

enum class Wyrownanie { Lewo, Srodek, Prawo };

struct PozycjaNaglowka {
    QString tekst;
    QFont czcionka;
    int linia = 1;
    Wyrownanie wyrownanie = Wyrownanie::Lewo;
    bool operator==(const PozycjaNaglowka &) const = default;
};

// The header and footer default font: Arial, 10 points, black.
QFont czcionkaNaglowka();

struct NaglowekStopka {
    QList<PozycjaNaglowka> pozycje;
    QFont domyslna = czcionkaNaglowka();
    bool ramkaLinia = false;
    bool ramkaProstokat = false;
    bool ramkaCien = false;
    QColor kolorLinii = Qt::black;
    QColor kolorCienia = Qt::lightGray;
    bool lustrzana = false;  // left and right change places on even pages
    bool operator==(const NaglowekStopka &) const = default;
};

// One line of a page setup box.
struct LiniaPola {
    QString tekst;
    QFont czcionka;
    bool operator==(const LiniaPola &) const = default;
};

// The lines of the box for one alignment: the items in order, each as a new line.
QList<LiniaPola> liniePola(const NaglowekStopka &model, Wyrownanie wyrownanie);
// The items rebuilt from the three boxes: line i of each box is an item of line number i.
QList<PozycjaNaglowka> pozycjeZPol(const QList<LiniaPola> &lewe, const QList<LiniaPola> &srodkowe,
                                   const QList<LiniaPola> &prawe);

// How many lines the items take (the highest line number), 0 with none.
int liniiNaglowka(const NaglowekStopka &model);

}  // namespace shell::printing
