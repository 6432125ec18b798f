// The rows of the page analyser's grid `Tabela`: a fixed header row of three texts, the
// report's rows, and one empty row below the last.
#pragma once

#include "tools/page_analyser/page_report.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace tools {

class TabelaRaportu : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TabelaRaportu(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    void ustawNaglowek(const QStringList &naglowek);
    void ustawWiersze(std::vector<WierszAnalizy> wiersze);
    const std::vector<WierszAnalizy> &wiersze() const { return m_wiersze; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_naglowek;
    std::vector<WierszAnalizy> m_wiersze;
};

}  // namespace tools
