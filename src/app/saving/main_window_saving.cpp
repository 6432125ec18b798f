// The main window's saving commands: each hands over to the saving controller, which keeps the
// saving items, the mail component and the FTP and META seams.
#include "app/main_window/tmglowny.h"
#include "tools/preview/preview_controller.h"

#include "shell/saving/saving_controller.h"
#include "shell/saving/saving_host.h"
#include "tools/preview/preview_page.h"

namespace {

class HostZapisu : public shell::SavingHost {
public:
    explicit HostZapisu(TMGlowny &okno) : m(okno) {}
    void rejestruj(const QString &sciezka) override { m.Rejestruj(sciezka); }
    void dokumentyZmienione() override { emit m.dokumentyZmienione(); }
    QTabWidget *zakladki() override { return m.Page; }
    QLineEdit *adres() override { return m.podglad().Podglad ? m.podglad().Podglad->Adres : nullptr; }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujZapisywanie()
{
    m_zapisywanie = new shell::SavingController(*this, std::make_unique<HostZapisu>(*this), this);
    m_zapisywanie->zbudujMenuZapisu(MPlik, OpcZamknij, PopupEkran);
}

bool TMGlowny::ZapiszTemp(TEdytor *dokument, int lastLine, bool dropSlash)
{
    return m_zapisywanie->ZapiszTemp(dokument, lastLine, dropSlash);
}
void TMGlowny::UsunTemp(TEdytor *dokument) { m_zapisywanie->UsunTemp(dokument); }
bool TMGlowny::Zapisz_plik(const QString &path) { return m_zapisywanie->Zapisz_plik(path); }
bool TMGlowny::Zapisz_plik(TEdytor &dokument, const QString &path) { return m_zapisywanie->Zapisz_plik(dokument, path); }
bool TMGlowny::zapiszDokument(TEdytor &dokument) { return m_zapisywanie->zapiszDokument(dokument); }
bool TMGlowny::wysylanieTrwa() const { return !m_zapisywanie->NazwaFTP.isEmpty(); }
void TMGlowny::OpcZapiszExecute() { m_zapisywanie->OpcZapiszExecute(); }
void TMGlowny::GMN68Click() { m_zapisywanie->GMN68Click(); }
void TMGlowny::GMN69Click() { m_zapisywanie->GMN69Click(); }
void TMGlowny::EksportRTFClick() { m_zapisywanie->EksportRTFClick(); }
void TMGlowny::DokumentHTML1Click() { m_zapisywanie->DokumentHTML1Click(); }
void TMGlowny::WyslijMaila(QObject *sender) { m_zapisywanie->WyslijMaila(sender); }
