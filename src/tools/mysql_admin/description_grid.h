// The table description grid `Tablica2`: one row a record, one column a field, and one width
// for every column that only ever grows, to 8 pixels a character of the longest text shown.
#pragma once

#include <QList>
#include <QStringList>

class QTableWidget;
class QWidget;

namespace tools {

constexpr int kSzerokoscZnaku = 8;
constexpr int kWysokoscWiersza = 16;
constexpr int kPoczatkowaSzerokosc = 64;

// The rows' height: kWysokoscWiersza, or a line of the grid's font when that is higher.
int wysokoscWiersza(const QWidget &siatka);

// The default column width after a text of `dlugosc` characters was shown.
inline int szerokoscKolumny(int szerokosc, int dlugosc)
{
    return dlugosc > szerokosc / kSzerokoscZnaku ? kSzerokoscZnaku * dlugosc : szerokosc;
}

// A grid without headers, rows 16 high, columns 64 wide at first.
void przygotujSiatkeOpisu(QTableWidget &siatka);
// Empties every cell; with rows, the grid takes their shape and texts, and every column the
// grown default width.
void pokazOpis(QTableWidget &siatka, const QList<QStringList> &wiersze, int pola);

}  // namespace tools
