// The spelling checker window made for the main window, over its one word table.
#include "app/main_window/tmglowny.h"

#include "authoring/window_commands/window_registry.h"
#include "shell/autocorrect/autocorrect_controller.h"
#include "shell/code_pages/code_pages_controller.h"
#include "tools/spelling/tsprawdzanie.h"

QWidget *oknoSprawdzania(const authoring::WywolanieOkna &w)
{
    tools::KontekstSprawdzania k;
    if (auto *glowny = qobject_cast<TMGlowny *>(w.wlasciciel)) {
        k.okno = glowny;
        k.slownik = &glowny->slownik();
        k.autokorekta = &glowny->autokorekta().AutoKorektaPary;
        k.znakiSlowa = &glowny->kodowania().ZnakiSlowa;
    }
    return new tools::TSprawdzanie(k, w.wlasciciel);
}
