// The main window's help window: one TOPomoc at a time, owned by the window, which every help
// item reaches through shell::pokazPomoc.
#include "app/help/main_window_help.h"

#include "app/main_window/tmglowny.h"

#include "authoring/window_commands/window_registry.h"
#include "shell/help/help_window.h"
#include "shell/language/language_controller.h"
#include "shell/language/message_slots.h"
#include "platform/services/dialogs.h"
#include "tools/help/topomoc.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <exception>

namespace {

tools::TOPomoc *oknoPomocy(TMGlowny &glowny)
{
    QPointer<QWidget> &otwarte = authoring::instancjaOkna(QStringLiteral("TOPomoc"));
    if (auto *pomoc = qobject_cast<tools::TOPomoc *>(otwarte.data()))
        return pomoc;
    tools::KontekstPomocy k;
    QPointer<TMGlowny> okno(&glowny);
    k.nazwaJezyka = [okno] { return okno ? okno->jezyk().NazwaJezyka : QString(); };
    tools::TOPomoc *pomoc = nullptr;
    try {
        pomoc = new tools::TOPomoc(k, &glowny);
    } catch (const std::exception &) {
        return nullptr;
    }
    pomoc->setAttribute(Qt::WA_DeleteOnClose);
    otwarte = pomoc;
    return pomoc;
}

}  // namespace

void zbudujPomoc(TMGlowny &glowny)
{
    QPointer<TMGlowny> okno(&glowny);
    shell::ustawOtwieraniePomocy([okno](const QString &slowo) {
        if (!okno)
            return false;
        tools::TOPomoc *pomoc = oknoPomocy(*okno);
        if (!pomoc) {
            QApplication::beep();
            platform::dialogs().show(okno, QGuiApplication::applicationDisplayName(),
                                     okno->Komunikat(shell::SlotBrakPamieci), platform::MessageKind::Information);
            return false;
        }
        pomoc->Edit1->setText(slowo);
        pomoc->show();
        pomoc->setWindowTitle(slowo);
        pomoc->raise();
        pomoc->activateWindow();
        pomoc->Pokaz();
        return true;
    });
}
