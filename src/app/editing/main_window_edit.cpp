// The main window's basic edit commands: each hands over to the edit controller, which sees the
// design page through HostEdycji.
#include "app/main_window/tmglowny.h"
#include "authoring/insertion/insertion_controller.h"

#include "authoring/insertion/design_page.h"
#include "shell/editing/edit_controller.h"
#include "shell/editing/edit_host.h"

namespace {

class HostEdycji : public shell::EditHost {
public:
    explicit HostEdycji(TMGlowny &okno) : m(okno) {}
    bool stronaProjektuWidoczna() const override { return m.wstawianie().StronaProjektu && m.wstawianie().StronaProjektu->widoczna(); }
    void polecenieStronyProjektu(int polecenie) override { m.wstawianie().StronaProjektu->polecenie(polecenie); }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujEdycje()
{
    m_edycja = new shell::EditController(*this, std::make_unique<HostEdycji>(*this), this);
    m_edycja->zbudujMenuEdycji(MEdycja);
}

void TMGlowny::OpcCofnijExecute() { m_edycja->OpcCofnijExecute(); }
void TMGlowny::OpcPowtorzExecute() { m_edycja->OpcPowtorzExecute(); }
void TMGlowny::OpcWytnijExecute() { m_edycja->OpcWytnijExecute(); }
void TMGlowny::OpcKopiujExecute() { m_edycja->OpcKopiujExecute(); }
void TMGlowny::OpcWklejExecute() { m_edycja->OpcWklejExecute(); }
void TMGlowny::OpcUsunExecute() { m_edycja->OpcUsunExecute(); }
void TMGlowny::GMN55Click() { m_edycja->GMN55Click(); }
