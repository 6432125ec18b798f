/*
 * Decides what is due on a tick without touching the window: RozneCzasTick advances the counters
 * in TimerState, compares them with the delays and flags in TickInputs and returns the actions for
 * the caller to perform. The startup, backup and focus tests use the tick count before it is
 * increased, the status bar and error line tests the count after it. GMN57Click turns the
 * live-preview state round.
 */
#include "shell/timer/timer_tick.h"

#include <limits>

namespace shell {

namespace {

constexpr int kFlashEvery = 3;

bool isPreviewType(int type) { return type == 1 || type == 2; }

// Reached delayMs / 100 ticks, compared as a fraction.
bool previewDue(int ticks, int delayMs) { return qint64(ticks) * kRozneCzasIntervalMs >= qint64(delayMs); }

}  // namespace

void TimerState::startFlash()
{
    flashTicks = kFlashTicks;
    flashOn = false;  // an even number of toggles then ends in the normal state
}

void TimerState::textChanged()
{
    changedForPreview = true;
    previewTicks = 0;
}

void TimerState::documentActivated(int previewDelayMs)
{
    changedForPreview = true;
    // Starts the count past the delay so that the next eligible tick refreshes at once: 250 ms
    // gives 2 + 1 = 3 ticks, already 300 ms.
    previewTicks = std::max(previewDelayMs, 0) / kRozneCzasIntervalMs + 1;
}

TickActions RozneCzasTick(TimerState &s, const TickInputs &in)
{
    TickActions a;
    // Stops at the largest int instead of overflowing.
    if (s.idleTicks < std::numeric_limits<int>::max())
        ++s.idleTicks;
    s.relayoutTicks = s.relayoutTicks % TimerState::kRelayoutEvery + 1;  // every 15th value recurs

    if (s.tickCount < 3 && in.trayStartHidden && !in.startedMinimised)
        a.showWindow = true;

    if (s.flashTicks > 0) {
        // With 6 ticks left the state toggles at 6 and at 3, and the counter then runs to 0.
        if (s.flashTicks % kFlashEvery == 0) {
            s.flashOn = !s.flashOn;
            a.flash = s.flashOn;
        }
        --s.flashTicks;
    }

    if (s.relayoutTicks % TimerState::kRelayoutEvery == 0)
        a.relayout = true;

    // Tick 0 (start, a new document) is not a multiple: the first copy comes one interval on.
    if (in.backupEveryTicks > 0 && in.hasDocument && s.tickCount > 0 && s.tickCount % in.backupEveryTicks == 0)
        a.writeBackup = true;

    if (in.livePreviewChecked && s.changedForPreview && in.hasDocument && isPreviewType(in.documentType)) {
        ++s.previewTicks;
        if (previewDue(s.previewTicks, in.previewDelayMs)) {
            a.refreshPreview = true;
            s.previewTicks = 0;
            s.changedForPreview = false;
        }
    }

    if (s.tickCount == 1 && in.hasDocument)
        a.focusEditor = true;

    if (++s.tickCount > TimerState::kTickWrap)
        s.tickCount = 0;
    a.refreshStatusBar = s.tickCount % TimerState::kStatusEvery == 0;
    a.hideErrorLine = s.tickCount % TimerState::kErrorLineEvery == 0;

    if (s.hint.counting() && in.hasDocument && !in.editorHasSelection && in.editorOrHintFocused) {
        s.hint.tick();
        // With a delay of 500 ms this holds from the 5th counted tick to the 20th, so a list whose
        // entries arrive late can still be shown in that time.
        if (s.hint.due(in.hintDelayMs)) {
            a.showHintList = in.hintListHasEntries && in.hintsOn && !in.hintListVisible;
            a.showTagPanel = in.tagPanelOn && !in.tagPanelVisible && in.hintProducer != QLatin1String("JS")
                             && in.hintProducer != QLatin1String("INLINE");
        }
    }

    if ((in.hintListVisible || in.tagPanelVisible) && in.hasDocument && in.editorHasSelection)
        a.hideHintAndTagPanel = true;

    if (in.lockKeys.known)
        a.lockPanels = in.lockKeys;
    return a;
}

LivePreviewPane GMN57Click(bool checkedNow)
{
    const bool checked = !checkedNow;
    return {checked, checked, checked};
}

}  // namespace shell
