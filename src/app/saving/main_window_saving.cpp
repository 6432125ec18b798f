// The main window's saving commands: each hands over to the saving controller, which keeps the
// saving items, the mail component and the FTP and META seams.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"
#include "tools/preview/preview_controller.h"
#include "tools/projects/projects_controller.h"

#include "authoring/page_sections/meta_refresh.h"
#include "shell/saving/saving_controller.h"
#include "shell/saving/saving_host.h"
#include "tools/preview/preview_page.h"

namespace {

// Gives the saving controller the window's signal, the preview's address field and the project
// folder. Each is looked up when asked for, so the preview and the projects may be built later
// than the saving, as long as they exist by the time of the call.
class HostZapisu : public shell::SavingHost {
public:
    explicit HostZapisu(TMGlowny &okno) : m(okno) {}
    void rejestruj(const QString &sciezka) override { m.Rejestruj(sciezka); }
    void dokumentyZmienione() override { emit m.dokumentyZmienione(); }
    // The address field belongs to the preview page, so there is none until Podglad is set. Null
    // is therefore a normal answer here, and the caller has to allow for it.
    QLineEdit *adres() override { return m.podglad().Podglad ? m.podglad().Podglad->Adres : nullptr; }
    QString folderProjektu() const override { return m.projekty().katalogStartowy(); }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujZapisywanie()
{
    // zapisywanie() is called right after this line and by the forwarders below, so the pointer
    // has to be stored before any of them runs.
    m_k->zapisywanie = new shell::SavingController(*this, std::make_unique<HostZapisu>(*this), this);
    zapisywanie().zbudujMenuZapisu(MPlik, OpcZamknij, PopupEkran);
    // The META block is refreshed with the settings of the moment of saving.
    zapisywanie().OdswiezMETA = [this](TEdytor &dokument) {
        // The case of the tags depends on two settings together, Konf_ZNC_Wielkie and
        // XHTMLEnabled. The lambda captures the window and not the values, so it must not be
        // called once the window is gone.
        authoring::odswiezMETA(dokument,
                               {authoring::wielkoscZnacznikow(ustawienia().Konf_ZNC_Wielkie, ustawienia().XHTMLEnabled),
                                Wciecie, SufiksXHTML});
    };
}

bool TMGlowny::ZapiszTemp(TEdytor *dokument, int lastLine, bool dropSlash)
{
    return zapisywanie().ZapiszTemp(dokument, lastLine, dropSlash);
}
void TMGlowny::UsunTemp(TEdytor *dokument) { zapisywanie().UsunTemp(dokument); }
// Names no document and leaves the choice to the controller; the overload below saves the document
// that it is given.
bool TMGlowny::Zapisz_plik(const QString &path) { return zapisywanie().Zapisz_plik(path); }
bool TMGlowny::Zapisz_plik(TEdytor &dokument, const QString &path) { return zapisywanie().Zapisz_plik(dokument, path); }
bool TMGlowny::zapiszDokument(TEdytor &dokument) { return zapisywanie().zapiszDokument(dokument); }
// There is no separate flag for a running transfer: a name in NazwaFTP is the sign of one. Code
// that sets or clears that name therefore changes this answer too.
bool TMGlowny::wysylanieTrwa() const { return !zapisywanie().NazwaFTP.isEmpty(); }
void TMGlowny::OpcZapiszExecute() { zapisywanie().OpcZapiszExecute(); }
void TMGlowny::GMN68Click() { zapisywanie().GMN68Click(); }
void TMGlowny::GMN69Click() { zapisywanie().GMN69Click(); }
void TMGlowny::EksportRTFClick() { zapisywanie().EksportRTFClick(); }
void TMGlowny::DokumentHTML1Click() { zapisywanie().DokumentHTML1Click(); }
void TMGlowny::WyslijMaila(QObject *sender) { zapisywanie().WyslijMaila(sender); }
