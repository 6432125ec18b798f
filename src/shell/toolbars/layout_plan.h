// What the toolbar layout file says, turned into places and back: the order of the records on
// saving, and on restoring the dock site, band and band width of each record.
#pragma once

#include "shell/toolbars/layout_file.h"

#include <QList>
#include <QMap>
#include <optional>

namespace shell {

// One band of a dock site, in band order.
struct Pasmo {
    QByteArray nazwa;
    bool przerwa = false;
    int szerokosc = 0;
    int wysokosc = 0;
};

// The records to write: the top site's bands, then the bottom's, then every other toolbar of
// stany in the fixed order with band width 1000, height 24 and no break. stany holds each
// toolbar's own fields (floating, site, size, place, visibility) by name.
QList<RekordPaska> rekordyDoZapisu(const QList<Pasmo> &gorny, const QList<Pasmo> &dol,
                                   const QMap<QByteArray, RekordPaska> &stany);

// A docked record's site: 1 or 2, anything above 2 giving 2 and below 1 giving 1.
int miejsceDokowania(int miejsce);

constexpr int MaksSzerokosciPasm = 21;  // band widths kept per dock site

struct Umieszczenie {
    RekordPaska rekord;
    int miejsce = 0;  // 0 floating, else the clamped dock site
    int pasmo = 0;  // the band counter within a run of records of one site
    std::optional<int> szerokoscPasma;  // none past the 21st band of a run
};

// The records of the eight toolbars, in file order, with their places; other names are left out.
QList<Umieszczenie> planUkladu(const QList<RekordPaska> &rekordy);

}  // namespace shell
