/*
 * Makes the picture browser and keeps a single modeless one in the window registry. The command's
 * factory builds it with a function that yields the insertion context; opening a picture as a file
 * reuses the registered browser or has the same factory make one, then shows it and passes the
 * path.
 */
#include "app/picture_browser/picture_browser_window.h"

#include "app/dialogs/insertion_context.h"
#include "app/main_window/tmglowny.h"
#include "authoring/window_commands/window_registry.h"
#include "platform/services/dialogs.h"
#include "shell/language/message_slots.h"
#include "tools/picture_browser/tprzegladarka.h"

#include <QApplication>
#include <QPointer>

QWidget *oknoPrzegladarki(const authoring::WywolanieOkna &w)
{
    // Null for another kind of owner and after the window is destroyed; the function below then
    // returns an empty context.
    QPointer<TMGlowny> glowny = qobject_cast<TMGlowny *>(w.wlasciciel);
    // Asked anew each time: the kept browser inserts into whatever document is current then.
    KontekstPrzegladarki kontekst = [glowny]() {
        if (!glowny)
            return authoring::KontekstWstawiania{};
        return kontekstGlownego({3026, glowny.data(), glowny->AktualnyDokument()});
    };
    return new TPrzegladarka(std::move(kontekst), w.wlasciciel);
}

void pokazObrazWPrzegladarce(TMGlowny &okno, const QString &sciezka)
{
    // A reference to the registry's entry, so assigning it below registers the new browser.
    QPointer<QWidget> &otwarta = authoring::instancjaOkna(QStringLiteral("TPrzegladarka"));
    if (!otwarta) {
        QWidget *nowa = nullptr;
        if (const authoring::FabrykaOkna fabryka = authoring::fabrykaOkna(3026))
            nowa = fabryka({3026, &okno, okno.AktualnyDokument()});
        if (!nowa) {
            QApplication::beep();
            platform::dialogs().show(&okno, QGuiApplication::applicationDisplayName(),
                                     okno.Komunikat(shell::SlotBrakPamieci), platform::MessageKind::Information);
            return;
        }
        // Closing deletes the browser, which clears the registry's QPointer, so the next picture
        // gets a new one.
        nowa->setAttribute(Qt::WA_DeleteOnClose);
        otwarta = nowa;
    }
    auto *przegladarka = qobject_cast<TPrzegladarka *>(otwarta.data());
    if (!przegladarka)
        return;
    przegladarka->show();
    przegladarka->raise();
    przegladarka->activateWindow();
    przegladarka->pokazPlik(sciezka);
}
