/*
 * Paints the whole picture in code, back to front, into an image of the requested size. Nearly
 * every position is a fraction of the width or height, so the layout stretches with the size.
 * Later strokes cover earlier ones, which is why the gradient comes first and the lettering last.
 */
#include "tools/about/program_picture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tools {

QImage obrazProgramu(const QSize &rozmiar, const QString &podpis)
{
    QImage obraz(rozmiar, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = rozmiar.width();
    const qreal h = rozmiar.height();
    QLinearGradient tlo(0, 0, w, h);
    tlo.setColorAt(0, QColor(0x0b, 0x2a, 0x55));
    tlo.setColorAt(1, QColor(0x1f, 0x6f, 0xb5));
    p.fillRect(obraz.rect(), tlo);

    // Thin rising lines, like lines of text in an editor.
    p.setPen(QPen(QColor(255, 255, 255, 28), 1));
    // The rows go from 0.15 to 0.93 of the height; i % 5 varies their length from 0.07 to 0.17 of
    // the width.
    for (int i = 0; i < 14; ++i) {
        const qreal y = h * (0.15 + 0.06 * i);
        p.drawLine(QPointF(w * 0.55, y), QPointF(w * (0.62 + 0.025 * (i % 5)), y));
    }

    // The mark: a "V" of two strokes over a circle.
    const qreal s = qMin(w, h) * 0.5;
    const QPointF srodek(w * 0.25, h * 0.45);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(srodek, s * 0.55, s * 0.55);
    QPainterPath v;
    v.moveTo(srodek + QPointF(-s * 0.38, -s * 0.3));
    v.lineTo(srodek + QPointF(0, s * 0.36));
    v.lineTo(srodek + QPointF(s * 0.38, -s * 0.3));
    p.setPen(QPen(QColor(0xff, 0xc8, 0x3d), s * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(v);

    QFont nazwa(QStringLiteral("Liberation Sans"));
    nazwa.setBold(true);
    // The lower bound keeps the name's font at 10 pixels or more in a small picture; a height of
    // 220 gives 44.
    nazwa.setPixelSize(qMax(10, int(h * 0.2)));
    p.setFont(nazwa);
    p.setPen(Qt::white);
    const QRectF napis(w * 0.47, h * 0.22, w * 0.5, h * 0.3);
    p.drawText(napis, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Vornik"));
    QFont maly = nazwa;
    maly.setBold(false);
    maly.setPixelSize(qMax(8, int(h * 0.07)));
    p.setFont(maly);
    p.setPen(QColor(0xdd, 0xe8, 0xf5));
    p.drawText(QRectF(w * 0.47, h * 0.52, w * 0.5, h * 0.2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, podpis);
    p.setPen(QPen(QColor(0xff, 0xc8, 0x3d), 2));
    p.drawLine(QPointF(w * 0.47, h * 0.52), QPointF(w * 0.93, h * 0.52));
    return obraz;
}

}  // namespace tools
