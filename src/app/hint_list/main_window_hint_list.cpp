// The main window's hint list: the controller's host over the window, its building and the
// forwarders of the window's hint-list commands.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"
#include "shell/timer/timer_controller.h"

#include "authoring/hint_list/hint_list_controller.h"
#include "authoring/hint_list/hint_list_host.h"

namespace {

// Gives the hint list what it needs from the rest of the window. The popup counter is a reference
// into the timer controller's state, so the list and the timer work on one counter and not on two
// copies.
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
    // The controller is stored before zbuduj() is called, so code that asks for listaPodpowiedzi()
    // during the building already finds it. The forwarders below depend on this step too.
    m_k->listaPodpowiedzi = new authoring::HintListController(*this, std::make_unique<HostListyPodpowiedzi>(*this),
                                                              this);
    listaPodpowiedzi().zbuduj();
}

void TMGlowny::UkryjPoleHint() { listaPodpowiedzi().UkryjPoleHint(); }
void TMGlowny::UmiescPoleHint() { listaPodpowiedzi().UmiescPoleHint(); }
void TMGlowny::WprowadzPoleHint() { listaPodpowiedzi().WprowadzPoleHint(); }
// The character is passed by reference, so the controller can alter it for the caller.
void TMGlowny::PoleHintKeyPress(QObject *sender, char &key) { listaPodpowiedzi().PoleHintKeyPress(sender, key); }
void TMGlowny::PoleHintDblClick() { listaPodpowiedzi().PoleHintDblClick(); }

// The editor keys controller comes here through HostKlawiszy::klawiszeListyPodpowiedzi(). The key
// stays a reference all the way, so what the list does to it is visible to the key handling that
// asked.
void TMGlowny::KlawiszeListyPodpowiedzi(TSynEdit *sender, int &key, Qt::KeyboardModifiers shift)
{
    listaPodpowiedzi().KlawiszeListyPodpowiedzi(sender, key, shift);
}
