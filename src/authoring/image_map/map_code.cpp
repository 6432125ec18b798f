/*
 * Turns drawn shapes and dialog values into HTML text and does the small calculations around it,
 * keeping no state between calls. kodObszaru makes one area tag, with its coordinates from
 * wspolrzedneObszaru; the caller gathers such tags in an OpisMapy, and kodMapy wraps them in a map
 * element.
 */
#include "authoring/image_map/map_code.h"

#include "authoring/picture_dialog/image_code.h"

#include <cstdlib>

namespace authoring {

namespace {

QString atrybutMapy(const char *nazwa, const QString &wartosc)
{
    return QLatin1Char(' ') + QLatin1String(nazwa) + QStringLiteral("=\"") + wartosc + QLatin1Char('"');
}

QString para(QPoint p) { return QString::number(p.x()) + QLatin1Char(',') + QString::number(p.y()); }

const char *nazwaKsztaltu(KsztaltObszaru rodzaj)
{
    switch (rodzaj) {
    case Kolo:
        return "circ";
    case Prostokat:
        return "rect";
    case Wielobok:
        return "poly";
    case BrakKsztaltu:
        break;
    }
    return "";
}

}  // namespace

// Drawing, the coords value and the dialog's R field share this function, so they agree on the
// radius. abs lets a drag go left: (50,40) to (30,90) gives |30 - 50| = 20.
int promienKola(QPoint srodek, QPoint koniec) { return std::abs(koniec.x() - srodek.x()); }

QString wspolrzedneObszaru(const KsztaltMapy &ksztalt)
{
    const QList<QPoint> &p = ksztalt.punkty;
    // No points give an empty value. A lone point still gives a full set of numbers: radius 0 for
    // a circle, the same corner twice for a rectangle.
    if (p.isEmpty())
        return {};
    switch (ksztalt.rodzaj) {
    case Kolo:
        return para(p.first()) + QLatin1Char(',') + QString::number(p.size() > 1 ? promienKola(p.first(), p.at(1)) : 0);
    case Prostokat:
        return para(p.first()) + QLatin1Char(',') + para(p.size() > 1 ? p.at(1) : p.first());
    case Wielobok: {
        QStringList pary;
        for (const QPoint &punkt : p)
            pary << para(punkt);
        return pary.join(QLatin1Char(','));
    }
    case BrakKsztaltu:
        break;
    }
    return {};
}

QString kodObszaru(const KsztaltMapy &ksztalt, const ParametryObszaru &parametry, const QString &sufiks)
{
    QString kod = QStringLiteral("<area") + atrybutMapy("shape", QLatin1String(nazwaKsztaltu(ksztalt.rodzaj)))
                  + atrybutMapy("coords", wspolrzedneObszaru(ksztalt)) + atrybutMapy("href", parametry.href);
    if (!parametry.target.isEmpty())
        kod += atrybutMapy("target", parametry.target);
    if (!parametry.accesskey.isEmpty())
        kod += atrybutMapy("accesskey", parametry.accesskey);
    if (!parametry.alt.isEmpty())
        kod += atrybutMapy("alt", parametry.alt);
    return kod + sufiks + QLatin1Char('>');
}

QString kodMapy(const OpisMapy &opis, const QString &sufiks)
{
    const QString nazwa = nazwaMapy(opis.nazwa);
    const QString koniec = QStringLiteral("\r\n");
    QString kod;
    if (opis.zRysunkiem)
        kod += QStringLiteral("<img") + atrybutMapy("src", opis.src) + atrybutMapy("border", QStringLiteral("0"))
               + atrybutMapy("width", QString::number(opis.rozmiar.width()))
               + atrybutMapy("height", QString::number(opis.rozmiar.height())) + atrybutMapy("alt", {})
               + atrybutMapy("usemap", nazwa) + sufiks + QLatin1Char('>') + koniec;
    // usemap takes the whole name while the map element drops its first character, so a nazwa of
    // "#nazwa" is matched here by "nazwa".
    kod += QStringLiteral("<map") + atrybutMapy("name", nazwa.mid(1)) + QLatin1Char('>') + koniec;
    for (const QString &obszar : opis.obszary)
        kod += obszar + koniec;
    return kod + QStringLiteral("</map>") + koniec;
}

bool nazwaZajeta(const QString &nazwa, const QStringList &nazwy) { return nazwy.contains(nazwa, Qt::CaseInsensitive); }

QString wolnaNazwaMapy(const QString &nazwa, const QStringList &nazwy)
{
    QString wynik = nazwa;
    // With "#nazwa" and "#nazwa1" taken, the first two passes make "#nazwa1" and "#nazwa2", and
    // the third check finds the latter free.
    for (int n = 1; n <= 100 && nazwaZajeta(wynik, nazwy); ++n)
        wynik = QStringLiteral("#nazwa") + QString::number(n);
    return wynik;
}

QSize rozmiarEdytoraMapy(QSize rysunek, QSize ekran)
{
    // Each side is settled on its own: on a 1920x1040 screen an 800x600 picture gives 820x660,
    // while one 3000 wide is held to 1900.
    const int szerokosc = rysunek.width() < ekran.width() - 20 ? rysunek.width() + 20 : ekran.width() - 20;
    const int wysokosc = rysunek.height() < ekran.height() - 20 ? rysunek.height() + 60 : ekran.height() - 20;
    return {szerokosc, wysokosc};
}

}  // namespace authoring
