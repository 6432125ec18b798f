/*
 * Converts between QColor, the integer form with red in the lowest byte, and the "#RRGGBB" text.
 */
#include "authoring/palette/colour_value.h"

namespace authoring {

int wartoscKoloru(int czerwony, int zielony, int niebieski) { return niebieski * 65536 + zielony * 256 + czerwony; }

int wartoscKoloru(const QColor &kolor) { return wartoscKoloru(kolor.red(), kolor.green(), kolor.blue()); }

QColor kolorWartosci(int wartosc) { return QColor(wartosc & 0xFF, (wartosc >> 8) & 0xFF, (wartosc >> 16) & 0xFF); }

QString PobierzKolor(int wartosc)
{
    // Eight padded hex digits read 00BBGGRR: 255, pure red, is 000000FF, and its pairs taken from
    // the end give #FF0000.
    const QString bgr = QStringLiteral("%1").arg(uint(wartosc), 8, 16, QLatin1Char('0')).toUpper();
    return QLatin1Char('#') + bgr.mid(6, 2) + bgr.mid(4, 2) + bgr.mid(2, 2);
}

bool napisBialy(int wartosc) { return wartosc < 11575457; }

}  // namespace authoring
