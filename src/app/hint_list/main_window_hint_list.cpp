// The main window's hint list: the controller's host over the window, its building and the
// forwarders of the window's hint-list commands.
#include "app/main_window/tmglowny.h"
#include "shell/timer/timer_controller.h"

#include "authoring/hint_list/hint_list_controller.h"
#include "authoring/hint_list/hint_list_host.h"

namespace {

class HostListyPodpowiedzi : public authoring::HintListHost {
public:
    explicit HostListyPodpowiedzi(TMGlowny &okno) : m(okno) {}
    shell::HintPopupCounter &licznikPodpowiedzi() override { return m.czas().StanCzasu.hint; }
    QByteArray kodZnacznik(const QByteArray &tekst) override { return m.KodZnacznik(tekst); }
    void analizaTAG() override { m.AnalizaTAG(); }
    void listaNaZadanie() override { m.ListaNaZadanie(); }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujListePodpowiedzi()
{
    m_listaPodpowiedzi =
        new authoring::HintListController(*this, std::make_unique<HostListyPodpowiedzi>(*this), this);
    m_listaPodpowiedzi->zbuduj();
}

void TMGlowny::UkryjPoleHint() { m_listaPodpowiedzi->UkryjPoleHint(); }
void TMGlowny::UmiescPoleHint() { m_listaPodpowiedzi->UmiescPoleHint(); }
void TMGlowny::WprowadzPoleHint() { m_listaPodpowiedzi->WprowadzPoleHint(); }
void TMGlowny::PoleHintKeyPress(QObject *sender, char &key) { m_listaPodpowiedzi->PoleHintKeyPress(sender, key); }
void TMGlowny::PoleHintDblClick() { m_listaPodpowiedzi->PoleHintDblClick(); }

void TMGlowny::KlawiszeListyPodpowiedzi(TSynEdit *sender, int &key, Qt::KeyboardModifiers shift)
{
    m_listaPodpowiedzi->KlawiszeListyPodpowiedzi(sender, key, shift);
}
