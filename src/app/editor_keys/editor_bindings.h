// Binds a document's editor keys and mouse to the main window's handlers.
#pragma once

class TMGlowny;
struct TEdytor;

namespace authoring {

// Key up, mouse down and up, and the context menu about to show (key down is bound with the
// other key-down users).
void podlaczKlawiszeEdytora(TMGlowny &okno, TEdytor &dokument);
// The context menu's help and spelling items at its top.
void zbudujPozycjeMenuEkranu(TMGlowny &okno);

}  // namespace authoring
