// The image map's text work: the area tags of the drawn shapes, the map element (with the
// picture's img tag before it on request), the default map name and the editor's size.
#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

namespace authoring {

// The drawing tools, as the editor's Narzedzie and Tryb hold them.
enum KsztaltObszaru : int { BrakKsztaltu = 0, Kolo = 1, Prostokat = 2, Wielobok = 3 };

// A drawn shape: a circle's centre and the point its radius reaches, a rectangle's start and
// end corners as drawn, or a polygon's points in order.
struct KsztaltMapy {
    KsztaltObszaru rodzaj = BrakKsztaltu;
    QList<QPoint> punkty;
};

// What the area's parameters dialog gave.
struct ParametryObszaru {
    QString href, target, accesskey, alt;
};

// A circle's radius: the horizontal distance alone.
int promienKola(QPoint srodek, QPoint koniec);

// The coords value: "x,y,r", "x1,y1,x2,y2" or every point's "x,y" joined by commas.
QString wspolrzedneObszaru(const KsztaltMapy &ksztalt);

// "<area" with shape, coords and href (always), then target, accesskey and alt when given,
// closed by the suffix and ">"; before the tag case.
QString kodObszaru(const KsztaltMapy &ksztalt, const ParametryObszaru &parametry, const QString &sufiks);

struct OpisMapy {
    QString nazwa;  // with or without "#"
    QStringList obszary;  // the area tags in the order drawn
    bool zRysunkiem = false;  // the img tag first
    QString src;  // the picture's link path
    QSize rozmiar;  // the picture's size; an empty size without a picture
};

// The map text with CR LF after every line; before the tag case.
QString kodMapy(const OpisMapy &opis, const QString &sufiks);

// True when the name equals one of the names, without regard to case.
bool nazwaZajeta(const QString &nazwa, const QStringList &nazwy);

// The name while it is not taken, else the first of "#nazwa1" to "#nazwa100" that is free
// ("#nazwa100" when none is).
QString wolnaNazwaMapy(const QString &nazwa, const QStringList &nazwy);

// The editor's size for a picture on a screen: 20 wider and 60 higher than the picture while
// that leaves 20 of the screen, the screen less 20 otherwise.
QSize rozmiarEdytoraMapy(QSize rysunek, QSize ekran);

}  // namespace authoring
