// The application's hint window: a balloon with an arrow mark at its left that takes over the
// tool tips of widgets that have one (QWhatsThis and views' own item tips stay as they are).
#pragma once

#include <QColor>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace shell {

class HintWindow : public QWidget {
    Q_OBJECT
public:
    // A child of owner (a top-level window of its own), watching the application's events.
    explicit HintWindow(QWidget *owner);
    ~HintWindow() override;

    void ustawKolory(const QColor &strzalka, const QColor &tloStrzalki, const QColor &ramka, const QColor &tlo);
    QColor kolorStrzalki() const { return m_strzalka; }
    QColor tloStrzalki() const { return m_tloStrzalki; }
    QColor kolorRamki() const { return m_ramka; }
    QColor tlo() const { return m_tlo; }

    // Shows text near the global point for the widget under the pointer; empty text hides.
    void pokaz(const QPoint &globalny, const QString &text, QWidget *nad);
    void ukryj();
    QString tekst() const { return m_tekst; }

    // The area of the arrow mark, in the window's coordinates.
    QRect obszarStrzalki() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect obszarTekstu() const;

    QString m_tekst;
    QPointer<QWidget> m_nad;
    QTimer m_czas;
    QColor m_strzalka = Qt::black;
    QColor m_tloStrzalki = QColor(255, 128, 0);
    QColor m_ramka = Qt::black;
    QColor m_tlo = Qt::white;
};

// The hint window of a main window, made at the first call.
HintWindow &oknoHintow(QWidget &window);

}  // namespace shell
