// Applying the editor settings to one document's editor.
#pragma once

#include "shell/documents/editor_settings.h"

class TSynEdit;

namespace shell {

// Spacing, fonts, gutter, caret shapes, options, tab width, right edge and colours; the editor
// is made writable (the caller restores a document's read-only state).
void zastosujUstawieniaEdytora(TSynEdit &edytor, const UstawieniaEdytora &u);

}  // namespace shell
