/*
 * Draws colour cells in rows of 16 and turns mouse events into signals that carry a cell index.
 * komorkaW maps a point to a cell, and wskaz announces a change of the cell under the pointer. A
 * press remembers its cell, and the release reports that same cell wherever the pointer is by
 * then.
 */
#include "authoring/palette/palette_grid.h"

#include "authoring/palette/colour_value.h"

#include <QMouseEvent>
#include <QPainter>

namespace authoring {

// Without tracking, Qt sends move events only while a button is held, and hovering would go
// unnoticed.
SiatkaPalety::SiatkaPalety(QWidget *parent) : QWidget(parent) { setMouseTracking(true); }

void SiatkaPalety::ustawKolory(const std::vector<int> &kolory)
{
    m_kolory.assign(kolory.begin(), kolory.begin() + std::min<size_t>(kolory.size(), Kolumny * Kolumny));
    // The old indices may lie outside the new colours. They are dropped without a signal, so a
    // release after the change reports nothing.
    m_pod = -1;
    m_wcisnieta = -1;
    unsetCursor();
    update();
}

QRect SiatkaPalety::prostokat(int komorka)
{
    return {(komorka % Kolumny) * Krok + Margines, (komorka / Kolumny) * Krok + Margines, Bok, Bok};
}

int SiatkaPalety::komorkaW(const QPoint &punkt) const
{
    // Tested before dividing, because integer division rounds towards zero: x = 0 would give (0 -
    // 4) / 15 = 0, the first column.
    if (punkt.x() < Margines || punkt.y() < Margines)
        return -1;
    const int kolumna = (punkt.x() - Margines) / Krok;
    const int wiersz = (punkt.y() - Margines) / Krok;
    if (kolumna >= Kolumny || wiersz >= Kolumny)
        return -1;
    const int komorka = wiersz * Kolumny + kolumna;
    // The step is one pixel wider than a cell: x = 18 gives column 0 but lies outside its 4 to 17,
    // so the result is -1.
    return komorka < ileKomorek() && prostokat(komorka).contains(punkt) ? komorka : -1;
}

// An empty grid counts as one row: 0 to 16 colours give 4, and 17 give 19.
int SiatkaPalety::gornaKrawedzOstatniegoWiersza() const { return prostokat(std::max(ileKomorek() - 1, 0)).top(); }

void SiatkaPalety::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    for (int i = 0; i < ileKomorek(); ++i) {
        p.setPen(i == m_wcisnieta ? Qt::red : Qt::black);
        p.setBrush(kolorWartosci(m_kolory[size_t(i)]));
        p.drawRect(prostokat(i).adjusted(0, 0, -1, -1));
    }
}

void SiatkaPalety::wskaz(int komorka)
{
    if (komorka == m_pod)
        return;
    m_pod = komorka;
    if (komorka >= 0)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    emit nadKomorka(komorka);
}

void SiatkaPalety::mouseMoveEvent(QMouseEvent *event) { wskaz(komorkaW(event->position().toPoint())); }

void SiatkaPalety::leaveEvent(QEvent *) { wskaz(-1); }

void SiatkaPalety::mousePressEvent(QMouseEvent *event)
{
    const int komorka = komorkaW(event->position().toPoint());
    wskaz(komorka);
    if (event->button() != Qt::LeftButton || komorka < 0)
        return;
    m_wcisnieta = komorka;
    update(prostokat(komorka));
    emit wcisnietoKomorke(komorka);
}

void SiatkaPalety::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_wcisnieta < 0)
        return;
    const int byla = m_wcisnieta;
    m_wcisnieta = -1;
    update(prostokat(byla));
    // The hover is updated before the release is signalled, because TPaleta picks the colour of
    // the last hover signal, not the cell passed with the release.
    wskaz(komorkaW(event->position().toPoint()));
    emit zwolnionoKomorke(byla);
}

}  // namespace authoring
