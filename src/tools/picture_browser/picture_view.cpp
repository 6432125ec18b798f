/*
 * Keeps one image and two display options; each setter asks for a repaint, and paintEvent draws
 * the image into the rectangle that miejsceRysunku works out for the current widget size.
 */
#include "tools/picture_browser/picture_view.h"

#include <QPainter>

namespace tools {

ObrazRysunku::ObrazRysunku(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(16, 16);
}

void ObrazRysunku::ustawObraz(const QImage &obraz)
{
    m_obraz = obraz;
    update();
}

void ObrazRysunku::ustawSrodek(bool srodek)
{
    m_srodek = srodek;
    update();
}

void ObrazRysunku::ustawSkalowanie(bool skaluj)
{
    m_skaluj = skaluj;
    update();
}

QRect ObrazRysunku::miejsceRysunku(QSize obszar) const
{
    if (m_obraz.isNull() || obszar.isEmpty())
        return {};
    QSize rozmiar = m_obraz.size();
    // A 600 by 300 picture in a 300 by 200 area becomes 300 by 150, and centring then puts it at
    // (0, 25).
    if (m_skaluj || rozmiar.width() > obszar.width() || rozmiar.height() > obszar.height())
        rozmiar.scale(obszar, Qt::KeepAspectRatio);
    QPoint poczatek(0, 0);
    if (m_srodek)
        poczatek = QPoint((obszar.width() - rozmiar.width()) / 2, (obszar.height() - rozmiar.height()) / 2);
    return {poczatek, rozmiar};
}

void ObrazRysunku::paintEvent(QPaintEvent *)
{
    const QRect cel = miejsceRysunku(size());
    if (cel.isEmpty())
        return;
    QPainter malarz(this);
    // Smoothing is used only when the size changes, so a picture at its own size is drawn pixel
    // for pixel.
    malarz.setRenderHint(QPainter::SmoothPixmapTransform, cel.size() != m_obraz.size());
    malarz.drawImage(cel, m_obraz);
}

}  // namespace tools
