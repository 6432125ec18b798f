/*
 * Scrolls a list of text lines up a coloured panel. The 40 ms timer calls krok(), which moves one
 * shared offset and asks for a repaint, and paintEvent() works out each line's place from that
 * offset. Stopping the timer keeps the offset, so a later start goes on from the same place.
 */
#include "tools/about/credits_scroller.h"

#include "shell/forms/form_builder.h"

#include <QPainter>
#include <QTimer>

namespace tools {

TPrzewijanie::TPrzewijanie(QWidget *parent) : QWidget(parent)
{
    m_krok = shell::Formularz(this).zegar("", kKrokMs);
    connect(m_krok, &QTimer::timeout, this, &TPrzewijanie::krok);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x0b, 0x2a, 0x55));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
}

void TPrzewijanie::ustawLinie(const QStringList &linie)
{
    m_linie = linie;
    m_przesuniecie = 0;
    update();
}

void TPrzewijanie::start() { m_krok->start(); }

void TPrzewijanie::stop() { m_krok->stop(); }

bool TPrzewijanie::dziala() const { return m_krok->isActive(); }

int TPrzewijanie::wysokoscTekstu() const { return int(m_linie.size()) * fontMetrics().lineSpacing(); }

// With a height of 220 and 10 lines of 15 pixels, the offset runs from 0 to 370 and the next step
// returns it to 0.
void TPrzewijanie::krok()
{
    // From below the bottom edge until the last line has left the top one.
    if (++m_przesuniecie > height() + wysokoscTekstu())
        m_przesuniecie = 0;
    update();
}

void TPrzewijanie::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const int linia = fontMetrics().lineSpacing();
    int y = height() - m_przesuniecie;
    for (const QString &tekst : m_linie) {
        // Lines wholly outside the widget are skipped, but y still advances for them.
        if (y + linia >= 0 && y <= height()) {
            QFont f = font();
            f.setBold(tekst.startsWith(u'*'));
            p.setFont(f);
            p.drawText(QRect(4, y, width() - 8, linia), Qt::AlignHCenter | Qt::AlignVCenter,
                       tekst.startsWith(u'*') ? tekst.mid(1).trimmed() : tekst);
        }
        y += linia;
    }
}

}  // namespace tools
