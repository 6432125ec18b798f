// The main window's analyser commands: each hands over to the analyser controller, which keeps
// the run, the tree, the statistics of the tab "ZakladkaAnal" and the lists for the hints.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "platform/widgets/status_bar.h"
#include "shell/code_pages/code_pages_controller.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "tools/analyser/analyser_controller.h"
#include "tools/analyser/analyser_host.h"

namespace {

// Adapts the main window to the interface through which the analyser controller reads and changes
// it. zbudujAnalizator makes the controller with this adapter and then hands it the widgets to
// work with; the window's other methods here go through analizator(), so they need that step to
// have run. The adapter keeps only a reference to the window and asks it anew at each call, so a
// changed setting or current document is seen at once.
class HostAnalizy : public tools::AnalyserHost {
public:
    explicit HostAnalizy(TMGlowny &okno) : m(okno) {}
    TEdytor *aktualnyDokument() const override { return m.AktualnyDokument(); }
    bool dokumentOtwarty(const TEdytor *dokument) const override
    {
        // The pointer is only compared, never dereferenced, so a document that has been closed in
        // the meantime can be asked about.
        for (int i = 0; i < m.IloscDokumentow(); ++i)
            if (m.Dokumenty(i) == dokument)
                return true;
        return false;
    }
    bool autoAnaliza() const override { return m.ustawienia().Konf_AutoAnaliza; }
    bool autoAnalizaGl() const override { return m.ustawienia().Konf_AutoAnalizaGl; }
    // A reference to the window's own flag, so the controller's writes are seen by the window too.
    bool &analizaTrwa() override { return m.AnalizaTrwa; }
    shell::codepages::ZbiorZnakow znakiSlowa() const override { return m.kodowania().ZnakiSlowa; }
    QString komunikat(int slot) const override { return m.Komunikat(slot); }
    void tekstStatusu(const QString &tekst) override { m.Status->setPanelText(7, tekst); }
    void statusGotowy() override
    {
        // With no current document, pane 7 is blanked instead of being refreshed by UstawStatus.
        if (m.AktualnyDokument())
            m.UstawStatus();
        else
            m.Status->setPanelText(7, QString());
    }
    void przejdzDoDokumentu(const QString &sciezka) override { m.PrzejdzDoDokumentu(sciezka, false); }
    void ustawFocus() override { m.UstawFocus(); }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujAnalizator()
{
    // The controller takes ownership of the host. It is stored in m_k first because the zbuduj
    // call below reaches it through analizator().
    m_k->analizator = new tools::AnalyserController(*this, std::make_unique<HostAnalizy>(*this), this);
    tools::WidzetyAnalizy miejsca;
    miejsca.Prawy_Pasek = Prawy_Pasek;
    miejsca.PageControl2 = PageControl2;
    miejsca.ZakladkaAnal = ZakladkaAnal;
    miejsca.AnalizaOn = AnalizaOn;
    analizator().zbuduj(MNarzedzia, miejsca);
}

void TMGlowny::AnalizaDokumentu() { analizator().AnalizaDokumentu(); }

void TMGlowny::AnalizaONClick() { analizator().AnalizaONClick(); }

void TMGlowny::AnalizaBlokadaClick() { analizator().AnalizaBlokadaClick(); }

void TMGlowny::Tree2DblClick() { analizator().Tree2DblClick(); }

void TMGlowny::blokadaAnalizy(bool blokada) { analizator().BlokadaAnalizy = blokada; }
