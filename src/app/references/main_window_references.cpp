// The reference list made for the main window: it inserts into whichever document is current
// when an entry is double-clicked.
#include "app/main_window/tmglowny.h"

#include "authoring/insertion/insertion_controller.h"
#include "authoring/insertion/text_insertion.h"
#include "authoring/references/tfunkcjephp.h"
#include "authoring/window_commands/window_registry.h"
#include "platform/editor/synedit.h"
#include "shell/services/editor_focus.h"
#include "shell/settings/settings_record.h"

#include <QPointer>
#include <QWindow>

QWidget *oknoFunkcji(const authoring::WywolanieOkna &w)
{
    auto *glowny = qobject_cast<TMGlowny *>(w.wlasciciel);
    if (!glowny)
        return nullptr;
    QPointer<TMGlowny> okno(glowny);
    authoring::KontekstReferencji k;
    k.dokument = [okno]() -> TEdytor * { return okno ? okno->AktualnyDokument() : nullptr; };
    k.kodZnacznik = [okno](const QByteArray &tekst) { return okno ? okno->KodZnacznik(tekst) : QByteArray(); };
    k.wstaw = [okno](TEdytor *dokument, const QByteArray &tekst) {
        return okno && authoring::wstawTresc(dokument, tekst, okno->wstawianie().StronaProjektu);
    };
    // The tree keeps the focus under UstawFocus; after an insert the typing goes on in the document.
    k.ustawFocus = [okno] {
        TSynEdit *edytor = okno ? okno->AktualnyEdytor() : nullptr;
        if (!edytor)
            return;
        // activateWindow() asks nothing while a window of its own (the list) is active.
        if (QWindow *uchwyt = okno->windowHandle())
            uchwyt->requestActivate();
        shell::UstawFocus(edytor);
    };
    k.plaskie = glowny->ustawienia().Konf_PlaskieIkony;
    return new authoring::TFunkcjePHP(k, w.wlasciciel);
}
