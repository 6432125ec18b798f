// The toolbar layout file "Data\paski.dat": 8-bit text, one record of 11 lines a toolbar,
// booleans as TRUE and FALSE, numbers in decimal.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace shell {

struct RekordPaska {
    QByteArray nazwa;  // the toolbar's component name
    bool przerwa = false;  // its band starts a new row
    bool plywajacy = false;
    int miejsce = 1;  // dock site: 1 top, 2 bottom, 0 floating, else the parent's Tag
    int szerokoscPasma = 1000;
    int wysokoscPasma = 24;  // written, not used when reading
    int wysokosc = 0;
    int szerokosc = 0;
    int gora = 0;  // of the floating window on the screen, else of the toolbar in its parent
    int lewo = 0;
    bool widoczny = false;
    bool operator==(const RekordPaska &) const = default;
};

constexpr int LinieRekordu = 11;

// The record's 11 lines.
QList<QByteArray> liniePaska(const RekordPaska &rekord);

struct OdczytPaskow {
    QList<RekordPaska> rekordy;  // the records read before any error
    QString blad;  // empty when every record was read
};

// The records of a file's lines. A line that is no number or boolean, or a record cut short,
// ends the reading with an error; the records before it stand.
OdczytPaskow czytajPaski(const QList<QByteArray> &linie);

// Whole records to lines, in order.
QList<QByteArray> liniePaskow(const QList<RekordPaska> &rekordy);

}  // namespace shell
