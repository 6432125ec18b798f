// The editor's options of one find or replace run.
#pragma once

#include "platform/editor/synedit.h"
#include "shell/search/search_state.h"

namespace shell {

// Replacing asks about each match; a search that does not go on from the caret covers the
// whole scope. Search and replacement are typed Windows-1250 text.
TSynEdit::SearchOptions OpcjeSzukania(const StanSzukania &stan, bool zamiana, bool wstecz);

}  // namespace shell
