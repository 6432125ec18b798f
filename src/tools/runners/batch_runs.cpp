// The runs of the batch templates: "Comp\<type>.bat" from Interpretuj, captured into the report
// page, run in a terminal ("@REM INOFF") or handed to the script interpreter ("Vornik"), and
// "Comp\<type>F.bat" from the outside preview, started on its own.
#include "tools/runners/runners_controller.h"

#include "platform/console/console_app.h"
#include "platform/services/dialogs.h"
#include "platform/services/launcher.h"
#include "platform/system/program_folder.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/tedytor.h"
#include "shell/language/message_slots.h"
#include "shell/main_window/main_window_core.h"
#include "tools/runners/batch_template.h"
#include "tools/runners/runners_host.h"
#include "tools/runners/user_batch.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace tools {

namespace {

constexpr int PanelStanuWsadu = 7;
const QString Powloka = QStringLiteral("/bin/sh");
// The name Debian-style systems link to the preferred terminal; uruchomWTerminalu looks it up in
// PATH.
const QString Terminal = QStringLiteral("x-terminal-emulator");

}  // namespace

// For type 5 the template is "Comp\5F.bat"; when it does not exist, nothing is saved or started.
void RunnersController::PodgladSzablonu(TEdytor &dokument)
{
    const QString szablon = QStringLiteral("Comp\\%1F.bat").arg(dokument.TypPliku);
    if (platform::programFileExists(szablon))
        uruchomSzablon(dokument, szablon, true);
}

// Saves the document, writes out the user's batch and picks one of four ways: the script
// interpreter, a detached preview, a terminal or a captured run. Only the captured run ends in the
// report.
void RunnersController::uruchomSzablon(TEdytor &dokument, const QString &szablon, bool podglad)
{
    if (!m_host->zapiszPlik(dokument))
        return;
    // NazwaPliku is read after the save, so a name changed by saving is the one used.
    const QStringList srodowisko = zmienneSzablonu(dokument.NazwaPliku);
    const PlikUzytkownika plik = zapiszPlikUzytkownika(szablon, srodowisko);
    if (plik.interpreter) {
        if (InterpreterSkryptu) {
            InterpreterSkryptu(dokument);
            return;
        }
        platform::dialogs().show(m_okno.okno(), m_okno.komunikat(shell::SlotUwaga),
                                 QStringLiteral("Szablon %1 przekazuje dokument interpreterowi skryptów, którego ta "
                                                "wersja programu nie ma. Nic nie zostało uruchomione.")
                                     .arg(szablon),
                                 platform::MessageKind::Warning);
        return;
    }
    const QString folder = QFileInfo(dokument.NazwaPliku).absolutePath();
    // The preview leaves before BuforWatek is touched, so the lines of an earlier run stay as they
    // are.
    if (podglad) {
        platform::launcher().start(Powloka, {plik.sciezka}, folder, srodowisko);
        return;
    }
    BuforWatek = plik.pokazane;
    if (plik.bezPrzechwytywania) {
        uruchomWTerminalu(plik.sciezka, folder, srodowisko);
        return;
    }
    platform::ConsoleRun przebieg;
    przebieg.workingFolder = folder;
    przebieg.environment = srodowisko;
    przebieg.keepResponsive = true;
    // Reads m_stop through this on each call, so a stop requested during the run is noticed.
    przebieg.shouldStop = [this] { return m_stop; };
    przebieg.onStarted = [this](qint64 grupa) { uruchomiony(grupa); };
    przebieg.outputLimit = MaksWynikuSkryptu;
    bool obciety = false;
    // The run gets the address of a local variable, so it has to finish before this method
    // returns; the value is read after the report.
    przebieg.outputCut = &obciety;
    przebieg.endGroupAtEnd = true;
    wTrakcie([&] { platform::RunConsoleProgram(plik.sciezka, {}, &BuforWatek, {}, przebieg); });
    // A stopped run clears its status panel and shows no report, even if some output was captured.
    if (m_stop) {
        m_okno.pasekStatusu()->setPanelText(PanelStanuWsadu, QString());
        return;
    }
    // The template's first line gives way to the report's heading.
    if (!BuforWatek.isEmpty())
        BuforWatek.removeFirst();
    pokazRaport();
    if (obciety)
        powiedzOObcieciu();
}

// Starts the batch in a terminal without capturing its output; if none is found, an error is shown
// and nothing starts.
void RunnersController::uruchomWTerminalu(const QString &plik, const QString &folder, const QStringList &srodowisko)
{
    const QString terminal = QStandardPaths::findExecutable(Terminal);
    if (terminal.isEmpty()) {
        platform::dialogs().show(m_okno.okno(), m_okno.komunikat(shell::SlotBlad),
                                 m_okno.komunikat(shell::SlotNieZnalezionoPliku) + u' ' + Terminal + u'.',
                                 platform::MessageKind::Error);
        return;
    }
    // The shell and the batch path are separate arguments, so a space in the path needs no quoting
    // here.
    platform::launcher().start(terminal, {QStringLiteral("-e"), Powloka, plik}, folder, srodowisko);
}

}  // namespace tools
