// The OK of the BODY and META dialogs: the section written into the document's editor in place
// of the one read back, else at its fixed place in the head, else at the caret. One undo step;
// a read-only editor gets nothing.
#pragma once

#include "authoring/page_sections/body_section.h"
#include "authoring/page_sections/meta_section.h"

class TSynEdit;

namespace authoring {

// False when the editor was left as it was.
bool zapiszSekcjeMETA(TSynEdit &edytor, const PolaMETA &pola, bool znaleziono, const StylKodu &styl,
                      const QString &data);
bool zapiszSekcjeBODY(TSynEdit &edytor, const PolaBODY &pola, bool znaleziono, WielkoscLiter wielkosc);

}  // namespace authoring
