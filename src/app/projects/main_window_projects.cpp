// The main window's projects: the controller over the window's menus, and the accessor.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "authoring/insertion/insertion_controller.h"
#include "authoring/templates/templates_controller.h"
#include "tools/projects/projects_controller.h"
#include "tools/projects/projects_host.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// The number reaches the insertion code only through TagPolecenia, so it has to be set before
// WstawElement() is called.
constexpr int KreatorDokumentu = 3012;

// Reaches the window on each call and keeps no project data of its own, so it sees the window's
// state of that moment.
class HostProjektow : public tools::ProjectsHost {
public:
    explicit HostProjektow(TMGlowny &okno) : m(okno) {}
    void zapiszBiezacy() override { m.OpcZapiszExecute(); }
    void kreatorDokumentu() override
    {
        m.wstawianie().TagPolecenia = KreatorDokumentu;
        m.WstawElement(nullptr);
    }
    void wczytajPlik(const QString &sciezka) override { m.Wczytaj_plik(sciezka); }
    void rejestruj(const QString &sciezka) override { m.Rejestruj(sciezka); }
    void aktualizujMySQL() override { m.AktualizujMySQL(); }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujProjekty()
{
    // The controller is made first, because projekty() at the end of this method dereferences
    // m_k->projekty. szablony() is read below too, so the templates have to be built earlier.
    m_k->projekty = new tools::ProjectsController(*this, std::make_unique<HostProjektow>(*this), this);
    tools::MiejscaProjektow miejsca;
    miejsca.pasek = menuBar();
    miejsca.przed = MNarzedzia ? MNarzedzia->menuAction() : nullptr;
    miejsca.nowyDokument = szablony().MNowyDokument;
    miejsca.plik = MPlik;
    const QList<QAction *> pozycje = MPlik->actions();
    // indexOf() gives -1 for a missing item, so zaZamknij becomes 0 and no neighbour is taken.
    // With the item at 4 of 8 actions, the neighbour is at 5; with the item last, at 7, the index
    // 8 is out of range and zamknijPrzed stays null.
    const int zaZamknij = int(pozycje.indexOf(OpcZamknijWszystkie)) + 1;
    miejsca.zamknijPrzed = zaZamknij > 0 && zaZamknij < pozycje.size() ? pozycje.at(zaZamknij) : nullptr;
    miejsca.ekran = PopupEkran;
    projekty().zbuduj(miejsca);
}

// Dereferences the pointer with no check, so it may be called only after zbudujProjekty().
tools::ProjectsController &TMGlowny::projekty() const { return *m_k->projekty; }

void TMGlowny::GenerujHTML() { projekty().GenerujHTML(); }
