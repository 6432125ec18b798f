// The editor's side of a text change while typing: the hard wrap of the caret line, made once
// the change notification is over, and the horizontal range kept ahead of the caret line.
#pragma once

class TSynEdit;

namespace authoring {

// Splits the caret line when it is longer than the margin (hard_wrap.h), as one undo step with
// repainting held; the caret stays with its text. False when the line stays whole.
bool zawinLinieKursora(TSynEdit &edytor, int margines);

// zawinLinieKursora once the event loop runs again; one wrap at a time is pending per editor.
void zawinPoZmianie(TSynEdit &edytor, int margines);

// MaxLeftChar becomes the caret line's length plus 100 once the line passes MaxLeftChar - 100.
void poszerzZakres(TSynEdit &edytor);

}  // namespace authoring
