// The editor's letters for a document in one of the ten code pages: how search folds case and
// tells word characters, and how typed Windows-1250 text is written in the document.
#pragma once

#include "platform/editor/synedit_letters.h"

namespace shell::codepages {

// Code pages 0 and 2 (and values outside 0 to 9) read bytes as Windows-1250; the others know
// the Latin letters and their own 18 Polish letters. Typed Polish letters become the code
// page's own (plain letters in code page 0).
TSynEditLetters LiteryEdytora(int kodowanie);

}  // namespace shell::codepages
