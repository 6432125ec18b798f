// The main window's template commands: each hands over to the templates controller, which
// keeps the template items of the menus, the toolbar and the context menu.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "authoring/templates/templates_controller.h"
#include "authoring/templates/templates_host.h"
#include "tools/design/design_controller.h"
#include "tools/projects/projects_controller.h"

namespace {

// The templates see the open project, the saving and the analysis through this host, and ask for
// the project's name and author each time, so a project opened later is picked up.
class HostSzablonow : public authoring::TemplatesHost {
public:
    // Takes the window's parts beside the window, because oddajKodProjektu() needs the projekt
    // part. The struct is held by reference, so projekt may be filled in after the host is made,
    // but has to be set before the first call.
    HostSzablonow(TMGlowny &okno, CzesciOkna &czesci) : m(okno), k(czesci) {}
    QString sufiksXHTML() const override { return m.SufiksXHTML; }
    bool projektOtwarty() const override { return m.ProjektOtwarty(); }
    // Read from the projects controller's own record, so projekty() has to be valid when a
    // template asks for the project's name or author.
    QString nazwaProjektu() const override { return m.projekty().Projekt.Nazwa; }
    QString autorProjektu() const override { return m.projekty().Projekt.Autor; }
    void zmienTypPliku(int typ) override { m.Zmien_TypPliku(typ); }
    bool zapiszDokument(TEdytor &dokument) override { return m.zapiszDokument(dokument); }
    void analizaDokumentu() override { m.AnalizaDokumentu(); }
    void otworzDokument(const QString &sciezka) override { m.OtworzDokument(sciezka); }
    void wczytajPlik(const QString &sciezka) override { m.Wczytaj_plik(sciezka); }
    void zaladujJezyk(QWidget *okno) override { m.ZaladujJezyk(okno); }
    void oddajKodProjektu() override { k.projekt->oddajKod(); }

private:
    TMGlowny &m;
    CzesciOkna &k;
};

}  // namespace

void TMGlowny::zbudujSzablony()
{
    m_k->szablony = new authoring::TemplatesController(*this, std::make_unique<HostSzablonow>(*this, *m_k), this);
    // The menus, the toolbar and OpcNowy are handed over as they are now, so they have to be made
    // before the templates. The projects take MNowyDokument from this controller, so this method
    // in turn runs before zbudujProjekty().
    szablony().zbudujMenuSzablonow(MPlik, Uruchomkopie1, PasekNarzedzi_Glowny, OpcNowy, PopupEkran);
}

void TMGlowny::ProstySzablon(QObject *sender) { szablony().ProstySzablon(sender); }
void TMGlowny::DokumentPERL2Click(QObject *sender) { szablony().DokumentPERL2Click(sender); }
void TMGlowny::Zszablonu() { szablony().Zszablonu(); }
void TMGlowny::ZapiszJakoSzablon() { szablony().ZapiszJakoSzablon(); }
