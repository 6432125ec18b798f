// The sorting window made for the main window's current document.
#include "app/main_window/tmglowny.h"

#include "authoring/window_commands/window_registry.h"
#include "tools/sorting/tsortowanied.h"

QWidget *oknoSortowania(const authoring::WywolanieOkna &w)
{
    tools::KontekstSortowania k;
    k.dokument = w.dokument;
    if (auto *glowny = qobject_cast<TMGlowny *>(w.wlasciciel))
        k.komunikat = [glowny](int slot) { return glowny->Komunikat(slot); };
    return new TSortowanieD(k, w.wlasciciel);
}
