// The basic edit commands on the current document's editor.
#include "shell/main_window/tmglowny.h"

#include "platform/editor/synedit.h"

namespace {

// Skips the command when there is no editor. Exceptions are not caught here and pass on to the
// caller.
template <typename F>
void naEdytorze(TSynEdit *edytor, F &&polecenie)
{
    if (edytor)
        polecenie(*edytor);
}

}  // namespace

// These go straight to the current editor; unlike the EditController handlers of the same names,
// they do not ask about a design page.
void TMGlowny::OpcCofnijExecute() { naEdytorze(AktualnyEdytor(), [](TSynEdit &e) { e.undo(); }); }
void TMGlowny::OpcPowtorzExecute() { naEdytorze(AktualnyEdytor(), [](TSynEdit &e) { e.redo(); }); }
void TMGlowny::OpcWytnijExecute() { naEdytorze(AktualnyEdytor(), [](TSynEdit &e) { e.cut(); }); }
void TMGlowny::OpcKopiujExecute() { naEdytorze(AktualnyEdytor(), [](TSynEdit &e) { e.copy(); }); }
void TMGlowny::OpcWklejExecute() { naEdytorze(AktualnyEdytor(), [](TSynEdit &e) { e.paste(); }); }
void TMGlowny::OpcUsunExecute() { naEdytorze(AktualnyEdytor(), [](TSynEdit &e) { e.removeSelectedText(); }); }
