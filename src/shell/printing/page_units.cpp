/*
 * Both conversions go through one factor per unit, millimetres being the base. The text functions
 * round for display and refuse what is no finite number.
 */
#include "shell/printing/page_units.h"

#include <cmath>

namespace shell::printing {

namespace {

double milimetrowNaJednostke(Jednostki j)
{
    switch (j) {
    case Jednostki::Cm:
        return 10.0;
    case Jednostki::Cale:
        return 25.4;
    case Jednostki::TysiaczneCala:
        return 0.0254;
    case Jednostki::Mm:
        break;
    }
    // Mm and a value outside the enum both end here, with factor 1.
    return 1.0;
}

}  // namespace

double zMilimetrow(double mm, Jednostki jednostki) { return mm / milimetrowNaJednostke(jednostki); }

double naMilimetry(double wartosc, Jednostki jednostki) { return wartosc * milimetrowNaJednostke(jednostki); }

QString tekstLiczby(double wartosc, const QLocale &locale)
{
    QLocale bezGrup = locale;
    bezGrup.setNumberOptions(QLocale::OmitGroupSeparator);
    // 25 mm in inches is 0.98425..., shown as 0.9843.
    const double zaokraglona = std::round(wartosc * 10000.0) / 10000.0;
    return bezGrup.toString(zaokraglona, 'g', 12);
}

std::optional<double> czytajLiczbe(const QString &tekst, const QLocale &locale)
{
    bool ok = false;
    const double wartosc = locale.toDouble(tekst.trimmed(), &ok);
    if (!ok || !std::isfinite(wartosc))
        return std::nullopt;
    return wartosc;
}

}  // namespace shell::printing
