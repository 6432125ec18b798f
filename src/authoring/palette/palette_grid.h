// The palette's 16 x 16 cells, painted by one widget: cell "SH" + column + "x" + row is 14 x 14
// pixels at (column x 15 + 4, row x 15 + 4) with a black pen, red while pressed.
#pragma once

#include <QWidget>
#include <vector>

namespace authoring {

class SiatkaPalety : public QWidget {
    Q_OBJECT
public:
    static constexpr int Kolumny = 16;
    static constexpr int Bok = 14;  // a cell's side
    static constexpr int Krok = 15;  // from one cell to the next
    static constexpr int Margines = 4;

    explicit SiatkaPalety(QWidget *parent = nullptr);

    // The cells to show, in the integer form, at most 256.
    void ustawKolory(const std::vector<int> &kolory);
    int ileKomorek() const { return int(m_kolory.size()); }
    int kolor(int komorka) const { return m_kolory[size_t(komorka)]; }
    // The cell under a point, or -1.
    int komorkaW(const QPoint &punkt) const;
    static QRect prostokat(int komorka);
    // The top of the last row that shows a cell.
    int gornaKrawedzOstatniegoWiersza() const;
    int wcisnieta() const { return m_wcisnieta; }

signals:
    void nadKomorka(int komorka);  // -1: the pointer left the cells
    void wcisnietoKomorke(int komorka);
    void zwolnionoKomorke(int komorka);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void wskaz(int komorka);
    std::vector<int> m_kolory;
    int m_pod = -1;  // under the pointer
    int m_wcisnieta = -1;
};

}  // namespace authoring
