/*
 * Jumps to a line and sets, visits or clears bookmarks, checking the number before the editor is
 * touched.
 */
#include "shell/search/bookmark_commands.h"

#include "platform/editor/synedit.h"

namespace shell {

namespace {

// numer is written even when the item is refused (0 gives -1), so it may be used only after a true
// result.
bool zakladka(int item, int &numer)
{
    numer = item - 1;
    return item >= 1 && item <= kIloscZakladek;
}

}  // namespace

bool SkoczDoLinii(TSynEdit &edytor, int linia)
{
    if (linia <= 0)
        return false;
    edytor.setTopLine(linia);
    edytor.setCaretY(std::min(linia, edytor.lineCount()));
    return true;
}

void UstawZakladke(TSynEdit &edytor, int item)
{
    if (int n = 0; zakladka(item, n))
        edytor.setBookmark(n, edytor.caretXY());
}

void SkoczDoZakladki(TSynEdit &edytor, int item)
{
    if (int n = 0; zakladka(item, n))
        edytor.gotoBookmark(n);
}

void UsunZakladke(TSynEdit &edytor, int item)
{
    if (int n = 0; zakladka(item, n))
        edytor.clearBookmark(n);
}

}  // namespace shell
