// The main window's insertion: the controller over the window's state, and the forwarders.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "authoring/insertion/insertion_controller.h"
#include "authoring/insertion/insertion_host.h"
#include "shell/clipboard_slots/clipboard_slots_controller.h"

#include <QMenuBar>

namespace {

// Gives the insertion controller the window's state without a copy of its own. The clipboard slots
// and the parser are looked up at each call, which matters because zbudujMenu creates this host
// well before the constructor reaches zbudujSchowki.
class HostWstawiania : public authoring::InsertionHost {
public:
    explicit HostWstawiania(TMGlowny &okno) : m(okno) {}
    QString sufiksXHTML() const override { return m.SufiksXHTML; }
    authoring::THTMLParser &parserHTML() override { return m.parserHTML(); }
    // schowki() on the window is the slots controller's accessor, not this method; the texts
    // themselves hang on its SchowkiPrywatne pointer, which has to be set by the time a slot
    // command runs.
    shell::TekstySchowkow &schowki() override { return *m.schowki().SchowkiPrywatne; }
    bool polecenieOkna(int tag, bool zNadawca) override { return m.PolecenieOkna(tag, zNadawca); }
    // Writes the same flag that HostInspektora exposes by reference, so the ASCII table and the
    // inspector share one notion of having the focus.
    void fokusInspektora(bool fokus) override { m.FokusInspektora = fokus; }
    void paleta() override { m.SprawdzKolor(false); }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujWstawianie()
{
    // The pointer is stored first because wstawianie() on the next line dereferences it. Only the
    // menus are built here: the toolbars and the ASCII table need the layout, so zbudujUklad adds
    // them later through the same controller.
    m_k->wstawianie = new authoring::InsertionController(*this, std::make_unique<HostWstawiania>(*this), this);
    wstawianie().zbudujMenu(this, menuBar());
}

QByteArray TMGlowny::KodZnacznik(const QByteArray &text) { return wstawianie().KodZnacznik(text); }
void TMGlowny::WstawTresc(const QByteArray &text) { wstawianie().WstawTresc(text); }
void TMGlowny::WstawPolecenie(const QByteArray &open, const QByteArray &close, int column, int back, int line)
{
    wstawianie().WstawPolecenie(open, close, column, back, line);
}
void TMGlowny::WstawHead(const QByteArray &text) { wstawianie().WstawHead(text); }
void TMGlowny::WielkoscTAGOW(bool upperTags, bool quotes, bool upperParams)
{
    wstawianie().WielkoscTAGOW(upperTags, quotes, upperParams);
}
void TMGlowny::UstawDown(int tag, bool value) { wstawianie().UstawDown(tag, value); }
void TMGlowny::UstawEnabled(int tag, bool value) { wstawianie().UstawEnabled(tag, value); }
void TMGlowny::WstawElement(QObject *sender) { wstawianie().WstawElement(sender); }
void TMGlowny::GMN14Click() { wstawianie().GMN14Click(); }
void TMGlowny::Tree3DblClick(QTreeWidgetItem *item) { wstawianie().Tree3DblClick(item); }
void TMGlowny::HEX1Click(QObject *sender) { wstawianie().HEX1Click(sender); }
void TMGlowny::Tree3Enter() { wstawianie().Tree3Enter(); }
void TMGlowny::Tree3Exit() { wstawianie().Tree3Exit(); }
