// The main window's 100 ms timer and the live-preview menu command: the tick function decides,
// the window carries out.
#include "app/main_window/tmglowny.h"

#include "platform/services/errors.h"
#include "platform/system/lock_keys.h"
#include "platform/widgets/status_bar.h"
#include "platform/editor/synedit.h"
#include "authoring/hint_list/hint_list_controller.h"
#include "authoring/hint_list/hint_list_widget.h"
#include "authoring/inspector/inspector_controller.h"
#include "authoring/inspector/inspector_rows.h"
#include "shell/documents/backup_copy.h"
#include "shell/documents/tedytor.h"
#include "tools/preview/live_preview.h"
#include "tools/preview/preview_controller.h"

#include <QAction>
#include <QApplication>
#include <QSplitter>
#include <QTimer>

namespace {

enum : int { PanelScroll = 4, PanelNum = 5, PanelCaps = 6, SlotKopia = 37 };

}  // namespace

shell::TickInputs TMGlowny::wejscieCzasu() const
{
    shell::TickInputs in;
    in.trayStartHidden = TrayUkryjPrzyStarcie;
    in.startedMinimised = StartMinimalizowany;
    const TEdytor *dokument = AktualnyDokument();
    in.hasDocument = dokument != nullptr;
    in.documentType = dokument ? dokument->TypPliku : 0;
    in.backupEveryTicks = Konf_CzasKopia;
    in.livePreviewChecked = GMN57->isChecked();
    in.previewDelayMs = Konf_SzybkiPodgladT;
    in.hintDelayMs = Konf_PodpowiedziReak;
    in.editorHasSelection = dokument && dokument->Edytor->selAvail();
    const authoring::TPoleHint *PoleHint = m_listaPodpowiedzi->PoleHint;
    in.editorOrHintFocused = dokument && (dokument->Edytor->hasFocus() || (PoleHint && PoleHint->hasFocus()));
    in.hintsOn = Konf_Podpowiedzi;
    in.hintListHasEntries = PoleHint && PoleHint->count() > 0;
    in.hintListVisible = PoleHint && !PoleHint->isHidden();
    in.hintProducer = PoleHint ? PoleHint->Hint : QString();
    in.tagPanelOn = Konf_PokazywacTAG;
    const QWidget *Ramka = m_inspektor->Ramka;
    in.tagPanelVisible = Ramka && !Ramka->isHidden();
    in.lockKeys = platform::readLockKeys();
    return in;
}

void TMGlowny::RozneCzasTimer()
{
    platform::OperationCode code(KodOperacji, shell::kRozneCzasCode);
    const bool pierwszeTiki = StanCzasu.tickCount < 3;
    const shell::TickActions a = shell::RozneCzasTick(StanCzasu, wejscieCzasu());
    try {
        if (a.showWindow) {
            TrayUkryjPrzyStarcie = false;
            Maksymalizuj2Click();
        } else if (pierwszeTiki && TrayUkryjPrzyStarcie && StartMinimalizowany && !TrayDostepny()) {
            // No tray to start in: a minimised start shows the window minimised.
            TrayUkryjPrzyStarcie = false;
            showMinimized();
        }
        if (a.flash && *a.flash)
            QApplication::alert(this, 300);
        if (a.relayout) {
            FormResize();
            Timer1->start();
        }
        if (a.writeBackup)
            shell::writeBackupCopy(AktualnyDokument()->NazwaPliku, AktualnyEdytor()->text(), Status,
                                   Komunikat(SlotKopia), OtwarteDokumenty());
        if (a.refreshPreview)
            OdswiezPodgladDynamiczny();
        if (a.focusEditor)
            UstawFocus();
        if (a.refreshStatusBar)
            AktualizujElementy();
        // The error line comes with the editing aids.
        if (a.showHintList) {
            UmiescPoleHint();
            listaPodpowiedzi().PoleHint->show();
            listaPodpowiedzi().PoleHint->raise();
        }
        if (a.showTagPanel)
            inspektor().Ramka->show();
        if (a.hideHintAndTagPanel) {
            listaPodpowiedzi().PoleHint->hide();
            inspektor().Ramka->hide();
            UstawFocus();
        }
        if (a.lockPanels) {
            Status->setPanelRaised(PanelCaps, a.lockPanels->caps);
            Status->setPanelRaised(PanelNum, a.lockPanels->num);
            Status->setPanelRaised(PanelScroll, a.lockPanels->scroll);
        }
        OpcEdycjaUpdate();  // the action updates run at idle
        if (!zajete())
            otworzOczekujace();
    } catch (...) {
        // A failure skips the rest of the tick.
    }
}

void TMGlowny::GMN57Click()
{
    platform::OperationCode code(KodOperacji, shell::kGMN57ClickCode);
    const shell::LivePreviewPane pane = shell::GMN57Click(GMN57->isChecked());
    GMN57->setChecked(pane.checked);
    Panel2->setVisible(pane.paneVisible);
    ObszarEdycji->handle(1)->setVisible(pane.splitterVisible);
    if (pane.paneVisible && podglad().Podglad2)
        podglad().Podglad2->ustawWysokosc(PodgladDyn);  // "_PodgladDyn"
}
