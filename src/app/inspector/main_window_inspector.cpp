// The main window's tag inspector: the controller's host over the window, its building and the
// forwarders of the window's inspector commands.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"
#include "shell/timer/timer_controller.h"

#include "authoring/hint_list/hint_list_controller.h"
#include "authoring/inspector/inspector_controller.h"
#include "authoring/inspector/inspector_host.h"
#include "authoring/tag_database/tag_database_controller.h"

namespace {

// Lets the inspector reach the tag database, the parser, the timer and the hints through the
// window. The last four methods go through the window's own forwarders, so the inspector never
// deals with the hints controller directly.
class HostInspektora : public authoring::InspectorHost {
public:
    explicit HostInspektora(TMGlowny &okno) : m(okno) {}
    const QList<authoring::TGrupa> &znaczniki() const override { return m.bazaZnacznikow().Znaczniki; }
    authoring::THTMLParser &parserHTML() override { return m.parserHTML(); }
    shell::HintPopupCounter &licznikPodpowiedzi() override { return m.czas().StanCzasu.hint; }
    // Handed out as a reference because the inspector has to change the flag as well as read it.
    bool &fokusInspektora() override { return m.FokusInspektora; }
    QString sciezka(const QString &plik) override { return m.Sciezka(plik); }
    // Valid only after zbudujListePodpowiedzi, the last step of zbudujInspektor, has made the hint
    // list controller.
    authoring::TPoleHint *poleHint() override { return m.listaPodpowiedzi().PoleHint; }
    void ukryjPoleHint() override { m.UkryjPoleHint(); }
    void umiescPoleHint() override { m.UmiescPoleHint(); }
    void ukryjPodpowiedzi() override { m.UkryjPodpowiedzi(); }
    void krokPodpowiedzi(TSynEdit *edytor) override { m.KrokPodpowiedzi(edytor); }

private:
    TMGlowny &m;
};

}  // namespace

// The panel over the tags tree, the one-line prototype panes and the floating hint list.
void TMGlowny::zbudujInspektor()
{
    // Three things come first: zbudujUklad must have filled m_k->uklad, since the panel goes into
    // its ZakladkaTagi, and built the tag database, which znaczniki() reads. The controller is
    // stored before zbuduj, as inspektor() dereferences it.
    m_k->inspektor = new authoring::InspectorController(*this, std::make_unique<HostInspektora>(*this), this);
    inspektor().zbuduj(m_k->uklad.ZakladkaTagi);
    // The hints come after the inspector because their host reads its Ramka and AktualnyZnacznik.
    // The destructor takes these controllers down before the inspector for the same reason.
    zbudujPodpowiedzi();
    zbudujListePodpowiedzi();
}

void TMGlowny::AnalizaTAG() { inspektor().AnalizaTAG(); }
void TMGlowny::InfoTAG(const QByteArray &tag, const QByteArray &attribute) { inspektor().InfoTAG(tag, attribute); }
void TMGlowny::WypelnijInspektor() { inspektor().WypelnijInspektor(); }
void TMGlowny::ZmianyInsepktorTAG(QObject *sender) { inspektor().ZmianyInsepktorTAG(sender); }
void TMGlowny::InspektorTAGKliknieto(QObject *sender) { inspektor().InspektorTAGKliknieto(sender); }
void TMGlowny::InspektorTAGKlik(QObject *sender) { inspektor().InspektorTAGKlik(sender); }
void TMGlowny::InspektorOnEnter() { inspektor().InspektorOnEnter(); }
void TMGlowny::InspektorOnExit() { inspektor().InspektorOnExit(); }
