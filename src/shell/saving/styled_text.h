// The editor's text as its highlighter colours it: runs of bytes that share one style, and
// the look of each style, for the exporters.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>

class TSynEdit;

namespace shell {

struct WygladStylu {
    QColor kolor;
    QColor tlo;
    bool pogrubiony = false;
    bool kursywa = false;
    bool podkreslony = false;
    friend bool operator==(const WygladStylu &, const WygladStylu &) = default;
};

struct OdcinekTekstu {
    QByteArray tekst;  // the editor's 8-bit bytes, line ends as they stand
    int styl = 0;
};

struct TekstZeStylami {
    QFont czcionka;  // the editor's font
    QColor tlo;  // the editor's background
    QMap<int, WygladStylu> style;  // every style the text uses
    QList<OdcinekTekstu> odcinki;
};

// Colours the whole text first, so styles are there for lines never shown.
TekstZeStylami tekstZeStylami(TSynEdit &edytor);

}  // namespace shell
