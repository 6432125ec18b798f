// The main window's autocorrection: it hands over to the autocorrect controller, which sees
// the window through HostAutokorekty.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "shell/autocorrect/autocorrect_controller.h"
#include "shell/autocorrect/autocorrect_host.h"
#include "shell/editing/edit_controller.h"

namespace {

// Gives the autocorrect controller its access to the window's OpcCofnij action, while the window's
// own autocorrection methods forward to that controller and so need zbudujAutokorekte to have run.
class HostAutokorekty : public shell::AutocorrectHost {
public:
    explicit HostAutokorekty(TMGlowny &okno) : m(okno) {}
    // Looked up at each call, so the edit controller must exist by then, though not yet when this
    // host is made.
    QAction *pozycjaCofnij() override { return m.edycja().OpcCofnij; }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujAutokorekte()
{
    m_k->autokorekta = new shell::AutocorrectController(*this, std::make_unique<HostAutokorekty>(*this), this);
}

int TMGlowny::IloscKorekt() const { return autokorekta().IloscKorekt(); }
void TMGlowny::Wczytaj_SlownikAutoKorekta() { autokorekta().Wczytaj_SlownikAutoKorekta(); }
void TMGlowny::AutoKorekta() { autokorekta().AutoKorekta(); }
void TMGlowny::AutoKorekta(TEdytor &dokument) { autokorekta().AutoKorekta(dokument); }
