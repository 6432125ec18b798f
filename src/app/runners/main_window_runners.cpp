// The main window's runner commands: each hands over to the runners controller, which runs
// PHP and Perl documents and shows their pages and errors.
#include "app/main_window/tmglowny.h"
#include "app/main_window/window_parts.h"

#include "shell/documents/tedytor.h"
#include "shell/language/language_controller.h"
#include "tools/preview/preview_controller.h"
#include "tools/runners/runners_controller.h"
#include "tools/runners/runners_host.h"

#include <QSplitter>

namespace {

// Lets the runners use the preview, the language name and the saving of the window without knowing
// TMGlowny. It holds only a reference, so the window has to outlive it.
class HostUruchamiania : public tools::RunnersHost {
public:
    explicit HostUruchamiania(TMGlowny &okno) : m(okno) {}
    QString kopiaPodgladu(TEdytor &dokument) override
    {
        // The save runs first, and NazwaTemp is read from the document afterwards, so the path
        // returned is the one that the document carries after the save.
        m.ZapiszTemp(&dokument);
        return dokument.NazwaTemp;
    }
    void pokazStrone(const QString &sciezka) override { m.podglad().pokazStrone(sciezka); }
    QString nazwaJezyka() const override { return m.jezyk().NazwaJezyka; }
    bool zapiszPlik(TEdytor &dokument) override { return m.zapiszDokument(dokument); }

private:
    TMGlowny &m;
};

}  // namespace

void TMGlowny::zbudujUruchamianie()
{
    m_k->uruchamianie = new tools::RunnersController(*this, std::make_unique<HostUruchamiania>(*this), this);
    tools::MiejscaUruchamiania miejsca;
    miejsca.menu = MDokument;
    miejsca.pasek = PasekNarzedzi_Glowny;
    miejsca.nadEdytorem = ObszarEdycji;
    m_k->uruchamianie->zbuduj(miejsca);
    // podglad() is used here, so the preview controller has to exist before this method runs. The
    // connection is made after zbuduj(), so the runners' widgets are in place when the first
    // signal arrives.
    connect(&podglad(), &tools::PreviewController::stronaZakryta, m_k->uruchamianie,
            &tools::RunnersController::stronaZakryta);
}

void TMGlowny::Interpretuj() { m_k->uruchamianie->Interpretuj(); }

bool TMGlowny::ZabijProc() { return m_k->uruchamianie->ZabijProc(); }
