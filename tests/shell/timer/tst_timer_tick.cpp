// The 100 ms timer's tick and the hint list's pop-up counter, without waiting for real time.
#include "shell/timer/hint_popup_counter.h"
#include "shell/timer/timer_tick.h"
#include "support/test_environment.h"

using shell::TickActions;
using shell::TickInputs;
using shell::TimerState;

namespace {

// Baseline inputs for a tick with an open document of web type 1 and the focus in the editor. Each
// test changes just the fields it is about, and the others keep the defaults of TickInputs.
TickInputs withDocument()
{
    TickInputs in;
    in.hasDocument = true;
    in.documentType = 1;
    in.editorOrHintFocused = true;
    return in;
}

// Runs ticks and returns the 1-based numbers of those where `pick` holds.
template <typename Pick>
QList<int> ticksWhere(TimerState &state, const TickInputs &in, int ticks, Pick pick)
{
    // The state comes in by reference and keeps its counters between calls, while the numbers in
    // the result start at 1 again with each call. A second call on the same state therefore
    // measures ticks from that moment, not from the start of the test.
    QList<int> hits;
    for (int i = 1; i <= ticks; ++i) {
        if (pick(shell::RozneCzasTick(state, in)))
            hits << i;
    }
    return hits;
}

}  // namespace

class TestTimerTick : public QObject {
    Q_OBJECT
private slots:
    // A flash lasts 30 ticks and flips the highlight on every third one, starting with the first.
    // That makes ten flips, and since the number is even the last one turns the highlight off.
    void flashTogglesTenTimes()
    {
        TimerState state;
        state.startFlash();
        QList<int> counts;
        QList<bool> states;
        // Forty ticks go ten past the end of the flash, so an eleventh flip or a count below 0
        // would show.
        for (int i = 0; i < 40; ++i) {
            // Read before the tick, because the tick itself counts down: the first flip is
            // recorded as 30, the last as 3.
            const int before = state.flashTicks;
            const TickActions a = shell::RozneCzasTick(state, {});
            if (a.flash) {
                counts << before;
                states << *a.flash;
            }
        }
        QCOMPARE(counts, (QList<int>{30, 27, 24, 21, 18, 15, 12, 9, 6, 3}));
        QCOMPARE(states, (QList<bool>{true, false, true, false, true, false, true, false, true, false}));
        QCOMPARE(state.flashTicks, 0);
        QVERIFY(!state.flashOn);
    }

    // A flash restarted while the highlight is on must still finish with it off. Ten flips that
    // merely went on from the highlighted state would end highlighted.
    void secondHandOverEndsInNormalState()
    {
        TimerState state;
        state.startFlash();
        // Seven ticks run from count 30 down to 24 and flip at 30, 27 and 24: on, off, on.
        for (int i = 0; i < 7; ++i)  // three toggles: highlighted now
            shell::RozneCzasTick(state, {});
        QVERIFY(state.flashOn);
        state.startFlash();
        std::optional<bool> last;
        for (int i = 0; i < 40; ++i) {
            if (const TickActions a = shell::RozneCzasTick(state, {}); a.flash)
                last = a.flash;
        }
        QCOMPARE(last, std::optional<bool>(false));
    }

    // An interval of n ticks gives the first backup on tick n + 1 and then one every n ticks, so
    // 360 gives 361, 721 and 1081. An interval of 0 turns backups off, and without a document none
    // is written.
    void backupCopy_data()
    {
        QTest::addColumn<int>("every");
        QTest::addColumn<bool>("hasDocument");
        QTest::addColumn<QList<int>>("ticks");
        QTest::newRow("never") << 0 << true << QList<int>{};
        QTest::newRow("default") << 360 << true << QList<int>{361, 721, 1081};
        QTest::newRow("every tick but the first") << 1 << true << QList<int>{2, 3, 4};
        QTest::newRow("no document") << 360 << false << QList<int>{};
    }
    void backupCopy()
    {
        QFETCH(int, every);
        QFETCH(bool, hasDocument);
        QFETCH(QList<int>, ticks);
        TimerState state;
        TickInputs in = withDocument();
        in.hasDocument = hasDocument;
        in.backupEveryTicks = every;
        // 1200 ticks take in three backups at 360 and stop before the fourth on tick 1441. With an
        // interval of 1 four ticks are enough and keep the expected list short.
        const int run = every == 1 ? 4 : 1200;
        QCOMPARE(ticksWhere(state, in, run, [](const TickActions &a) { return a.writeBackup; }), ticks);
    }

    // The 300 ticks spent on the first document must not count for the next one. If they did, the
    // backup would come on tick 61 of the second run instead of 361.
    void backupIntervalStartsAgainWithNewDocument()
    {
        TimerState state;
        TickInputs in = withDocument();
        in.backupEveryTicks = 360;
        QCOMPARE(ticksWhere(state, in, 300, [](const TickActions &a) { return a.writeBackup; }), QList<int>{});
        state.newDocument();
        QCOMPARE(ticksWhere(state, in, 400, [](const TickActions &a) { return a.writeBackup; }), QList<int>{361});
    }

    // The delay is counted in ticks of 100 ms and rounded up: 1000 ms is tick 10, 1050 ms is tick
    // 11. Delays of 50 ms and 0 ms both fire on tick 1, the earliest there is. Types 1 and 2 get a
    // preview, type 3 does not.
    void livePreview_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QList<int>>("ticks");
        QTest::newRow("1000 ms") << 1000 << 1 << true << QList<int>{10};
        QTest::newRow("1050 ms") << 1050 << 2 << true << QList<int>{11};
        QTest::newRow("50 ms: half a tick") << 50 << 1 << true << QList<int>{1};
        QTest::newRow("0 ms") << 0 << 1 << true << QList<int>{1};
        QTest::newRow("not a web type") << 1000 << 3 << true << QList<int>{};
        QTest::newRow("pane off") << 1000 << 1 << false << QList<int>{};
    }
    void livePreview()
    {
        QFETCH(int, delayMs);
        QFETCH(int, type);
        QFETCH(bool, checked);
        QFETCH(QList<int>, ticks);
        TimerState state;
        TickInputs in = withDocument();
        in.documentType = type;
        in.livePreviewChecked = checked;
        in.previewDelayMs = delayMs;
        // Without a change to the text, 30 quiet ticks refresh nothing, however short the delay
        // is.
        QCOMPARE(ticksWhere(state, in, 30, [](const TickActions &a) { return a.refreshPreview; }), QList<int>{});
        state.textChanged();
        // The expected lists hold one tick at most, so one change gives one refresh and not a
        // repeated one.
        QCOMPARE(ticksWhere(state, in, 30, [](const TickActions &a) { return a.refreshPreview; }), ticks);
    }

    void livePreviewAfterTypingPause()
    {
        TimerState state;
        TickInputs in = withDocument();
        in.livePreviewChecked = true;
        in.previewDelayMs = 1000;
        state.textChanged();
        // The predicate is false throughout because the call serves just to let 600 ms pass.
        ticksWhere(state, in, 6, [](const TickActions &) { return false; });
        state.textChanged();  // typing goes on: the pause starts again
        // Ten ticks from the second change. Had the first six still counted, the refresh would
        // come on tick 4.
        QCOMPARE(ticksWhere(state, in, 30, [](const TickActions &a) { return a.refreshPreview; }), QList<int>{10});
        // Activating a document takes the delay as an argument and makes the preview due at once,
        // on tick 1 instead of after another full pause.
        state.documentActivated(in.previewDelayMs);
        QCOMPARE(ticksWhere(state, in, 30, [](const TickActions &a) { return a.refreshPreview; }), QList<int>{1});
    }

    // The two last columns give the first tick with the pop-up, and 0 means that it does not come.
    // The counter stops at 20 ticks, or 2000 ms, so a delay of 2500 ms is out of its reach.
    void hintPopUp_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<QString>("producer");
        QTest::addColumn<int>("listFrom");
        QTest::addColumn<int>("panelFrom");
        QTest::newRow("1500 ms") << 1500 << "HTML" << 15 << 15;
        QTest::newRow("2000 ms") << 2000 << "HTML" << 20 << 20;
        QTest::newRow("2500 ms never") << 2500 << "HTML" << 0 << 0;
        QTest::newRow("0 ms") << 0 << "HTML" << 1 << 1;
        QTest::newRow("JS list: no tag panel") << 500 << "JS" << 5 << 0;
        QTest::newRow("INLINE list: no tag panel") << 500 << "INLINE" << 5 << 0;
    }
    void hintPopUp()
    {
        QFETCH(int, delayMs);
        QFETCH(QString, producer);
        QFETCH(int, listFrom);
        QFETCH(int, panelFrom);
        TimerState state;
        state.hint.restart();
        TickInputs in = withDocument();
        in.hintDelayMs = delayMs;
        in.hintListHasEntries = true;
        in.hintProducer = producer;
        const QList<int> list = ticksWhere(state, in, 100, [](const TickActions &a) { return a.showHintList; });
        // The default of 0 stands in for an empty list, which is how the rows without a pop-up are
        // matched.
        QCOMPARE(list.value(0, 0), listFrom);
        QCOMPARE(state.hint.value(), shell::HintPopupCounter::kLimit);
        // The counter stands at its limit after the first run, so it has to start again before the
        // panel's first tick can be measured.
        state.hint.restart();
        const QList<int> panel = ticksWhere(state, in, 100, [](const TickActions &a) { return a.showTagPanel; });
        QCOMPARE(panel.value(0, 0), panelFrom);
    }

    // Each row spoils one condition for the pop-up and leaves the others in order.
    void hintPopUpWaitsForQuiet_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::newRow("selection") << "selection";
        QTest::newRow("focus elsewhere") << "focus";
        QTest::newRow("no document") << "document";
        QTest::newRow("held back") << "held back";
    }
    void hintPopUpWaitsForQuiet()
    {
        QFETCH(QString, condition);
        TimerState state;
        state.hint.restart();
        TickInputs in = withDocument();
        // 300 ms would be due on tick 3, so 50 ticks leave ample room for a wrong pop-up.
        in.hintDelayMs = 300;
        in.hintListHasEntries = true;
        in.editorHasSelection = condition == QLatin1String("selection");
        in.editorOrHintFocused = condition != QLatin1String("focus");
        in.hasDocument = condition != QLatin1String("document");
        if (condition == QLatin1String("held back"))
            state.hint.holdBack();
        // Taken after holdBack, which changes the value itself. The comparison at the end shows
        // that the counter stood still, not merely that the pop-up was suppressed.
        const int before = state.hint.value();
        QCOMPARE(ticksWhere(state, in, 50, [](const TickActions &a) { return a.showHintList || a.showTagPanel; }),
                 QList<int>{});
        QCOMPARE(state.hint.value(), before);
    }

    // It takes both a selection and a visible tag panel to ask for hiding; either one alone does
    // not.
    void selectionHidesHintAndTagPanel()
    {
        TimerState state;
        TickInputs in = withDocument();
        in.tagPanelVisible = true;
        QVERIFY(!shell::RozneCzasTick(state, in).hideHintAndTagPanel);
        in.editorHasSelection = true;
        QVERIFY(shell::RozneCzasTick(state, in).hideHintAndTagPanel);
        in.tagPanelVisible = false;
        QVERIFY(!shell::RozneCzasTick(state, in).hideHintAndTagPanel);
    }

    // A held-back counter ignores typing and ticks and is not due even for a delay of 0. A restart
    // ends the hold, and from then on typing sets the count back to 0.
    void hintCounter()
    {
        shell::HintPopupCounter counter;
        counter.holdBack();
        counter.textChanged();
        QVERIFY(counter.heldBack());
        counter.tick();
        QCOMPARE(counter.value(), shell::HintPopupCounter::kHeldBack);
        QVERIFY(!counter.due(0) && !counter.counting());
        counter.restart();
        for (int i = 0; i < 30; ++i)
            counter.tick();
        QCOMPARE(counter.value(), 20);
        // The limit of 20 ticks is exactly 2000 ms, so a delay one millisecond longer is no longer
        // reached.
        QVERIFY(counter.due(2000) && !counter.due(2001));
        counter.textChanged();
        QCOMPARE(counter.value(), 0);
    }

    void firstShow_data()
    {
        QTest::addColumn<bool>("trayStartHidden");
        QTest::addColumn<bool>("minimised");
        QTest::addColumn<QList<int>>("ticks");
        QTest::newRow("start in the tray") << true << false << QList<int>{1};
        QTest::newRow("/min") << true << true << QList<int>{};
        QTest::newRow("already shown") << false << false << QList<int>{};
    }
    void firstShow()
    {
        QFETCH(bool, trayStartHidden);
        QFETCH(bool, minimised);
        QFETCH(QList<int>, ticks);
        TimerState state;
        // Default inputs, with no document set: showing the window at the start does not depend on
        // one.
        TickInputs in;
        in.trayStartHidden = trayStartHidden;
        in.startedMinimised = minimised;
        QList<int> shown;
        for (int i = 1; i <= 10; ++i) {
            if (shell::RozneCzasTick(state, in).showWindow) {
                shown << i;
                in.trayStartHidden = false;  // the window clears the tray's flag as it shows
            }
        }
        QCOMPARE(shown, ticks);
    }

    void periodicDuties()
    {
        TimerState state;
        const TickInputs in = withDocument();
        // Each run goes one tick past the last expected multiple. The state is made new between
        // the runs so that every duty is counted from tick 1.
        QCOMPARE(ticksWhere(state, in, 46, [](const TickActions &a) { return a.relayout; }), (QList<int>{15, 30, 45}));
        state = {};
        QCOMPARE(ticksWhere(state, in, 91, [](const TickActions &a) { return a.refreshStatusBar; }),
                 (QList<int>{30, 60, 90}));
        state = {};
        QCOMPARE(ticksWhere(state, in, 181, [](const TickActions &a) { return a.hideErrorLine; }),
                 (QList<int>{90, 180}));
        state = {};
        // The editor is given the focus once, on the second tick, and not again.
        QCOMPARE(ticksWhere(state, in, 20, [](const TickActions &a) { return a.focusEditor; }), QList<int>{2});
        // Twenty ticks have passed, so the regular layout would come in ten more, at 30. The
        // request brings it forward to the second tick from here.
        state.relayoutSoon();
        QCOMPARE(ticksWhere(state, in, 2, [](const TickActions &a) { return a.relayout; }), QList<int>{2});
    }

    // The count reaches kTickWrap itself before it returns to 0, and the tick that lands on 0
    // still refreshes the status bar.
    void tickCountWraps()
    {
        TimerState state;
        state.tickCount = TimerState::kTickWrap - 1;
        shell::RozneCzasTick(state, {});
        QCOMPARE(state.tickCount, TimerState::kTickWrap);
        const TickActions a = shell::RozneCzasTick(state, {});
        QCOMPARE(state.tickCount, 0);
        QVERIFY(a.refreshStatusBar);
        shell::RozneCzasTick(state, {});
        QCOMPARE(state.tickCount, 1);
    }

    // The idle count stays at the largest int, since adding one more would be signed overflow,
    // which is undefined in C++. The tick's other work goes on: relayoutTicks at 14 makes this the
    // fifteenth tick, the one that lays out.
    void countersDoNotOverflow()
    {
        TimerState state;
        state.idleTicks = std::numeric_limits<int>::max();
        state.relayoutTicks = 14;
        QVERIFY(shell::RozneCzasTick(state, {}).relayout);
        QCOMPARE(state.idleTicks, std::numeric_limits<int>::max());
        state.keyPressed();
        shell::RozneCzasTick(state, {});
        QCOMPARE(state.idleTicks, 1);
    }

    // Unchanged lock keys give an empty optional. A change gives the whole set of four flags, not
    // just those that differ.
    void lockPanels()
    {
        TimerState state;
        TickInputs in;
        QVERIFY(!shell::RozneCzasTick(state, in).lockPanels);
        in.lockKeys = {true, true, false, true};
        QCOMPARE(shell::RozneCzasTick(state, in).lockPanels, std::optional(in.lockKeys));
    }

    // The argument is the item's present check state. The result is its opposite, with the pane
    // and the splitter following it together.
    void livePreviewMenuCommand()
    {
        const shell::LivePreviewPane on = shell::GMN57Click(false);
        QVERIFY(on.checked && on.paneVisible && on.splitterVisible);
        const shell::LivePreviewPane off = shell::GMN57Click(true);
        QVERIFY(!off.checked && !off.paneVisible && !off.splitterVisible);
    }
};

VORNIK_TEST_MAIN(TestTimerTick)
#include "tst_timer_tick.moc"
