// "Uwagi do autora" made for the main window.
#include "app/main_window/tmglowny.h"

#include "authoring/window_commands/window_registry.h"
#include "shell/settings/settings_record.h"
#include "tools/feedback/tuwagi.h"

QWidget *oknoUwag(const authoring::WywolanieOkna &w)
{
    tools::KontekstUwag k;
    // With any other owner the context keeps its defaults, and the window is still made.
    if (auto *glowny = qobject_cast<TMGlowny *>(w.wlasciciel)) {
        k.plaskie = glowny->ustawienia().Konf_PlaskieIkony;
        k.adres = glowny->ustawienia().Konf_AdresUwag;
        k.katalogProgramu = glowny->KatalogProgramu;
        // Messages are looked up when asked for, through a plain pointer, so the main window must
        // still be alive then.
        k.komunikat = [glowny](int slot) { return glowny->Komunikat(slot); };
    }
    return new TUwagi(k, w.wlasciciel);
}
