// The main window's profile commands: each hands over to the profiles controller, which works
// on the settings controller's "Profile" menu.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "shell/documents/document_host.h"
#include "shell/profiles/profiles_controller.h"
#include "shell/profiles/profiles_host.h"

namespace {

// Hands the profiles the window's own colour set by reference, so a change made through it also
// reaches printing, which reads the same set.
class HostProfili : public shell::ProfilesHost {
public:
    HostProfili(TMGlowny &okno, CzesciOkna &czesci) : m(okno), k(czesci) {}
    shell::highlighting::ZestawKolorow &koloryKolorowania() override { return m.koloryKolorowania(); }
    // Icons come from the documents' host, which must exist by the time one is asked for.
    QIcon obrazek(int indeks) const override { return k.hostDokumentow->obrazek(indeks); }

private:
    TMGlowny &m;
    CzesciOkna &k;
};

}  // namespace

// The settings controller is passed by the konfiguracja() call made here, so it has to be built
// first; the profiles then work on its menu.
void TMGlowny::zbudujProfile()
{
    m_k->profile = new shell::ProfilesController(*this, konfiguracja(), std::make_unique<HostProfili>(*this, *m_k),
                                                 this);
}

shell::ProfilesController &TMGlowny::profile() const { return *m_k->profile; }
void TMGlowny::ImportujUstawienia(QObject *sender) { profile().ImportujUstawienia(sender); }
void TMGlowny::ExportujUstawienia(QObject *sender) { profile().ExportujUstawienia(sender); }
