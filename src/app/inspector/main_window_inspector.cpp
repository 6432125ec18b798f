// The main window's tag inspector: the controller's host over the window, its building and the
// forwarders of the window's inspector commands.
#include "app/main_window/tmglowny.h"
#include "shell/timer/timer_controller.h"

#include "authoring/hint_list/hint_list_controller.h"
#include "authoring/inspector/inspector_controller.h"
#include "authoring/inspector/inspector_host.h"
#include "authoring/tag_database/tag_database_controller.h"

namespace {

class HostInspektora : public authoring::InspectorHost {
public:
    explicit HostInspektora(TMGlowny &okno) : m(okno) {}
    const QList<authoring::TGrupa> &znaczniki() const override { return m.bazaZnacznikow().Znaczniki; }
    authoring::THTMLParser &parserHTML() override { return m.parserHTML(); }
    shell::HintPopupCounter &licznikPodpowiedzi() override { return m.czas().StanCzasu.hint; }
    bool &fokusInspektora() override { return m.FokusInspektora; }
    QString sciezka(const QString &plik) override { return m.Sciezka(plik); }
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
    m_inspektor = new authoring::InspectorController(*this, std::make_unique<HostInspektora>(*this), this);
    m_inspektor->zbuduj(m_uklad.ZakladkaTagi);
    zbudujPodpowiedzi();
    zbudujListePodpowiedzi();
}

void TMGlowny::AnalizaTAG() { m_inspektor->AnalizaTAG(); }
void TMGlowny::InfoTAG(const QByteArray &tag, const QByteArray &attribute) { m_inspektor->InfoTAG(tag, attribute); }
void TMGlowny::WypelnijInspektor() { m_inspektor->WypelnijInspektor(); }
void TMGlowny::ZmianyInsepktorTAG(QObject *sender) { m_inspektor->ZmianyInsepktorTAG(sender); }
void TMGlowny::InspektorTAGKliknieto(QObject *sender) { m_inspektor->InspektorTAGKliknieto(sender); }
void TMGlowny::InspektorTAGKlik(QObject *sender) { m_inspektor->InspektorTAGKlik(sender); }
void TMGlowny::InspektorOnEnter() { m_inspektor->InspektorOnEnter(); }
void TMGlowny::InspektorOnExit() { m_inspektor->InspektorOnExit(); }
