// One tick of the main window's 100 ms timer as a function of its counters and what the
// window reports, returning what the window has to do.
#pragma once

#include "platform/system/lock_keys.h"
#include "shell/language/operation_codes.h"
#include "shell/timer/hint_popup_counter.h"

#include <QString>
#include <optional>

namespace shell {

inline constexpr int kRozneCzasIntervalMs = 100;

// The timer's counters, kept by the main window; other parts of the window reset them
// through the methods below.
struct TimerState {
    static constexpr int kTickWrap = 864000;  // the tick count starts again after this
    static constexpr int kFlashTicks = 30;  // a hand-over flashes for 3 s, every third tick
    static constexpr int kRelayoutEvery = 15;
    static constexpr int kStatusEvery = 30;
    static constexpr int kErrorLineEvery = 90;

    int tickCount = 0;  // the timer's Tag
    int idleTicks = 0;  // LicznikBezczynnosci: since the last key press
    int relayoutTicks = 0;  // LicznikOdswiezania
    int flashTicks = 0;  // LicznikMigania: flash ticks still to go
    bool flashOn = false;  // Miganie
    int previewTicks = 0;  // LicznikPodgladu: since the last change
    bool changedForPreview = false;  // ZmienionyDoPodgladu
    HintPopupCounter hint;  // the hint list's Tag

    // A hand-over arrived: flash the task-bar button, starting from the normal state.
    void startFlash();
    // A new document: the first-tick duties run again and the backup interval starts anew.
    void newDocument() { tickCount = 0; }
    // Re-layout and the one-second timer on one of the next two ticks.
    void relayoutSoon() { relayoutTicks = kRelayoutEvery - 2; }
    // A key press.
    void keyPressed() { idleTicks = 0; }
    // The text changed: the live preview waits for a pause from now.
    void textChanged();
    // A document became current: the live preview refreshes on the next tick.
    void documentActivated(int previewDelayMs);
};

// What the window reports to one tick.
struct TickInputs {
    bool trayStartHidden = false;  // the tray still has its flag to start with the window hidden
    bool startedMinimised = false;  // StartMinimalizowany
    bool hasDocument = false;
    int documentType = 0;
    int backupEveryTicks = 360;  // Konf_CzasKopia; 0 = never
    bool livePreviewChecked = false;  // "Podgląd dynamiczny" carries its check mark
    int previewDelayMs = 1000;  // Konf_SzybkiPodgladT
    int hintDelayMs = 500;  // Konf_PodpowiedziReak
    bool editorHasSelection = false;
    bool editorOrHintFocused = false;  // the editor or the hint list has the focus
    bool hintsOn = true;  // Konf_Podpowiedzi
    bool hintListHasEntries = false;
    bool hintListVisible = false;
    QString hintProducer;  // the hint list's Hint: "INLINE", "JS" or "HTML"
    bool tagPanelOn = true;  // Konf_PokazywacTAG
    bool tagPanelVisible = false;
    platform::LockKeys lockKeys;  // platform::readLockKeys()
};

// The duties of one tick, to be carried out in this order inside one guard: a failure
// skips the rest of the tick (the counters have moved on already).
struct TickActions {
    bool showWindow = false;  // clear the tray's start-hidden flag, bring the window out
    std::optional<bool> flash;  // task-bar button: true highlighted, false normal
    bool relayout = false;  // re-lay out the side panel and switch Timer1 on
    bool writeBackup = false;  // backup copy of the current document into "Kopia\"
    bool refreshPreview = false;  // preview copy, refresh or navigate Web2, focus back
    bool focusEditor = false;  // UstawFocus
    bool refreshStatusBar = false;  // AktualizujElementy
    bool hideErrorLine = false;  // hide InfoBlad
    bool showHintList = false;
    bool showTagPanel = false;  // Ramka
    bool hideHintAndTagPanel = false;  // and give the focus back to the editor
    std::optional<platform::LockKeys> lockPanels;  // raise or lower the lock-key panels

    bool operator==(const TickActions &) const = default;
};

// One tick of RozneCzas: advances `state` and returns the duties due.
TickActions RozneCzasTick(TimerState &state, const TickInputs &in);

// "Podgląd dynamiczny" (GMN57Click): the item's new check mark, which is also whether the
// live-preview pane and its splitter show.
struct LivePreviewPane {
    bool checked = false;
    bool paneVisible = false;
    bool splitterVisible = false;
};
LivePreviewPane GMN57Click(bool checkedNow);

}  // namespace shell
