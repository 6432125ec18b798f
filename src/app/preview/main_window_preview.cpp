// The main window's preview commands: each hands over to the preview controller, which keeps
// the preview page, the live-preview pane and the outside browsers.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "authoring/insertion/insertion_controller.h"
#include "shell/documents/tedytor.h"
#include "shell/saving/saving_controller.h"
#include "tools/design/design_controller.h"
#include "tools/design/design_host.h"
#include "tools/preview/preview_controller.h"
#include "tools/preview/preview_host.h"
#include "tools/runners/runners_controller.h"

namespace {

// Serves the preview from the window and from its parts record. The runners are looked up in the
// record at the call, so they may be built after the preview.
class HostPodgladu : public tools::PreviewHost {
public:
    HostPodgladu(TMGlowny &okno, CzesciOkna &czesci) : m(okno), k(czesci) {}
    QString kopiaPodgladu(TEdytor &dokument) override
    {
        // Save first, then read the name: the preview shows the temporary copy, and NazwaTemp is
        // read only after ZapiszTemp has had its chance to set it.
        m.ZapiszTemp(&dokument);
        return dokument.NazwaTemp;
    }
    void wysokoscPodgladuDyn(int wysokosc) override { m.PodgladDyn = wysokosc; }
    void szablonPodgladu(TEdytor &dokument) override { k.uruchamianie->PodgladSzablonu(dokument); }

private:
    TMGlowny &m;
    CzesciOkna &k;
};

class HostProjektu : public tools::DesignHost {
public:
    explicit HostProjektu(TMGlowny &okno) : m(okno) {}
    void ustawDown(int tag, bool wcisniety) override { m.wstawianie().UstawDown(tag, wcisniety); }
    bool &konfSzczegoly() override { return m.KonfSzczegoly; }

private:
    TMGlowny &m;
};

}  // namespace

// Builds the preview and the design page together because they share the tab widget and refer to
// each other. The insertion and saving controllers must exist already, since both are given their
// link to the design page here.
void TMGlowny::zbudujPodglad()
{
    // Taken from the layout record before anything else, as both controllers are handed this
    // member below.
    OgolnaZak = m_k->uklad.OgolnaZak;
    m_k->podglad = new tools::PreviewController(*this, std::make_unique<HostPodgladu>(*this, *m_k), this);
    podglad().zbuduj({OgolnaZak, m_k->uklad.TabSheet2, Panel2, ObszarEdycji, MDokument, GMN57, PasekNarzedzi_Glowny});
    m_k->projekt = new tools::DesignController(*this, std::make_unique<HostProjektu>(*this), this);
    m_k->projekt->zbuduj({OgolnaZak, m_k->uklad.TabSheet13, MWidok});
    // The links are set only after zbuduj, so the other controllers receive a design page that
    // already has its widgets.
    podglad().Projekt = m_k->projekt;
    wstawianie().StronaProjektu = m_k->projekt;
    // Gives the saving controller a way to call oddajZmiany on the design page without depending
    // on its type.
    zapisywanie().OddajProjekt = [this] { m_k->projekt->oddajZmiany(); };
}

void TMGlowny::WebOpcje(QObject *sender) { podglad().WebOpcje(sender); }

void TMGlowny::GMN88Click() { podglad().GMN88Click(); }

void TMGlowny::GMN99Click()
{
    // The pointer is null until zbudujPodglad has made the design controller; a command that comes
    // earlier does nothing.
    if (m_k->projekt)
        m_k->projekt->GMN99Click();
}

void TMGlowny::AdresKeyPress() { podglad().AdresKeyPress(); }

bool TMGlowny::Zapisz(const QString &plik, const QByteArray &tekst, const TEdytor &dokument)
{
    return podglad().Zapisz(plik, tekst, dokument);
}

void TMGlowny::OdswiezPodgladDynamiczny() { podglad().OdswiezPodgladDynamiczny(); }

void TMGlowny::PodgladPrzegladarka(QObject *sender) { podglad().PodgladPrzegladarka(sender); }
