/*
 * Colours a painted line by comparing its number with the two kept in the document; an ordinary
 * line leaves the output arguments as they came.
 */
#include "authoring/line_analysis/line_colours.h"

#include "shell/documents/tedytor.h"

namespace authoring {

void koloryLinii(const TEdytor &dokument, int linia, const QColor &tlo, const QColor &aktywna, bool &special,
                 QColor &pismo, QColor &tloLinii)
{
    if (linia == dokument.AktywnaLinia && aktywna != tlo) {
        special = true;
        tloLinii = aktywna;
    }
    // Tested last, so it overwrites the active line's background.
    if (linia == dokument.ZaznaczonaLinia) {
        special = true;
        tloLinii = Qt::red;
        pismo = Qt::yellow;
    }
}

}  // namespace authoring
