// The sorting window as a user reaches it: "Sortuj rosnąco" and "Sortuj malejąco" of the main
// window sort the current document's lines, ask, put them in as one undo step and close; the
// close question, a second command, a tab switch and an edit while the sort runs.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "shell/language/message_slots.h"
#include "shell/language/own_messages.h"
#include "support/dialog_script.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"
#include "tools/sorting/tsortowanied.h"

#include <QAction>
#include <QDir>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// Writes the text to a file in the test's folder and opens it through the main window, which makes
// it the current document. A second document in the same test needs another name, or it would
// overwrite the first one's file.
TSynEdit *documentWith(vtest::TestEnvironment &env, TMGlowny &window, const QByteArray &text,
                       const QString &name = QStringLiteral("dane.txt"))
{
    const QString path = env.write(name, text);
    window.PrzejdzDoDokumentu(path, true);
    return window.AktualnyEdytor();
}

// Null means that no sorting window exists, which the tests take as the sign that the sort has
// ended and the window has been destroyed.
TSortowanieD *sortingWindow(TMGlowny &window) { return window.findChild<TSortowanieD *>(); }

void press(TMGlowny &window, const char *item)
{
    auto *action = window.findChild<QAction *>(QLatin1String(item));
    QVERIFY(action && action->isEnabled());
    vtest::choose(action);
}

// Presses the item and waits until the window it opened has closed itself.
void sortWith(TMGlowny &window, const char *item)
{
    press(window, item);
    QVERIFY(sortingWindow(window));
    // The event loop runs inside this wait, and with it the sort, its questions and the closing.
    // Dialog answers and onceWhileSorting therefore have to be set up before sortWith is called.
    QTRY_VERIFY_WITH_TIMEOUT(!sortingWindow(window), 60000);
}

// Lines of numbers and texts in a random order: a sort long enough to act on while it runs.
QByteArray manyMixedLines(int n)
{
    QRandomGenerator random(7);
    QByteArray text;
    for (int i = 0; i < n; ++i) {
        const quint32 v = random.bounded(1000000u);
        // Odd lines are plain numbers and even ones end in "x", so both kinds of comparison occur.
        // The seed is fixed, so the same n gives the same text.
        text += (i % 2 ? QByteArray::number(v) : QByteArray::number(v) + "x") + "\r\n";
    }
    return text;
}

// Calls act once, at the second chance the running sort gives to pending events (the first is
// before it starts).
void onceWhileSorting(TMGlowny &window, const std::function<void(TSortowanieD *)> &act)
{
    auto *timer = new QTimer(&window);
    // With interval 0 the timer fires whenever events are processed, so it gets its turn each time
    // the sort lets them through.
    timer->setInterval(0);
    // The counter is shared with the lambda because it must outlive this function, which returns
    // before the sort has begun.
    auto chances = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, &window, [&window, timer, act, chances] {
        TSortowanieD *okno = sortingWindow(window);
        // Ticks count only while the window exists and reports a running sort; those before the
        // command or after the end are ignored.
        if (okno && okno->trwa() && ++*chances == 2) {
            // The timer stops before act runs, since act may open a question or process events
            // itself and must not be entered again. It is deleted later because its own signal is
            // still being handled.
            timer->stop();
            timer->deleteLater();
            act(okno);
        }
    });
    timer->start();
}

// The text with its lines sorted ascending by the sort itself, CR LF after each.
QByteArray sortedText(const QByteArray &text)
{
    // Numbers mixed with texts have no single right order, so the expected text has to come from
    // the same sort. These tests check what the window does with the result, not the order itself.
    std::vector<tools::LiniaSortowania> lines = tools::linieDoSortowania(text);
    tools::sortujLinie(text.constData(), lines, false);
    return tools::tekstyLinii(text, lines).join("\r\n") + "\r\n";
}

}  // namespace

class SortingWindowTest : public QObject {
    Q_OBJECT

private slots:
    void itemsSortAndPutTheLinesInAsOneUndoStep_data()
    {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // Numbers go by value, so 9 comes before 10, and "B" (0x42) before "b" (0x62). The line
        // end after the last line stays.
        QTest::newRow("ascending") << QByteArray("MPol3029") << QByteArray("10\r\n9\r\n100\r\nb\r\nB\r\n")
                                   << QByteArray("9\r\n10\r\n100\r\nB\r\nb\r\n");
        // The last line has no line end, and the sorted text must not gain one.
        QTest::newRow("descending") << QByteArray("MPol3030") << QByteArray("10\r\n9\r\n100")
                                    << QByteArray("100\r\n10\r\n9");
        QTest::newRow("LF line ends kept")
            << QByteArray("MPol3029") << QByteArray("c\na\nb\n") << QByteArray("a\nb\nc\n");
    }
    void itemsSortAndPutTheLinesInAsOneUndoStep()
    {
        QFETCH(QByteArray, item);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = documentWith(env, window, before);
        dialogs->answers = {platform::Answer::Yes};
        sortWith(window, item.constData());
        QCOMPARE(editor->text(), after);
        QVERIFY(window.AktualnyDokument()->Modyfikowany);
        QCOMPARE(dialogs->count("question"), 1);
        QCOMPARE(dialogs->calls[0].text, window.Komunikat(shell::SlotSortowanieZakonczone));
        // A single undo has to bring back the whole text; lines put in one by one would need
        // several.
        editor->undo();
        QCOMPARE(editor->text(), before);
    }

    void answeringNoOrOneLineLeavesTheDocument_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << QByteArray("b\r\na") << false;
        QTest::newRow("one line, yes") << QByteArray("jedna") << true;
    }
    void answeringNoOrOneLineLeavesTheDocument()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, yes);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        // One line can't change its order, yet the question is still asked; even after Yes the
        // document must not be marked as modified.
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = documentWith(env, window, text);
        dialogs->answers = {yes ? platform::Answer::Yes : platform::Answer::No};
        sortWith(window, "MPol3029");
        QCOMPARE(editor->text(), text);
        QCOMPARE(dialogs->count("question"), 1);
        QVERIFY(!window.AktualnyDokument()->Modyfikowany);
    }

    // Closing while the sort runs asks; Yes stops it and the document stays, No lets it end.
    void closeQuestionDuringTheSort_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::newRow("yes stops") << true;
        QTest::newRow("no goes on") << false;
    }
    void closeQuestionDuringTheSort()
    {
        QFETCH(bool, stop);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        const QByteArray before = manyMixedLines(300000);
        TSynEdit *editor = documentWith(env, window, before);
        // Answers are used in order: the first goes to the close question, the second to the one
        // asked when the sort ends. With stop the second is never needed.
        dialogs->answers = {stop ? platform::Answer::Yes : platform::Answer::No, platform::Answer::Yes};
        bool stayedOpen = false;
        onceWhileSorting(window, [&stayedOpen](TSortowanieD *okno) {
            okno->close();
            // Visibility is read right after close(), because by the time sortWith returns the
            // window is gone. It must still be open after either answer, since stopping only ends
            // the sort.
            stayedOpen = okno->isVisible();
        });
        sortWith(window, "MPol3029");
        QVERIFY(stayedOpen);
        QCOMPARE(dialogs->calls[0].text, window.Komunikat(shell::SlotSortowanieNieZakonczone));
        // Stopping leaves just the close question; going on adds the one about putting the lines
        // in.
        QCOMPARE(dialogs->count("question"), stop ? 1 : 2);
        QCOMPARE(editor->text(), stop ? before : sortedText(before));
    }

    // The lines go back only into the document they were read from, and only while it is as
    // it was.
    void tabSwitchDuringTheSortDoesNotReceiveTheLines()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        const QByteArray before = manyMixedLines(200000);
        TSynEdit *sorted = documentWith(env, window, before);
        TSynEdit *other = nullptr;
        // Opening the second document makes it current in the middle of the sort. The lambda may
        // hold references to locals, as sortWith does not return until the sorting window has
        // gone.
        onceWhileSorting(
            window, [&](TSortowanieD *) { other = documentWith(env, window, "inny\r\n", QStringLiteral("inny.txt")); });
        dialogs->answers = {platform::Answer::Yes};
        sortWith(window, "MPol3029");
        QVERIFY(other && other != sorted);
        QCOMPARE(window.AktualnyEdytor(), other);
        QCOMPARE(other->text(), QByteArray("inny\r\n"));
        // The result goes to the editor the lines came from, although another tab is in front, and
        // the switch back is not made for the user.
        QCOMPARE(sorted->text(), sortedText(before));
    }

    void editDuringTheSortKeepsTheEditAndSaysSo()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = documentWith(env, window, manyMixedLines(200000));
        // Line numbers start at 1 here. The change makes the lines already read out of date, so
        // the result must be dropped and not written over it.
        onceWhileSorting(window, [editor](TSortowanieD *) { editor->lines().setLine(1, "zmiana"); });
        dialogs->answers = {platform::Answer::Yes};
        sortWith(window, "MPol3029");
        QCOMPARE(editor->lines().line(1), QByteArray("zmiana"));
        QCOMPARE(dialogs->count("message"), 1);
        // The last dialog is checked, not the first, so the test does not depend on whether a
        // question came before the message.
        QCOMPARE(dialogs->calls.last().text, window.Komunikat(shell::SlotSortowanieNieWstawione));
    }

    void closedDocumentDuringTheSortSaysSo()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        documentWith(env, window, manyMixedLines(200000));
        // The document is closed through the menu item as a user would do it, so its editor must
        // not be used after this point.
        onceWhileSorting(window, [&window](TSortowanieD *) { QVERIFY(vtest::choose(window.OpcZamknij)); });
        dialogs->answers = {platform::Answer::Yes};
        sortWith(window, "MPol3029");
        QCOMPARE(window.IloscDokumentow(), 0);
        // With no document left there is nothing to ask about; only the message that the lines
        // were not put in appears.
        QCOMPARE(dialogs->count("question"), 0);
        QCOMPARE(dialogs->count("message"), 1);
        QCOMPARE(dialogs->calls.last().text, window.Komunikat(shell::SlotSortowanieNieWstawione));
    }

    // A second command while the window exists only shows it: no second sort, no new direction.
    void secondCommandOnlyShowsTheWindow_data()
    {
        QTest::addColumn<bool>("whileSorting");
        QTest::newRow("before the first tick") << false;
        QTest::newRow("while sorting") << true;
    }
    void secondCommandOnlyShowsTheWindow()
    {
        QFETCH(bool, whileSorting);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        // The early case needs only three lines, as its second command comes straight after the
        // first; the other needs a sort long enough to be interrupted.
        const QByteArray before = whileSorting ? manyMixedLines(200000) : QByteArray("b\r\nc\r\na");
        TSynEdit *editor = documentWith(env, window, before);
        TSortowanieD *second = nullptr;
        if (whileSorting)
            onceWhileSorting(window, [&](TSortowanieD *) {
                press(window, "MPol3030");
                second = sortingWindow(window);
            });
        dialogs->answers = {platform::Answer::Yes};
        // press is used in place of sortWith, which would return only after the window had closed,
        // too late for a second command.
        press(window, "MPol3029");
        TSortowanieD *first = sortingWindow(window);
        if (!whileSorting) {
            press(window, "MPol3030");
            second = sortingWindow(window);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!sortingWindow(window), 60000);
        // Both pointers are only compared, never followed, because the window they pointed to has
        // been destroyed by now.
        QCOMPARE(second, first);
        QCOMPARE(window.findChildren<TSortowanieD *>().size(), 0);
        QCOMPARE(dialogs->count("question"), 1);
        // The order is ascending although the second command asked for descending: the first
        // direction stands.
        QCOMPARE(editor->text(), whileSorting ? sortedText(before) : QByteArray("a\r\nb\r\nc"));
    }

    void lineLimit_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("exactly the limit") << 1500000;
        QTest::newRow("one more") << 1500001;
    }
    void lineLimit()
    {
        QFETCH(int, lines);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        QByteArray before;
        // The longest line has seven digits and a line feed, 8 bytes, so 9 per line avoids
        // regrowing the text.
        before.reserve(qsizetype(lines) * 9);
        for (int i = lines; i > 0; --i)
            before += QByteArray::number(i) + '\n';
        TSynEdit *editor = documentWith(env, window, before);
        // The line feed after the last number must not count as one more line, or the first row
        // would already be over the limit.
        QCOMPARE(editor->lineCount(), lines);
        dialogs->answers = {platform::Answer::Yes};
        sortWith(window, "MPol3029");
        if (lines > 1500000) {
            // Over the limit the user gets one message and no question, and the text stays in its
            // falling order.
            QCOMPARE(dialogs->count("question"), 0);
            QCOMPARE(dialogs->count("message"), 1);
            QCOMPARE(dialogs->calls[0].text, window.Komunikat(shell::SlotZaDuzoDoSortowania));
            QCOMPARE(editor->text(), before);
        } else {
            QCOMPARE(dialogs->count("question"), 1);
            QCOMPARE(editor->lineCount(), lines);
            // The numbers were written from the highest down, so a 1 in the first line and the
            // highest in the last show that the order was reversed.
            QCOMPARE(editor->lines().line(1), QByteArray("1"));
            QCOMPARE(editor->lines().line(lines), QByteArray::number(lines));
        }
    }
};

VORNIK_TEST_MAIN(SortingWindowTest)
#include "tst_sorting_window.moc"
