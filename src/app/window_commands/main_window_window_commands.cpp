// The main window's window and tool commands: the controller over the window's state, and
// the forwarder.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "authoring/insertion/insertion_controller.h"
#include "authoring/window_commands/command_items.h"
#include "authoring/window_commands/window_commands_controller.h"
#include "authoring/window_commands/window_commands_host.h"
#include "shell/timer/timer_controller.h"
#include "tools/projects/projects_controller.h"

#include <QMenuBar>
#include <QTabWidget>

namespace {

constexpr int StronaPodgladu = 1;  // OgolnaZak's second page

// Answers the window commands from the window and its timer and project parts. It keeps only a
// reference to the window, so settings such as the indent are read afresh for each command.
class HostPolecenOkien : public authoring::WindowCommandsHost {
public:
    explicit HostPolecenOkien(TMGlowny &okno) : m(okno) {}
    QString wciecie() const override { return m.Wciecie; }
    QString sufiksXHTML() const override { return m.SufiksXHTML; }
    void wielkoscTagow(bool upperTags, bool quotes, bool upperParams) override
    {
        m.WielkoscTAGOW(upperTags, quotes, upperParams);
    }
    QWidget *stronaPodgladu() override
    {
        // By name: the nearest OgolnaZak under the window is the one that shows.
        auto *ogolna = m.findChild<QTabWidget *>(QStringLiteral("OgolnaZak"));
        // Null both when there is no such tab widget and when another of its pages is current, so
        // a caller gets a page only while that page is the chosen one.
        return ogolna && ogolna->currentIndex() == StronaPodgladu ? ogolna->currentWidget() : nullptr;
    }
    bool zapiszPlik(TEdytor &dokument, const QString &sciezka) override { return m.Zapisz_plik(dokument, sciezka); }
    void ulozWkrotce() override { m.czas().StanCzasu.relayoutSoon(); }
    authoring::ProjektOkien projekt() override
    {
        // Without an open project all fields stay empty. Otherwise they are filled by position, so
        // this list must follow the order of the fields in ProjektOkien: name, folder, page
        // folder.
        if (!m.ProjektOtwarty())
            return {};
        const tools::TProjekt &p = m.projekty().Projekt;
        return {p.Nazwa, p.Katalog, p.KatalogStron};
    }
    void dodajDoProjektu() override { m.projekty().PR2Click(); }

private:
    TMGlowny &m;
};

}  // namespace

// PolecenieOkna() below relies on the controller made here.
void TMGlowny::zbudujPoleceniaOkien()
{
    m_k->polecenia = new authoring::WindowCommandsController(*this, std::make_unique<HostPolecenOkien>(*this), this);
}

void TMGlowny::zbudujPozycjePolecen()
{
    // The menus and the main toolbar are handed over as they are now, and wstawianie() is used at
    // once, so all of them must be built before this call.
    authoring::zbudujPozycjePolecen(wstawianie(), {menuBar(), MPlik, OpcOtworz, MNarzedzia, PasekNarzedzi_Glowny});
}

bool TMGlowny::PolecenieOkna(int tag, bool zNadawca) { return polecenia().PolecenieOkna(tag, zNadawca); }
