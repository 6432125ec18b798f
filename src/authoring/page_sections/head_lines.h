// The first lines of a document read one by one, and rewrites of a byte range of them.
#pragma once

#include "authoring/page_sections/meta_section.h"

#include <QByteArray>
#include <vector>

class TSynEdit;

namespace authoring {

// Lines 1 to ile of the editor joined by CR LF, with the start of each line in the joined text.
struct PoczatekTekstu {
    QByteArray tekst;
    std::vector<qsizetype> poczatki;
};
PoczatekTekstu pierwszeLinie(const TSynEdit &edytor, int ile);

// Replaces the range of z (offsets in poczatek.tekst) in the editor as one undo step; false
// when nothing changed (no place, the same text, or a read-only editor).
bool zamienWEdytorze(TSynEdit &edytor, const PoczatekTekstu &poczatek, const ZamianaTekstu &z);

}  // namespace authoring
