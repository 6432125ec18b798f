// The main window's side panel commands: each hands over to the side panel controller, which
// keeps the one-second timer, the statistics panel, the panel's alignment and the "Katalog" tab.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"
#include "authoring/inspector/inspector_controller.h"

#include "authoring/inspector/inspector_rows.h"
#include "tools/analyser/analyser_controller.h"
#include "tools/analyser/document_analyser.h"
#include "tools/side_panel/side_panel_controller.h"
#include "tools/side_panel/side_panel_host.h"
#include "tools/version_check/version_check_controller.h"

namespace {

// Carries the side panel's requests back to the window: opening documents, running the analysis,
// laying out the inspector. The panel needs no knowledge of which controller does the work.
class HostPanelu : public tools::SidePanelHost {
public:
    explicit HostPanelu(TMGlowny &okno) : m(okno) {}
    void przejdzDoDokumentu(const QString &sciezka, bool bezPytania) override
    {
        m.PrzejdzDoDokumentu(sciezka, bezPytania);
    }
    void nowyDokument() override { m.OpcNowyExecute(); }
    void wczytajPlik(const QString &sciezka) override { m.Wczytaj_plik(sciezka); }
    void otworzDokument(const QString &sciezka) override { m.OtworzDokument(sciezka); }
    // This and the width below are only stored in the window's fields, so calling them moves or
    // opens nothing by itself.
    void sciezkaOkna(const QString &katalog) override { m.SciezkaOkna = katalog; }
    void szerokoscPaska(int szerokosc) override { m.SzerokoscPaska = szerokosc; }
    bool oknoZajete() const override { return m.zajete(); }
    void koniecWstrzymania() override
    {
        // Both marks are cleared together, whichever of them was set, so one call ends the hold
        // for the version check and for the analysis alike.
        m.SprawdzanieWersji = false;
        m.AnalizaTrwa = false;
    }
    // Goes straight to the analyser object, so Analizator has to be set before the timer can ask
    // for a planned analysis.
    void analizaZaplanowana() override { m.analizator().Analizator->AnalizaZaplanowana(); }
    void analizaDokumentu() override { m.AnalizaDokumentu(); }
    void rozmiescWierszeInspektora() override
    {
        // Ramka is null while the inspector has no frame; there are no rows to lay out then, and
        // the request is dropped.
        if (m.inspektor().Ramka)
            m.inspektor().Ramka->rozmiescWiersze();
    }
    void pokazReklame() override { m.wersje().PokazReklame(); }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujPanelNarzedzi()
{
    m_k->panelBoczny = new tools::SidePanelController(*this, std::make_unique<HostPanelu>(*this), this);
    // The widgets are matched to the fields by position alone, so two of the same type that change
    // places would still compile and end up in each other's role. The analyser has to be built
    // first, because its statistics widget is among them, and uklad must already hold the tab for
    // the folder.
    panelBoczny().zbuduj({Prawy_Pasek, PageControl2, ZakladkaAnal, Suwak, G01, Timer1,
                          analizator().widzety().Statystyki, Pokazpanel1, m_k->uklad.ZakladkaKatalog});
}

// The sender is passed on unchanged, so the controller can still tell which object asked.
void TMGlowny::Timer1Timer(QObject *sender) { panelBoczny().Timer1Timer(sender); }

void TMGlowny::ANL1Click(QObject *sender) { panelBoczny().ANL1Click(sender); }

void TMGlowny::SuwakMoved() { panelBoczny().SuwakMoved(); }

void TMGlowny::FormResize() { panelBoczny().FormResize(); }

void TMGlowny::G01Click() { panelBoczny().G01Click(); }

void TMGlowny::G01x2Click(QObject *sender) { panelBoczny().G01x2Click(sender); }

void TMGlowny::ListaPlikowDblClick() { panelBoczny().ListaPlikowDblClick(); }

void TMGlowny::rozmiarDokumentu(const QString &rozmiar) { panelBoczny().rozmiarDokumentu(rozmiar); }
