/*
 * Turns each colour into a relative luminance, the weighted sum of its linearised sRGB channels,
 * and compares two colours by the ratio of those luminances.
 */
#include "platform/widgets/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

double kanal(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double luminancja(const QColor &c)
{
    return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
}

}  // namespace

double kontrast(const QColor &a, const QColor &b)
{
    const double la = luminancja(a);
    const double lb = luminancja(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor najbardziejKontrastowy(const QColor &colour, std::initializer_list<QColor> kandydaci)
{
    QColor wynik;
    // A ratio is at least 1, so the first candidate replaces this 0. On a tie the earlier
    // candidate stays, and an empty list returns an invalid QColor.
    double najlepszy = 0;
    for (const QColor &k : kandydaci) {
        const double r = kontrast(colour, k);
        if (r > najlepszy) {
            najlepszy = r;
            wynik = k;
        }
    }
    return wynik;
}

}  // namespace platform
