/*
 * Draws the picture at the widget's origin and sends mouse events on as signals.
 */
#include "authoring/image_map/map_canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace authoring {

PoleRysunku::PoleRysunku(QWidget *parent) : QWidget(parent)
{
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    // Qt then skips erasing the background, so paintEvent must cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PoleRysunku::pokaz(const QImage &obraz)
{
    m_obraz = obraz;
    // Equal sizes make widget coordinates picture coordinates.
    setFixedSize(obraz.size());
    update();
}

void PoleRysunku::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.drawImage(0, 0, m_obraz);
}

void PoleRysunku::mousePressEvent(QMouseEvent *event) { emit nacisniety(event->button(), event->position().toPoint()); }

void PoleRysunku::mouseMoveEvent(QMouseEvent *event) { emit przesuniety(event->position().toPoint()); }

void PoleRysunku::mouseReleaseEvent(QMouseEvent *event)
{
    emit zwolniony(event->button(), event->position().toPoint());
}

}  // namespace authoring
