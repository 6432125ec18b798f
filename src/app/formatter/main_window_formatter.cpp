// The formatter's and compressor's windows made for the main window's current document.
#include "app/main_window/tmglowny.h"

#include "authoring/window_commands/window_registry.h"
#include "shell/settings/settings_record.h"
#include "tools/formatter/tformatuj.h"
#include "tools/formatter/tkompresor.h"

namespace {

// Shared by both windows. The document is filled in for any owner; the settings, messages and
// registry root are added only when the owner is the main window, and otherwise keep their
// defaults.
tools::KontekstPrzebiegu kontekstPrzebiegu(const authoring::WywolanieOkna &w)
{
    tools::KontekstPrzebiegu k;
    k.wstawianie.dokument = w.dokument;
    auto *glowny = qobject_cast<TMGlowny *>(w.wlasciciel);
    if (!glowny)
        return k;
    // The settings are copied now, so a window already open does not follow later changes.
    // Messages are fetched on each call through the plain pointer, which needs a living main
    // window.
    k.wstawianie.plaskie = glowny->ustawienia().Konf_PlaskieIkony;
    k.wstawianie.komunikat = [glowny](int slot) { return glowny->Komunikat(slot); };
    k.xhtml = glowny->ustawienia().XHTMLEnabled;
    k.klucz = glowny->KluczGlowny;
    return k;
}

}  // namespace

QWidget *oknoFormatowania(const authoring::WywolanieOkna &w)
{
    return new TFormatuj(kontekstPrzebiegu(w), w.wlasciciel);
}

QWidget *oknoKompresora(const authoring::WywolanieOkna &w)
{
    return new TKompresor(kontekstPrzebiegu(w), w.wlasciciel);
}
