// The main window's typing handlers: they hand over to the typing controller, which sees the
// window through HostPisania.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"
#include "shell/timer/timer_controller.h"

#include "authoring/hint_list/hint_list_controller.h"
#include "authoring/hint_list/hint_list_widget.h"
#include "authoring/line_analysis/inline_previews.h"
#include "authoring/line_analysis/line_analysis_controller.h"
#include "authoring/typing/typing_controller.h"
#include "authoring/typing/typing_host.h"
#include "tools/analyser/analyser_controller.h"

#include <QLineEdit>

namespace {

// Lets the typing controller reach the hint list, the analyser and the timer state without knowing
// the window. It only borrows the window, which must outlive it, and looks each part up again on
// every call.
class HostPisania : public authoring::TypingHost {
public:
    explicit HostPisania(TMGlowny &okno) : m(okno) {}
    void zamknijListePodpowiedzi() override
    {
        // Without a list there is nothing to close. An existing one is hidden and also emptied, so
        // old hints do not remain in it.
        if (m.listaPodpowiedzi().PoleHint) {
            m.listaPodpowiedzi().PoleHint->hide();
            m.listaPodpowiedzi().PoleHint->clear();
        }
    }
    void analizaTAG() override { m.AnalizaTAG(); }
    void pokazIloscZnakow(int ilosc) override
    {
        // The statistics may have no field 10; the count is then dropped.
        if (QLineEdit *licznik = m.analizator().widzety().Statystyki.pole(10))
            licznik->setText(QString::number(ilosc));
    }
    void klawiszWcisniety() override { m.czas().StanCzasu.keyPressed(); }
    // A text change is noted twice in the state kept by the timer controller, once in general and
    // once for the hints. A key press alone is noted by klawiszWcisniety(), so the two kinds of
    // event stay apart.
    void tekstZmieniony() override
    {
        m.czas().StanCzasu.textChanged();
        m.czas().StanCzasu.hint.textChanged();
    }
    void analizaLinii(TEdytor &dokument, char &key) override { m.AnalizaLinii(dokument, key); }
    void zerujPodglady() override { m.analizaLinii().Podglady().zeruj(); }

private:
    TMGlowny &m;
};

}  // namespace

// The three handlers below go through this controller, so it has to be built before the first of
// them is called.
void TMGlowny::zbudujPisanie()
{
    m_k->pisanie = new authoring::TypingController(*this, std::make_unique<HostPisania>(*this), this);
}

void TMGlowny::SynEditKeyPress(TEdytor &dokument, char &key) { pisanie().SynEditKeyPress(dokument, key); }

void TMGlowny::SynEditChange(TEdytor &dokument) { pisanie().SynEditChange(dokument); }

void TMGlowny::ZerujDynamiczneUstawienia() { pisanie().ZerujDynamiczneUstawienia(); }
