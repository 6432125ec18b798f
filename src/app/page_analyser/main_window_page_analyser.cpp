// The page analyser made for the main window's current document.
#include "app/main_window/tmglowny.h"

#include "authoring/window_commands/window_registry.h"
#include "tools/page_analyser/tanalizator.h"

// An owner other than the main window still gets an analyser with the document, but komunikat and
// zapiszTemp stay unset.
QWidget *oknoAnalizatora(const authoring::WywolanieOkna &w)
{
    tools::KontekstAnalizatora k;
    k.dokument = w.dokument;
    if (auto *glowny = qobject_cast<TMGlowny *>(w.wlasciciel)) {
        // Both lambdas keep a bare pointer, so they must not be called after the window is gone.
        k.komunikat = [glowny](int slot) { return glowny->Komunikat(slot); };
        k.zapiszTemp = [glowny](TEdytor &dokument) { return glowny->ZapiszTemp(&dokument); };
    }
    return new TAnalizator(k, w.wlasciciel);
}
