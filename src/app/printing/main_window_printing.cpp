// The main window's printing: the controller with the print engine and the File menu's items.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "shell/printing/printing_controller.h"

void TMGlowny::zbudujDrukowanie()
{
    // The colours are passed as a function, so they can be read when needed and not just now. The
    // written return type is required: without it the lambda would return a copy of the set, not
    // the window's own.
    m_k->drukowanie = new shell::PrintingController(
        *this, [this]() -> shell::highlighting::ZestawKolorow & { return koloryKolorowania(); }, this);
    m_k->drukowanie->zbudujMenu(MPlik, Uruchomkopie1);
}

// Valid only after zbudujDrukowanie, as the pointer is not checked.
shell::PrintingController &TMGlowny::drukowanie() const { return *m_k->drukowanie; }
void TMGlowny::OpcDrukujExecute() { m_k->drukowanie->OpcDrukujExecute(); }
void TMGlowny::OpcPodgladWydrukuExecute() { m_k->drukowanie->OpcPodgladWydrukuExecute(); }
void TMGlowny::USTDrukarkiClick() { m_k->drukowanie->USTDrukarkiClick(); }
void TMGlowny::Ustawieniastrony1Click() { m_k->drukowanie->Ustawieniastrony1Click(); }
