// The main window's search, replace, go-to-line and bookmark commands: each hands over to the
// search controller, which sees the window through HostSzukania.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"
#include "shell/language/language_controller.h"
#include "tools/design/design_controller.h"

#include "shell/editing/edit_controller.h"
#include "shell/search/search_controller.h"
#include "shell/search/search_host.h"

namespace {

// Joins three concerns of the window for the search: the messages of the language controller, the
// project-page check of the edit controller and the conversion between code pages.
class HostSzukania : public shell::SearchHost {
public:
    explicit HostSzukania(TMGlowny &okno) : m(okno) {}
    // Hands out a reference to the language controller's own table and not a copy, so the search
    // reads the messages that are in the table at that moment.
    const shell::TablicaKomunikatow &komunikaty() const override { return m.jezyk().Komunikaty; }
    // Asks the edit controller at the time of the command, so edycja() has to be ready by the
    // first search, though not yet when the host is made.
    bool naStronieProjektu(int polecenie) override { return m.edycja().naStronieProjektu(polecenie); }
    QByteArray konwertuj(int zrodlo, int cel, const QByteArray &tekst) override
    {
        return m.Konwertuj(zrodlo, cel, tekst);
    }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujMenuSzukania()
{
    // Stored before the menu is built, because szukanie() on the next line needs it. The host goes
    // to the controller as a unique_ptr and so is owned there.
    m_k->szukanie = new shell::SearchController(*this, std::make_unique<HostSzukania>(*this), this);
    szukanie().zbudujMenuSzukania(MEdycja);
}

void TMGlowny::OpcZnajdzExecute() { szukanie().OpcZnajdzExecute(); }
void TMGlowny::OpcZastapExecute()
{
    // Has to come before the dialog opens; called later, the dialog would start on the text as it
    // was before oddajKod(). The design part m_k->projekt must exist by then, as it is
    // dereferenced with no check.
    m_k->projekt->oddajKod();  // the replace dialog works on the text
    szukanie().OpcZastapExecute();
}
void TMGlowny::GMN64Click() { szukanie().GMN64Click(); }
void TMGlowny::GMN100Click() { szukanie().GMN100Click(); }
void TMGlowny::GMN66Click() { szukanie().GMN66Click(); }
void TMGlowny::ShowSearchReplaceDialog(bool zamiana) { szukanie().ShowSearchReplaceDialog(zamiana); }
void TMGlowny::DoSearchReplaceText(bool zamiana, bool wstecz) { szukanie().DoSearchReplaceText(zamiana, wstecz); }

// The answer goes back through action, which is passed on by reference, so the caller reads the
// controller's choice from its own variable after the call.
void TMGlowny::SynEditorReplaceText(TSynEdit &edytor, const QByteArray &found, const QByteArray &replacement, int line,
                                    int column, int &action)
{
    szukanie().SynEditorReplaceText(edytor, found, replacement, line, column, action);
}

void TMGlowny::UstawZakladke(QObject *sender) { szukanie().UstawZakladke(sender); }
void TMGlowny::SkoczDoZakladki(QObject *sender) { szukanie().SkoczDoZakladki(sender); }
void TMGlowny::UsunZakladke(QObject *sender) { szukanie().UsunZakladke(sender); }
