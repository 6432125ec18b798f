// The main window's basic edit commands: each hands over to the edit controller, which sees the
// design page through HostEdycji.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"
#include "authoring/insertion/insertion_controller.h"

#include "authoring/insertion/design_page.h"
#include "shell/editing/edit_controller.h"
#include "shell/editing/edit_host.h"

namespace {

// Nothing about the design page is kept here: StronaProjektu is looked up through the window on
// every call, so the edit controller follows whatever page is set at that moment, and a missing
// page simply counts as not visible.
class HostEdycji : public shell::EditHost {
public:
    explicit HostEdycji(TMGlowny &okno) : m(okno) {}
    bool stronaProjektuWidoczna() const override
    {
        return m.wstawianie().StronaProjektu && m.wstawianie().StronaProjektu->widoczna();
    }
    // Uses StronaProjektu without testing it, so call this only after stronaProjektuWidoczna() has
    // returned true.
    void polecenieStronyProjektu(int polecenie) override { m.wstawianie().StronaProjektu->polecenie(polecenie); }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujEdycje()
{
    // The controller takes the host over through the unique_ptr, but the host holds only a
    // reference to the window. The commands below all go through edycja(), so this has to run
    // before any of them.
    m_k->edycja = new shell::EditController(*this, std::make_unique<HostEdycji>(*this), this);
    edycja().zbudujMenuEdycji(MEdycja);
}

void TMGlowny::OpcCofnijExecute() { edycja().OpcCofnijExecute(); }
void TMGlowny::OpcPowtorzExecute() { edycja().OpcPowtorzExecute(); }
void TMGlowny::OpcWytnijExecute() { edycja().OpcWytnijExecute(); }
void TMGlowny::OpcKopiujExecute() { edycja().OpcKopiujExecute(); }
void TMGlowny::OpcWklejExecute() { edycja().OpcWklejExecute(); }
void TMGlowny::OpcUsunExecute() { edycja().OpcUsunExecute(); }
void TMGlowny::GMN55Click() { edycja().GMN55Click(); }
