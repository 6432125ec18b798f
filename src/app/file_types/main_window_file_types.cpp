// The main window's file-type methods: each hands over to the file-type controller, which keeps
// the type menu, the highlighters' colours and the completion lists.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "shell/file_types/file_types_controller.h"
#include "shell/file_types/file_types_host.h"
#include "shell/settings/settings_controller.h"
#include "tools/analyser/analyser_controller.h"

#include <QTabWidget>

namespace {

// Lets the file-type controller reach the encoding, the completion and the XHTML suffix that live
// in the window or its other parts. sufiksXHTML() gives a reference, so what the controller writes
// there is the window's own value, the one the editor keys host reads.
class HostTypow : public shell::FileTypesHost {
public:
    explicit HostTypow(TMGlowny &okno) : m(okno) {}
    void zmienKodowanie(int kodowanie) override { m.Zmien_Kodowanie(kodowanie); }
    TSynAutoComplete *autouzupelnianie() override { return m.Autouzupelnianie; }
    QString &sufiksXHTML() override { return m.SufiksXHTML; }
    void zaladujHintPomoc(int typPliku) override { m.ZaladujHintPomoc(typPliku); }
    void ustawieniaOkna(int index) override { m.UstawieniaOkna(index); }
    QAction *przelacznikXHTML() override { return m.konfiguracja().GMN97; }
    QLineEdit *poleRodzaju() override
    {
        // The field is handed out only while ZakladkaAnal is the current tab. With no
        // PageControl2, or with another tab in front, the result is null, so the caller has to
        // test it before use.
        const tools::WidzetyAnalizy &w = m.analizator().widzety();
        return w.PageControl2 && w.PageControl2->currentWidget() == w.ZakladkaAnal ? w.Statystyki.pole(3) : nullptr;
    }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujTypyPlikow()
{
    // Needs to run before the forwarders below, which all reach the controller through
    // typyPlikow().
    m_k->typyPlikow = new shell::FileTypesController(*this, std::make_unique<HostTypow>(*this), this);
}

// The settings come back by value, whereas koloryKolorowania() returns a reference through which
// the colours can be changed in place.
shell::UstawieniaTypowPlikow TMGlowny::ustawieniaTypow() const { return typyPlikow().ustawieniaTypow(); }

shell::highlighting::ZestawKolorow &TMGlowny::koloryKolorowania() { return typyPlikow().koloryKolorowania(); }

bool TMGlowny::Rozpoznaj_format() { return typyPlikow().Rozpoznaj_format(); }

void TMGlowny::Zmien_TypPliku(int typ) { typyPlikow().Zmien_TypPliku(typ); }

void TMGlowny::ZamianaTypuPliku(QObject *sender) { typyPlikow().ZamianaTypuPliku(sender); }

void TMGlowny::ZastosujTypyDokumentow() { typyPlikow().ZastosujTypyDokumentow(); }
