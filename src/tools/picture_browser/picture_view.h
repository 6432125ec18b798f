// The picture browser's picture ("Rysunek"): drawn at the top left or centred, shown at its
// size, shrunk to fit when larger than the area, or scaled to fit either way; always keeping
// its proportions.
#pragma once

#include <QImage>
#include <QWidget>

namespace tools {

class ObrazRysunku : public QWidget {
    Q_OBJECT
public:
    explicit ObrazRysunku(QWidget *parent = nullptr);

    const QImage &obraz() const { return m_obraz; }
    void ustawObraz(const QImage &obraz);
    void ustawSrodek(bool srodek);  // Center
    void ustawSkalowanie(bool skaluj);  // Stretch
    bool srodek() const { return m_srodek; }
    bool skalowanie() const { return m_skaluj; }

    // Where the picture is drawn in an area of that size.
    QRect miejsceRysunku(QSize obszar) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_obraz;
    bool m_srodek = true;
    bool m_skaluj = false;
};

}  // namespace tools
