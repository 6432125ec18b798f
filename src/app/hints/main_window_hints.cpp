// The main window's hint sources: the controller's host over the window, its building and the
// forwarders of the window's hint commands.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"
#include "shell/timer/timer_controller.h"
#include "tools/analyser/analyser_controller.h"

#include "authoring/hint_list/hint_list_controller.h"
#include "authoring/hints/hints_controller.h"
#include "authoring/hints/hints_host.h"
#include "authoring/inspector/inspector_controller.h"
#include "authoring/inspector/inspector_rows.h"
#include "authoring/tag_database/tag_database_controller.h"

namespace {

// Gives the hints controller its view of the window. Each call looks its source up through the
// window's accessors, so the host can be made before the controllers it reads: zbudujInspektor
// builds the hint list after the hints, and the constructor builds the analyser later still. Until
// those exist, poleHint, tekstPodpowiedzi and the three analyser lists must not be asked for.
class HostPodpowiedzi : public authoring::HintsHost {
public:
    explicit HostPodpowiedzi(TMGlowny &okno) : m(okno) {}
    // Returns a reference into the timer controller's StanCzasu, so a change made by the hints is
    // at once the timer's own state. HostInspektora hands out the same counter.
    shell::HintPopupCounter &licznikPodpowiedzi() override { return m.czas().StanCzasu.hint; }
    authoring::TPoleHint *poleHint() override { return m.listaPodpowiedzi().PoleHint; }
    QByteArray &tekstPodpowiedzi() override { return m.listaPodpowiedzi().TekstPodpowiedzi; }
    void ukryjPoleHint() override { m.UkryjPoleHint(); }
    void umiescPoleHint() override { m.UmiescPoleHint(); }
    void ukryjRamke() override { m.inspektor().Ramka->hide(); }
    QString &aktualnyZnacznik() override { return m.inspektor().AktualnyZnacznik; }
    const authoring::TabeleHintow &hintPomoc() const override { return m.bazaZnacznikow().HintPomoc; }
    const QList<QByteArray> &funkcjeJS() const override { return m.bazaZnacznikow().FunkcjeJS; }
    const QStringList &listaFunkcji() const override { return m.analizator().ListaFunkcji; }
    const QStringList &listaObiektow() const override { return m.analizator().ListaObiektow; }
    const QStringList &listaZmiennych() const override { return m.analizator().ListaZmiennych; }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujPodpowiedzi()
{
    // The pointer has to be stored before zbuduj() is called, because podpowiedzi() dereferences
    // it. The controller owns the host; the window's destructor deletes the controller by hand,
    // ahead of the inspector it reads.
    m_k->podpowiedzi = new authoring::HintsController(*this, std::make_unique<HostPodpowiedzi>(*this), this);
    podpowiedzi().zbuduj();
}

void TMGlowny::KrokPodpowiedzi(TSynEdit *edytor) { podpowiedzi().KrokPodpowiedzi(edytor); }
void TMGlowny::AutoPodpowiedzi(const QByteArray &word, bool bracket) { podpowiedzi().AutoPodpowiedzi(word, bracket); }
void TMGlowny::UkryjPodpowiedzi() { podpowiedzi().UkryjPodpowiedzi(); }
void TMGlowny::PokazPodpowiedz(TSynEdit *pane, const QByteArray &text) { podpowiedzi().PokazPodpowiedz(pane, text); }
void TMGlowny::ListaNaZadanie() { podpowiedzi().ListaNaZadanie(); }
