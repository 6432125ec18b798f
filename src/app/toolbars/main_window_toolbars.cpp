// The main window's toolbar layout: the controller over the window's eight toolbars and the
// View menu, and the forwarders.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "shell/toolbars/toolbars_controller.h"

// Creates the toolbar controller and lets it build on the MWidok menu, which therefore has to
// exist by now. It must run before the functions below, since they dereference m_k->paski without
// a test.
void TMGlowny::zbudujPaski()
{
    m_k->paski = new shell::ToolbarsController(*this, *this, this);
    m_k->paski->zbudujPaski(MWidok);
}

shell::ToolbarsController &TMGlowny::paski() const { return *m_k->paski; }
void TMGlowny::StatusPaskow() { m_k->paski->StatusPaskow(); }
bool TMGlowny::PaskiNarzedzi_Ustawienia(const QString &tryb, const QString &plik)
{
    return m_k->paski->PaskiNarzedzi_Ustawienia(tryb, plik);
}
// Works on one toolbar: the position comes in as a Pasmo and a RekordPaska goes out, while
// ReadToolbarState() takes an Umieszczenie and changes the toolbar.
shell::RekordPaska TMGlowny::WriteToolbarState(QToolBar *pasek, const shell::Pasmo &pasmo) const
{
    return m_k->paski->WriteToolbarState(pasek, pasmo);
}
void TMGlowny::ReadToolbarState(QToolBar *pasek, const shell::Umieszczenie &umieszczenie)
{
    m_k->paski->ReadToolbarState(pasek, umieszczenie);
}
void TMGlowny::WidocznoscPaskow(QObject *sender) { m_k->paski->WidocznoscPaskow(sender); }
void TMGlowny::PaskiNarzedzi_Docking(QToolBar *pasek, QWidget *cel) { m_k->paski->PaskiNarzedzi_Docking(pasek, cel); }
