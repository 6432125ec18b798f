// Giving one document's editor its own highlighter, painted from the window's colours and
// following their changes while it lives.
#pragma once

#include "shell/highlighting/highlighters.h"

class TSynEdit;

namespace shell::highlighting {

class ZestawKolorow;

// The editor's highlighter becomes one of that kind (nullptr for Brak), owned by the editor.
// A highlighter of the same kind and WML flag is kept, so its colouring survives; the colours
// and the mark-errors choice are applied anew either way.
void UstawKolorowanie(TSynEdit &edytor, Kolorowanie rodzaj, bool wml, bool zaznaczBledy, ZestawKolorow &kolory);

// Paints the editor's own highlighter again, as after a change of its font, which takes the
// styles' bold and italic; nothing when it has none of ours.
void PrzemalujKolorowanie(TSynEdit &edytor, const ZestawKolorow &kolory);

// The kind of the editor's highlighter (Brak when none of ours).
Kolorowanie KolorowanieEdytora(const TSynEdit &edytor);

}  // namespace shell::highlighting
