/*
 * Serves the report's rows to a table view as three columns of text. New rows replace the old ones
 * inside a model reset, which makes the view drop its old indexes, and `rowCount` and `data` must
 * agree on the extra empty row.
 */
#include "tools/page_analyser/report_table.h"

namespace tools {

void TabelaRaportu::ustawNaglowek(const QStringList &naglowek)
{
    m_naglowek = naglowek;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void TabelaRaportu::ustawWiersze(std::vector<WierszAnalizy> wiersze)
{
    beginResetModel();
    m_wiersze = std::move(wiersze);
    endResetModel();
}

int TabelaRaportu::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_wiersze.size()) + 1;
}

int TabelaRaportu::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 3; }

QVariant TabelaRaportu::data(const QModelIndex &index, int role) const
{
    // With 5 stored rows, row 5 is the empty one and stops here, before the vector is read.
    if (role != Qt::DisplayRole || !index.isValid() || size_t(index.row()) >= m_wiersze.size())
        return {};
    const WierszAnalizy &w = m_wiersze[size_t(index.row())];
    switch (index.column()) {
    case 0:
        return w.nazwa;
    case 1:
        return w.rozmiar;
    case 2:
        return w.stan;
    default:
        return {};
    }
}

QVariant TabelaRaportu::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return m_naglowek.value(section);
}

}  // namespace tools
