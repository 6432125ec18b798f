// What the palette needs of the main window beyond shell::OknoGlowne. The main window
// implements it.
#pragma once

#include <QByteArray>
#include <QString>

namespace authoring {

class PaletteHost {
public:
    virtual ~PaletteHost() = default;
    virtual int &wybranyKolor() = 0;  // WybranyKolor
    virtual QString &wybranyKolorTekst() = 0;  // WybranyKolorTekst
    // WstawTresc: in place of the current document's selection, or into the design page.
    virtual void wstawTresc(const QByteArray &text) = 0;
    // The current document's editor takes the focus, past the keepers that hold it elsewhere.
    virtual void fokusEdytora() = 0;
};

}  // namespace authoring
