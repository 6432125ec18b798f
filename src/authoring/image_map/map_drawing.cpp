/*
 * Paints image-map shapes straight into the caller's image. Both public drawing functions go
 * through rysuj and differ only in the brush, so an outline and its finished shape cover the same
 * place.
 */
#include "authoring/image_map/map_drawing.h"

#include <QPainter>
#include <QPolygon>

namespace authoring {

namespace {

// A null image or a shape without points is left alone, since a painter cannot open on a null
// image and first() needs an element.
void rysuj(QImage &obraz, const KsztaltMapy &ksztalt, const QBrush &pedzel)
{
    if (obraz.isNull() || ksztalt.punkty.isEmpty())
        return;
    QPainter p(&obraz);
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(pedzel);
    const QPoint poczatek = ksztalt.punkty.first();
    const QPoint koniec = ksztalt.punkty.size() > 1 ? ksztalt.punkty.at(1) : poczatek;
    switch (ksztalt.rodzaj) {
    case Kolo: {
        const int r = promienKola(poczatek, koniec);
        p.drawEllipse(poczatek, r, r);
        break;
    }
    case Prostokat:
        // A drag may run up or left; normalized() swaps the corners so that width and height are
        // not negative.
        p.drawRect(QRect(poczatek, koniec).normalized());
        break;
    case Wielobok:
        p.drawPolygon(QPolygon(ksztalt.punkty));
        break;
    case BrakKsztaltu:
        break;
    }
}

}  // namespace

void obrysujKsztalt(QImage &obraz, const KsztaltMapy &ksztalt) { rysuj(obraz, ksztalt, Qt::NoBrush); }

void zakreskujKsztalt(QImage &obraz, const KsztaltMapy &ksztalt, const QColor &kreskowanie)
{
    rysuj(obraz, ksztalt, QBrush(kreskowanie, Qt::DiagCrossPattern));
}

QColor kolorObszaru(KsztaltObszaru rodzaj)
{
    switch (rodzaj) {
    case Kolo:
        return Qt::red;
    case Prostokat:
        return Qt::blue;
    case Wielobok:
        return Qt::yellow;
    case BrakKsztaltu:
        break;
    }
    return Qt::white;
}

}  // namespace authoring
