/*
 * Converts between the toolbars' live state and the order of records in the layout file. Saving
 * puts docked bands first and the remaining toolbars after them; restoring gives each known record
 * a site, a band number and possibly a width. Nothing here touches a widget, so the caller
 * supplies the state and carries out the plan.
 */
#include "shell/toolbars/layout_plan.h"

#include "shell/toolbars/toolbar_table.h"

#include <QSet>

namespace shell {

QList<RekordPaska> rekordyDoZapisu(const QList<Pasmo> &gorny, const QList<Pasmo> &dol,
                                   const QMap<QByteArray, RekordPaska> &stany)
{
    QList<RekordPaska> wynik;
    QSet<QByteArray> zapisane;
    for (const QList<Pasmo> *miejsce : {&gorny, &dol}) {
        for (const Pasmo &pasmo : *miejsce) {
            const auto stan = stany.constFind(pasmo.nazwa);
            // A band without a state is skipped, and a name already written is not written twice.
            if (stan == stany.constEnd() || zapisane.contains(pasmo.nazwa))
                continue;
            RekordPaska r = *stan;
            r.przerwa = pasmo.przerwa;
            r.szerokoscPasma = pasmo.szerokosc;
            r.wysokoscPasma = pasmo.wysokosc;
            wynik << r;
            zapisane << pasmo.nazwa;
        }
    }
    for (const char *nazwa : kKolejnoscReszty) {
        const auto stan = stany.constFind(QByteArray(nazwa));
        if (stan == stany.constEnd() || zapisane.contains(nazwa))
            continue;
        RekordPaska r = *stan;
        r.przerwa = false;
        r.szerokoscPasma = 1000;
        r.wysokoscPasma = 24;
        wynik << r;
    }
    return wynik;
}

int miejsceDokowania(int miejsce) { return qBound(KontenerGorny, miejsce, KontenerDol); }

QList<Umieszczenie> planUkladu(const QList<RekordPaska> &rekordy)
{
    QList<Umieszczenie> plan;
    int ostatnie = -1;  // the remembered dock site: none yet
    int licznik = 0;
    for (const RekordPaska &r : rekordy) {
        // Unknown names drop out before the counter, so they do not shift the bands of later
        // records.
        if (!pasekNarzedzi(r.nazwa.constData()))
            continue;
        Umieszczenie u;
        u.rekord = r;
        if (!r.plywajacy) {
            u.miejsce = miejsceDokowania(r.miejsce);
            // Sites 1, 1, 2, 1 give bands 0, 1, 0, 0. A floating record in between leaves the run
            // unbroken, as it does not touch ostatnie.
            if (u.miejsce == ostatnie) {
                ++licznik;
            } else {
                licznik = 0;
                ostatnie = u.miejsce;
            }
            u.pasmo = licznik;
            if (licznik < MaksSzerokosciPasm)
                u.szerokoscPasma = r.szerokoscPasma;
        }
        plan << u;
    }
    return plan;
}

}  // namespace shell
