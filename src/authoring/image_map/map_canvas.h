// The image-map editor's picture: shown at 1:1, its mouse presses, moves and releases passed
// on in picture coordinates.
#pragma once

#include <QImage>
#include <QWidget>

class QMouseEvent;

namespace authoring {

class PoleRysunku : public QWidget {
    Q_OBJECT
public:
    explicit PoleRysunku(QWidget *parent = nullptr);

    // The picture shown; the widget takes its size.
    void pokaz(const QImage &obraz);
    const QImage &obraz() const { return m_obraz; }

signals:
    void nacisniety(Qt::MouseButton przycisk, QPoint miejsce);
    void przesuniety(QPoint miejsce);
    void zwolniony(Qt::MouseButton przycisk, QPoint miejsce);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_obraz;
};

}  // namespace authoring
