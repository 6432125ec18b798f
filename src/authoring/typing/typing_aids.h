// What a typed character does in a document's editor after the hint list, the counters and
// the line analysis had it: the "</" completion, the Polish letter of the document's code page,
// and brackets and quotes in pairs. Each insertion is one undo step.
#pragma once

struct TEdytor;

namespace authoring {

struct UstawieniaPisania;

// key: the typed Windows-1250 byte; it becomes another one to type, or 0 when the aids
// inserted text themselves.
void pomocePisania(TEdytor &dokument, char &key, const UstawieniaPisania &u);

// "/" after "<": "/" + the innermost open element's name (+ ">") inserted at the caret, which
// ends after the completed tag. False when nothing is open above the caret.
bool zamknijElement(TEdytor &dokument, const UstawieniaPisania &u);

}  // namespace authoring
