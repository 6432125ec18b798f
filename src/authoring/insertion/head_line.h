// A line for the head of the page (a style-sheet link): it goes in right after the "<head>"
// tag, or at the caret in a page without one.
#pragma once

#include <QByteArray>

struct TEdytor;

namespace authoring {

// The first "<head>" tag (any case, parameters allowed; "<header>" is another element). After
// it the text becomes a line of its own: below the tag's line when nothing follows the tag
// there, else between the tag and what follows. The caret keeps its place in the text. False
// when nothing went in.
bool wstawHead(TEdytor *dokument, const QByteArray &text);

}  // namespace authoring
