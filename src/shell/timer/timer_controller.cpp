/*
 * Carries out the work of the main window's 100 ms timer. On a timeout wejscieCzasu gathers
 * settings, document and window state into a TickInputs, RozneCzasTick advances the counters in
 * StanCzasu and returns the actions due, and RozneCzasTimer performs them through the host and the
 * main window. Tidying the backup copies, keeping the session list, updating the edit actions and
 * taking up waiting hand-overs need no decision and run on each tick that gets that far.
 * GMN57Click follows the same split for the live-preview pane.
 */
#include "shell/timer/timer_controller.h"

#include "platform/editor/synedit.h"
#include "platform/services/errors.h"
#include "platform/system/lock_keys.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/backup_copies.h"
#include "shell/documents/documents.h"
#include "shell/documents/tedytor.h"
#include "shell/forms/form_builder.h"
#include "shell/language/message_slots.h"
#include "shell/language/operation_codes.h"
#include "shell/language/own_messages.h"
#include "shell/main_window/main_window_core.h"
#include "shell/settings/settings_record.h"
#include "shell/timer/timer_host.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace shell {

namespace {

enum : int { PanelScroll = 4, PanelNum = 5, PanelCaps = 6 };

}  // namespace

TimerController::TimerController(OknoGlowne &okno, std::unique_ptr<TimerHost> host, QObject *parent)
        : QObject(parent), m_okno(okno), m_host(std::move(host))
{
    // The timer is set up here but not started; its parent is this controller, which deletes it.
    RozneCzas = nazwany(new QTimer(this), "RozneCzas");
    RozneCzas->setInterval(kRozneCzasIntervalMs);
    connect(RozneCzas, &QTimer::timeout, this, &TimerController::RozneCzasTimer);
}

TimerController::~TimerController() = default;

TickInputs TimerController::wejscieCzasu() const
{
    const Ustawienia &u = m_okno.ustawienia();
    TickInputs in;
    in.trayStartHidden = m_host->trayUkryjPrzyStarcie();
    in.startedMinimised = m_host->startMinimalizowany();
    // Without a document the type is 0 and the editor tests below short-circuit to false, so no
    // editor is reached through a null pointer.
    const TEdytor *dokument = m_okno.aktualnyDokument();
    in.hasDocument = dokument != nullptr;
    in.documentType = dokument ? dokument->TypPliku : 0;
    in.backupEveryTicks = u.Konf_CzasKopia;
    in.livePreviewChecked = m_host->podgladDynamicznyZaznaczony();
    in.previewDelayMs = u.Konf_SzybkiPodgladT;
    in.hintDelayMs = u.Konf_PodpowiedziReak;
    in.editorHasSelection = dokument && dokument->Edytor->selAvail();
    in.editorOrHintFocused = dokument && (dokument->Edytor->hasFocus() || m_host->poleHintMaFokus());
    in.hintsOn = u.Konf_Podpowiedzi;
    in.hintListHasEntries = m_host->iloscPodpowiedzi() > 0;
    in.hintListVisible = m_host->poleHintWidoczne();
    in.hintProducer = m_host->producentPodpowiedzi();
    in.tagPanelOn = u.Konf_PokazywacTAG;
    in.tagPanelVisible = m_host->ramkaWidoczna();
    in.lockKeys = platform::readLockKeys();
    return in;
}

void TimerController::RozneCzasTimer()
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodRozneCzasTimer);
    // Read before RozneCzasTick, which increments the count: on the third tick it is 2 here and 3
    // afterwards.
    const bool pierwszeTiki = StanCzasu.tickCount < 3;
    const TickActions a = RozneCzasTick(StanCzasu, wejscieCzasu());
    try {
        if (a.showWindow) {
            // The host returns a reference, so this clears its own flag and the following ticks no
            // longer ask for the window.
            m_host->trayUkryjPrzyStarcie() = false;
            m_host->pokazOkno();
        } else if (pierwszeTiki && m_host->trayUkryjPrzyStarcie() && m_host->startMinimalizowany()
                   && !m_host->trayDostepny()) {
            // No tray to start in: a minimised start shows the window minimised.
            m_host->trayUkryjPrzyStarcie() = false;
            m_okno.okno()->showMinimized();
        }
        // a.flash is set on ticks where the flash toggles, to true or false; only true raises the
        // alert, for 300 ms, which is the three ticks until the next toggle.
        if (a.flash && *a.flash)
            QApplication::alert(m_okno.okno(), 300);
        if (a.relayout) {
            m_host->ulozPanel();
            m_host->wlaczTimer1();
        }
        // The copies of documents saved, closed or renamed since are let go; the session list
        // follows the documents open, so a crash reopens them.
        BackupCopies &kopie = m_okno.dokumenty().kopie();
        const DocumentList &lista = m_okno.dokumenty().lista();
        kopie.porzadkuj(lista);
        m_host->utrzymajSesje();
        if (a.writeBackup) {
            // Every document with changes, not only the current one: a crash loses none of them.
            // One without changes has nothing its file lacks, and its copy is left alone.
            // A copy that cannot be written is told once a run; every tick tries again.
            const QStringList otwarte = m_host->otwarteDokumenty();
            QStringList niezapisane;
            for (int i = 0; i < lista.IloscDokumentow(); ++i) {
                const TEdytor *dokument = lista.Dokument(i);
                QString plik;
                // The tests run left to right, so zapisz is called only for a changed document
                // with an editor, and its false result puts the file into the message.
                if (dokument->Edytor && dokument->Modyfikowany
                    && !kopie.zapisz(*dokument, m_okno.pasekStatusu(), m_okno.komunikat(SlotKopia), otwarte, &plik))
                    niezapisane << plik;
            }
            // exchange is reached only when the list has entries; it returns the old flag and sets
            // it, so the first failure is reported and later ones are silent.
            if (!niezapisane.isEmpty() && !std::exchange(m_kopiaNiezapisana, true))
                platform::reportError(
                    m_okno.komunikat(SlotPlikNieZapisany).arg(niezapisane.join(QStringLiteral(", "))));
        }
        if (a.refreshPreview)
            m_host->odswiezPodgladDynamiczny();
        if (a.focusEditor)
            m_okno.ustawFocus();
        if (a.refreshStatusBar)
            m_okno.dokumenty().AktualizujElementy();
        // The error line comes with the editing aids.
        if (a.showHintList)
            m_host->pokazPoleHint();
        if (a.showTagPanel)
            m_host->pokazRamke();
        // This cannot clash with the two shows above: the tick asks for those only without a
        // selection and for this only with one.
        if (a.hideHintAndTagPanel) {
            m_host->ukryjPoleHintIRamke();
            m_okno.ustawFocus();
        }
        if (a.hideErrorLine)
            m_host->ukryjInfoBlad();
        // Empty when the state of the lock keys is unknown; the panels are then left as they are.
        if (a.lockPanels) {
            platform::TStatusBar *status = m_okno.pasekStatusu();
            status->setPanelRaised(PanelCaps, a.lockPanels->caps);
            status->setPanelRaised(PanelNum, a.lockPanels->num);
            status->setPanelRaised(PanelScroll, a.lockPanels->scroll);
        }
        m_okno.dokumenty().OpcEdycjaUpdate();  // the action updates run at idle
        m_host->otworzOczekujace();
    } catch (...) {
        // A failure skips the rest of the tick.
        platform::logIgnoredException();
    }
}

void TimerController::GMN57Click()
{
    platform::OperationCode code(m_okno.kodOperacji(), shell::KodGMN57Click);
    // The shell:: prefix is needed, because inside the member function the plain name means the
    // method itself. Both the check mark and the pane are then set from the one result.
    const LivePreviewPane pane = shell::GMN57Click(m_host->podgladDynamicznyZaznaczony());
    m_host->zaznaczPodgladDynamiczny(pane.checked);
    m_host->pokazPanelPodgladu(pane.paneVisible, pane.splitterVisible);
}

}  // namespace shell
