// The main window's clipboard slots: the controller over the window's state, the forwarders
// and the viewer of command 3007.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "authoring/window_commands/window_registry.h"
#include "shell/clipboard_slots/clipboard_slots_controller.h"
#include "shell/clipboard_slots/clipboard_slots_host.h"
#include "shell/clipboard_slots/tschowek.h"

namespace {

// Connects the clipboard slots controller with the main window in both directions: the controller
// reaches the system clipboard and WstawElement through this host, and the window's methods
// forward to the controller. zbudujSchowki has to come before the forwarders and before the
// viewer, which works on the controller's slots.
class HostSchowkow : public shell::ClipboardSlotsHost {
public:
    explicit HostSchowkow(TMGlowny &okno) : m(okno) {}
    QClipboard *schowekSystemowy() override { return m.SchowekSystemowy; }
    void wstawElement(QObject *sender) override { m.WstawElement(sender); }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujSchowki()
{
    m_k->schowki = new shell::ClipboardSlotsController(*this, std::make_unique<HostSchowkow>(*this), this);
    // Comes after the assignment to m_k, since schowki() has to find the controller.
    schowki().zbudujSchowki(*this, MEdycja, PopupEkran);
}

void TMGlowny::XWczytaj(QByteArray &slot, const QString &plik) { schowki().XWczytaj(slot, plik); }
bool TMGlowny::XZapisz(const QByteArray &text, const QString &plik) { return schowki().XZapisz(text, plik); }
void TMGlowny::StanSchowkow() { schowki().StanSchowkow(); }
void TMGlowny::PodgladSchowkow() { schowki().PodgladSchowkow(); }

// Command 3007 opens the viewer through the window commands.
QWidget *oknoPodgladuSchowkow(const authoring::WywolanieOkna &wywolanie)
{
    auto *okno = qobject_cast<TMGlowny *>(wywolanie.wlasciciel);
    // An owner that is not the main window has no slots to show, so no viewer is made.
    if (!okno)
        return nullptr;
    auto *podglad = new TSchowek(*okno->schowki().SchowkiPrywatne, okno->SchowekSystemowy, okno);
    // Runs when the viewer is deleted, not when it is merely hidden.
    QObject::connect(podglad, &QObject::destroyed, okno, [okno] { okno->StanSchowkow(); });
    return podglad;
}
