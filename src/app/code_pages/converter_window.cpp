// The code-page converter window made for the main window.
#include "app/main_window/tmglowny.h"

#include "authoring/window_commands/window_registry.h"
#include "tools/code_page_converter/tkonwerter.h"

// Makes the converter window with the main window's code pages, key and program folder; under
// another owner the context keeps its defaults and the window is still made.
QWidget *oknoKonwertera(const authoring::WywolanieOkna &w)
{
    auto *glowny = qobject_cast<TMGlowny *>(w.wlasciciel);
    KontekstKonwertera k;
    if (glowny) {
        k.okno = glowny;
        k.kodowania = &glowny->kodowania();
        k.klucz = glowny->KluczGlowny;
        k.katalogProgramu = glowny->KatalogProgramu;
    }
    return new TKonwerter(k, w.wlasciciel);
}
