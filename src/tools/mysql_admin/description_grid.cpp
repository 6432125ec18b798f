/*
 * Fills a table widget with text records and gives its columns one common width. The width is kept
 * as the header's default section size, so it carries over from one table shown to the next.
 */
#include "tools/mysql_admin/description_grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

namespace tools {

int wysokoscWiersza(const QWidget &siatka) { return std::max(kWysokoscWiersza, QFontMetrics(siatka.font()).height()); }

void przygotujSiatkeOpisu(QTableWidget &siatka)
{
    siatka.horizontalHeader()->hide();
    siatka.verticalHeader()->hide();
    siatka.verticalHeader()->setMinimumSectionSize(wysokoscWiersza(siatka));
    siatka.verticalHeader()->setDefaultSectionSize(wysokoscWiersza(siatka));
    siatka.horizontalHeader()->setMinimumSectionSize(kSzerokoscZnaku);
    siatka.horizontalHeader()->setDefaultSectionSize(kPoczatkowaSzerokosc);
    siatka.setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void pokazOpis(QTableWidget &siatka, const QList<QStringList> &wiersze, int pola)
{
    siatka.clearContents();
    // With no records the grid keeps its earlier shape and width, only emptied.
    if (wiersze.isEmpty())
        return;
    siatka.setRowCount(int(wiersze.size()));
    siatka.setColumnCount(pola);
    QHeaderView *naglowek = siatka.horizontalHeader();
    int szerokosc = naglowek->defaultSectionSize();
    for (int w = 0; w < wiersze.size(); ++w)
        for (int p = 0; p < pola; ++p) {
            // A record shorter than the column count gives empty cells for the rest.
            const QString tekst = wiersze[w].value(p);
            siatka.setItem(w, p, new QTableWidgetItem(tekst));
            // From a width of 64, a text of 8 characters changes nothing, while one of 10 makes it
            // 80.
            szerokosc = szerokoscKolumny(szerokosc, int(tekst.size()));
        }
    naglowek->setDefaultSectionSize(szerokosc);
    for (int p = 0; p < siatka.columnCount(); ++p)
        siatka.setColumnWidth(p, szerokosc);
}

}  // namespace tools
