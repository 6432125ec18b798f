// The main window's plug-ins: the script interface's services over the window, the menu, and
// the runners' "Vornik" templates handed to the interpreter.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "authoring/insertion/insertion_controller.h"
#include "authoring/window_commands/window_registry.h"
#include "shell/highlighting/editor_highlighter.h"
#include "shell/settings/settings_controller.h"
#include "shell/settings/settings_record.h"
#include "tools/plugins/plugins_controller.h"
#include "tools/plugins/plugins_host.h"
#include "tools/plugins/script_window.h"
#include "tools/runners/runners_controller.h"
#include "tools/splash/twizytowka.h"

#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

// Lets a running script act on the window through the same methods the menus use, so script
// actions and user actions share one path.
class HostWtyczek : public tools::PluginsHost {
public:
    explicit HostWtyczek(TMGlowny &okno) : m(okno) {}
    void serwis(int tag) override
    {
        // The tag has to be stored first: WstawElement is called with a null sender, so there is
        // no action to take the command number from.
        m.wstawianie().TagPolecenia = tag;
        m.WstawElement(nullptr);
    }
    void zmienKodowanie(int kodowanie) override { m.Zmien_Kodowanie(kodowanie); }
    QByteArray konwertuj(int z, int na, const QByteArray &tekst) override { return m.Konwertuj(z, na, tekst); }
    void wstawPolecenie(const QByteArray &otwarcie, const QByteArray &zamkniecie, int kolumna, int cofnij,
                        int linia) override
    {
        m.WstawPolecenie(otwarcie, zamkniecie, kolumna, cofnij, linia);
    }
    // The action itself is passed as the sender, as though the user had chosen it.
    void nowyPlik() override { m.OpcNowyExecute(m.OpcNowy); }
    void zmienTypPliku(int typ) override { m.Zmien_TypPliku(typ); }
    void aktywneOkno(int indeks) override { m.AktywneOkno(indeks); }
    void ustawieniaOkna(int indeks) override { m.UstawieniaOkna(indeks); }
    void zamknijOkno() override { m.OpcZamknijExecute(); }
    void zapiszPlik(const QString &sciezka) override { m.Zapisz_plik(sciezka); }
    void zapiszTemp() override { m.ZapiszTemp(m.AktualnyDokument()); }
    void wczytajPlik(const QString &sciezka) override
    {
        // Loading from a script needs a current document; without one the call does nothing and
        // the script is not told.
        if (m.AktualnyDokument())
            m.Wczytaj_plik(sciezka);
    }
    // The window closes once the script is over: the run still stands on it.
    void zamknijProgram() override
    {
        // A zero timer defers the close until control is back in the event loop. Passing m as the
        // context cancels the call if the window is destroyed first, so w is not used after that.
        QTimer::singleShot(0, &m, [w = &m] { w->close(); });
    }
    void zamknijWszystkie() override { m.OpcZamknijWszystkieExecute(nullptr); }
    QByteArray kodZnacznik(const QByteArray &tekst) override { return m.KodZnacznik(tekst); }
    QString sciezka(const QString &sciezka) override { return m.Sciezka(sciezka); }
    int rozpoznajKodowanie(const QByteArray &tekst) override { return m.RozpoznajKodowanie(tekst); }
    QString nazwaKodowania(int kodowanie) const override { return m.nazwaKodowania(kodowanie); }
    QAction *tylkoDoOdczytu() override { return m.OpcTylkoDoOdczytu; }
    // Goes through the menu command and not just the field, so whatever else the command does
    // happens too, even if the mode already had the wanted value. For example, with XHTML on and
    // wlaczony true, the field is set to false and the command turns it back to true.
    void ustawXHTML(bool wlaczony) override
    {
        // "Dokument XHTML" turns the mode over: from the opposite it lands on wlaczony.
        m.ustawienia().XHTMLEnabled = !wlaczony;
        m.GMN97Click();
    }
    bool XHTML() const override { return m.ustawienia().XHTMLEnabled; }
    // Searches the window's descendants at every depth, but not the window itself, ignoring letter
    // case. If several share the name, the first one found is returned; with no match the result
    // is null.
    QObject *komponent(const QString &nazwa) override
    {
        const QList<QObject *> wszystkie = m.findChildren<QObject *>();
        for (QObject *o : wszystkie)
            if (o->objectName().compare(nazwa, Qt::CaseInsensitive) == 0)
                return o;
        return nullptr;
    }

private:
    TMGlowny &m;
};

}  // namespace

// Run it after the runners are built, since m_k->uruchamianie is dereferenced at the end to
// receive the interpreter.
void TMGlowny::zbudujWtyczki()
{
    m_k->wtyczki = new tools::PluginsController(*this, std::make_unique<HostWtyczek>(*this), this);
    m_k->wtyczki->TekstWizytowki = tools::postepStartu;  // the splash's progress while it shows
    // The Help menu's action is looked up only if the menu exists; otherwise the controller gets
    // null.
    m_k->wtyczki->zbuduj(menuBar(), MPomoc ? MPomoc->menuAction() : nullptr);
    tools::PluginsController *wtyczki = m_k->wtyczki;
    // The lambda holds the controller's pointer and not the window, so the runners may call it
    // only while the plug-ins controller lives.
    m_k->uruchamianie->InterpreterSkryptu = [wtyczki](TEdytor &dokument) { wtyczki->uruchomDokument(dokument); };
}

// The script window of command 3043.
QWidget *oknoInterpretera(const authoring::WywolanieOkna &w)
{
    auto *glowny = qobject_cast<TMGlowny *>(w.wlasciciel);
    // Without the main window there is nothing for a script to work on, so no window is made and
    // the caller must cope with null.
    if (!glowny)
        return nullptr;
    tools::KontekstInterpretera k;
    k.okno = glowny;
    // Found by type among the window's children; null if zbudujWtyczki has not run yet.
    k.wtyczki = glowny->findChild<tools::PluginsController *>();
    // The colour set is fetched each time an editor is coloured, so a change made in the meantime
    // is taken up.
    k.kolorowaniePAS = [glowny](TSynEdit &edytor) {
        shell::highlighting::UstawKolorowanie(edytor, shell::highlighting::Kolorowanie::PAS, false, false,
                                              glowny->koloryKolorowania());
    };
    return new tools::TInterpreter(k, w.wlasciciel);
}
