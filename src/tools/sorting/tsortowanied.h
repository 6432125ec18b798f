// "Sortowanie": the single modeless window that sorts the lines of the document it was opened
// for, ascending (Tag 0) or descending (Tag 1), asks whether to put them in and closes itself.
// It sorts on the main thread and serves pending events at its progress steps.
#pragma once

#include "tools/sorting/line_sort.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class QLabel;
class QTimer;
class TSynEdit;
struct TEdytor;

namespace tools {

// What the window takes from the main window.
struct KontekstSortowania {
    TEdytor *dokument = nullptr;  // the lines are read from it and go back into it only
    std::function<QString(int)> komunikat;  // a message slot's text
};

}  // namespace tools

class TSortowanieD : public QDialog {
    Q_OBJECT
public:
    explicit TSortowanieD(const tools::KontekstSortowania &kontekst, QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;  // "Sortowanie danych..."
    QTimer *Timer1 = nullptr;  // every 100 ms; its Tag counts the ticks

    std::vector<tools::LiniaSortowania> Linie;  // the lines being sorted
    int Ostatni = -1;  // the index of the last line
    bool Gotowe = false;  // the sort has ended: closing asks nothing
    bool Przerwij = false;  // the user asked to stop

    bool trwa() const { return m_trwa; }

    void Timer1Timer();
    void SortLinesAscending() { sortuj(false); }
    void SortLinesDescending() { sortuj(true); }
    void FormShow();
    // May the window close now; asks while a sort has not ended.
    bool FormCloseQuery();
    void reject() override { close(); }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void sortuj(bool malejaco);
    // The sorted text into the document it came from, as one undo step; false (and said)
    // when it was closed, made read-only or changed since they were read.
    bool wstaw(const QByteArray &nowy, quint64 zmiany);
    QString komunikat(int slot) const;
    TSynEdit *edytor() const;

    tools::KontekstSortowania m_kontekst;
    QPointer<TSynEdit> m_edytor;
    bool m_trwa = false;
};
