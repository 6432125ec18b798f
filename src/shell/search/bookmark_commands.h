// Go to line and the bookmark items: the menus' items "1" to "10" stand for the editor's
// bookmarks 0 to 9.
#pragma once

class TSynEdit;

namespace shell {

inline constexpr int kIloscZakladek = 10;

// Line n becomes the editor's top line and the caret's line (its column stays); the editor
// limits both to the text. False, and nothing moves, for 0 or less.
bool SkoczDoLinii(TSynEdit &edytor, int linia);
// item: the menu item's number, 1 to 10; others do nothing.
void UstawZakladke(TSynEdit &edytor, int item);
void SkoczDoZakladki(TSynEdit &edytor, int item);  // the caret stays when the bookmark is not set
void UsunZakladke(TSynEdit &edytor, int item);

}  // namespace shell
