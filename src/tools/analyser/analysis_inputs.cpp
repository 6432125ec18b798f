/*
 * Decides whether a new analysis can be skipped, comparing the cheap in-memory inputs before it
 * asks the disk for file times.
 */
#include "tools/analyser/analysis_inputs.h"

#include "platform/editor/synedit.h"

#include <QFileInfo>

namespace tools {

bool bezZmian(const WejscieAnalizy &ostatnie, const WejscieAnalizy &teraz)
{
    // A null editor means no earlier run or an editor since destroyed. Counts made earlier but not
    // wanted now don't force a run.
    if (!ostatnie.edytor || ostatnie.edytor != teraz.edytor || ostatnie.dokument != teraz.dokument
        || ostatnie.zmiany != teraz.zmiany || ostatnie.sciezka != teraz.sciezka || ostatnie.drzewo != teraz.drzewo
        || ostatnie.widoczny != teraz.widoczny || ostatnie.dolaczenia != teraz.dolaczenia
        || ostatnie.znakiSlowa != teraz.znakiSlowa || ostatnie.utf8 != teraz.utf8
        || (teraz.statystyki && !ostatnie.statystyki))
        return false;
    for (const PlikDolaczony &plik : ostatnie.pliki)
        if (QFileInfo(plik.sciezka).lastModified() != plik.czas)
            return false;
    return true;
}

}  // namespace tools
