// The main window's outside programs and local servers: the controller over the window's menus,
// its forwarders and the accessor.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "tools/programs/programs_controller.h"
#include "tools/programs/programs_host.h"
#include "tools/projects/projects_controller.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// Carries requests back from the programs controller to the toolbars' state and the projects.
class HostProgramow : public tools::ProgramsHost {
public:
    explicit HostProgramow(TMGlowny &okno) : m(okno) {}
    void statusPaskow() override { m.StatusPaskow(); }
    // Not the window's method of the same name: this one belongs to the projects controller, while
    // TMGlowny::AktualizujMySQL goes to the programs controller.
    void pozycjeProjektu() override { m.projekty().AktualizujMySQL(); }

private:
    TMGlowny &m;
};

}  // namespace

// The pointer is stored before zbuduj because programy() dereferences it. The Tools menu must
// exist by now, and a missing Help menu is passed on as null.
void TMGlowny::zbudujProgramy()
{
    m_k->programy = new tools::ProgramsController(*this, std::make_unique<HostProgramow>(*this), this);
    programy().zbuduj({menuBar(), MPomoc ? MPomoc->menuAction() : nullptr, MNarzedzia});
}

tools::ProgramsController &TMGlowny::programy() const { return *m_k->programy; }

void TMGlowny::UruchomProgram(QObject *sender) { programy().UruchomProgram(sender); }

void TMGlowny::MN_APACHEClick() { programy().MN_APACHEClick(); }

void TMGlowny::MN_MYSQLClick() { programy().MN_MYSQLClick(); }

void TMGlowny::MN_MYSQLKClick() { programy().MN_MYSQLKClick(); }

// Enters the programs controller, which can reach the projects' own update through
// pozycjeProjektu.
void TMGlowny::AktualizujMySQL() { programy().AktualizujMySQL(); }
