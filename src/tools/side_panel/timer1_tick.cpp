/*
 * Holds the timer's arithmetic apart from its widgets. The functions keep no state; the tick count
 * belongs to the caller, and krokTimera1 advances it in place.
 */
#include "tools/side_panel/timer1_tick.h"

#include <QStringList>

namespace tools {

QString czasPracy(int sekundy)
{
    sekundy = qMax(0, sekundy);
    const int godziny = sekundy / 3600;
    const int minuty = sekundy % 3600 / 60;
    const int reszta = sekundy % 60;
    if (godziny > 0)
        return QStringLiteral("%1:%2:%3").arg(godziny).arg(minuty).arg(reszta);
    return QStringLiteral("%1:%2").arg(sekundy / 60).arg(reszta);
}

TempoPisania tempoPisania(int znaki, int sekundy)
{
    if (sekundy <= 0)
        return {QStringLiteral("--"), QStringLiteral("--")};
    const double naSekunde = double(znaki) / sekundy;
    return {QString::asprintf("%.2f", naSekunde * 60.0), QString::asprintf("%.2f", naSekunde)};
}

// Without a disk time nothing counts as changed; without a kept time an existing disk time does.
bool zmienionyNaDysku(const QDateTime &naDysku, const QDateTime &zapamietany)
{
    return naDysku.isValid() && (!zapamietany.isValid() || naDysku > zapamietany);
}

KrokTimera1 krokTimera1(int &tykniecia)
{
    ++tykniecia;
    KrokTimera1 krok;
    krok.koniecWstrzymania = tykniecia == kPierwszaAnaliza;
    // Analyses fall on ticks 10, 30, 60, 90 and so on.
    krok.analiza = krok.koniecWstrzymania || tykniecia % kOkresAnalizy == 0;
    return krok;
}

}  // namespace tools
