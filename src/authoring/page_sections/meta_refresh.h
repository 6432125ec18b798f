// The silent refresh of a page's META block on save: the tags taken among the first 51 lines
// are written anew with the current settings and this save's creation date.
#pragma once

#include "authoring/page_sections/meta_section.h"

struct TEdytor;

namespace authoring {

inline constexpr int LinieMETA = 51;

// False when the document was left as it was.
bool odswiezMETA(TEdytor &dokument, const StylKodu &styl);

}  // namespace authoring
