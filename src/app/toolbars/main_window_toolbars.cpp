// The main window's toolbar layout: the controller over the window's eight toolbars and the
// View menu, and the forwarders.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "shell/toolbars/toolbars_controller.h"

void TMGlowny::zbudujPaski()
{
    m_k->paski = new shell::ToolbarsController(*this, *this, this);
    m_k->paski->zbudujPaski(MWidok);
}

shell::ToolbarsController &TMGlowny::paski() const { return *m_k->paski; }
void TMGlowny::StatusPaskow() { m_k->paski->StatusPaskow(); }
