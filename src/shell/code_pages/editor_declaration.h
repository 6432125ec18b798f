// A document's declared charset following the code page it is given.
#pragma once

#include "shell/code_pages/charset_declaration.h"

class TSynEdit;

namespace shell {

// The editor's declarations that name another code page name kodowanie, as one undo step;
// false when none did (or the editor is read-only).
bool DeklaracjaZaKodowaniem(TSynEdit &edytor, codepages::KodowanieTekstu kodowanie);

}  // namespace shell
