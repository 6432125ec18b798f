// Converting an editor's selection by a "Konwertuj" submenu Tag.
#pragma once

class TSynEdit;

namespace shell::codepages {
struct Dokument;
}

namespace shell {

// Converts the selection (the whole text when nothing is selected) as one undo step. A column
// block is converted line by line and stays selected as a column block; otherwise the caret
// goes back where it was.
void KonwertujZaznaczenie(TSynEdit &edytor, int tag, const codepages::Dokument &dokument);

}  // namespace shell
