// The main window's tag database: the controller's host over the window, its building and the
// forwarders of the window's tag-database commands.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "authoring/hints/hints_controller.h"
#include "authoring/insertion/insertion_controller.h"
#include "authoring/tag_database/tag_database_controller.h"
#include "authoring/tag_database/tag_database_host.h"

namespace {

// Collects what the tag database needs from the hints, the insertion code and the window itself.
// Nothing is kept here, so a widget replaced in its controller is seen at the next call.
class HostBazyZnacznikow : public authoring::TagDatabaseHost {
public:
    explicit HostBazyZnacznikow(TMGlowny &okno) : m(okno) {}
    shell::highlighting::ZestawKolorow &koloryKolorowania() override { return m.koloryKolorowania(); }
    // The hint editor belongs to the hints controller, which therefore has to exist by the time
    // the database asks for it.
    TSynEdit *podpowiedz() override { return m.podpowiedzi().Podpowiedz; }
    authoring::StronaProjektu *stronaProjektu() override { return m.wstawianie().StronaProjektu; }
    // Goes through the window's Sciezka(), so the path is worked out against the document that is
    // current at that moment.
    QString sciezka(const QString &plik) override { return m.Sciezka(plik); }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujBazeZnacznikow()
{
    m_k->bazaZnacznikow = new authoring::TagDatabaseController(*this, std::make_unique<HostBazyZnacznikow>(*this),
                                                               this);
    // The tab comes from the window's layout, so the layout has to be made before this call. The
    // controller is stored above first, because bazaZnacznikow() relies on it.
    bazaZnacznikow().zbuduj(m_k->uklad.ZakladkaTagi);
}

void TMGlowny::WczytajTAGI() { bazaZnacznikow().WczytajTAGI(); }
void TMGlowny::ZaladujHintPomoc(int typPliku) { bazaZnacznikow().ZaladujHintPomoc(typPliku); }
void TMGlowny::TreeDblClick(QObject *sender) { bazaZnacznikow().TreeDblClick(sender); }
void TMGlowny::PopupTAGPopup(QObject *sender) { bazaZnacznikow().PopupTAGPopup(sender); }
void TMGlowny::PomocTAGClick(QObject *sender) { bazaZnacznikow().PomocTAGClick(sender); }
