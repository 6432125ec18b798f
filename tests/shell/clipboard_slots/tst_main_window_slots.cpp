// The slots in the main window: filled and pasted through their menu items and buttons, kept
// across two windows through their files, and edited in the viewer.
#include "app/main_window/startup_probe.h"
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "shell/clipboard_slots/clipboard_slots_controller.h"
#include "shell/clipboard_slots/tschowek.h"
#include "slot_file_bytes.h"
#include "support/main_window_item.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace {

// Works a real main window through its slot items, buttons and viewer, and checks the slots, the
// buttons and the files under Data. Files are read while the window starts and changed slots are
// written when it closes, so tests put files in place before making the window and look at them
// after closing it. Slot k has the number k in the item names and as page index in the viewer, but
// its file is Schowek with k - 1 and its button SpeedButton with k + 1.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

using vtest::editorWith;

// Finds the item by object name, so a renamed action fails here with its name in the message. A
// failed check leaves this helper, not the test that called it.
void trigger(TMGlowny &window, const QString &name)
{
    auto *action = window.findChild<QAction *>(name);
    QVERIFY2(action, qPrintable(name));
    QVERIFY(vtest::chooseInWindow(window, action));
}

// The numbers are shifted by one: slot 3 has SpeedButton4. The result is null if the window has no
// such button.
QToolButton *button(TMGlowny &window, int slot)
{
    return window.findChild<QToolButton *>(QStringLiteral("SpeedButton%1").arg(slot + 1));
}

}  // namespace

class TestMainWindowSlots : public QObject {
    Q_OBJECT
private slots:
    // QTest runs init before and cleanup after each test, so calls and answers recorded in one
    // test do not reach the next.
    void init() { platform::setDialogs(std::make_shared<platform::ScriptedDialogs>()); }
    void cleanup()
    {
        // The probe outlives the test that sets it. Clearing it here works after a failed test
        // too; otherwise the next window would start with it.
        KrokStartuTest() = nullptr;
        platform::setDialogs(nullptr);
    }

    void slotsFilledInOneWindowComeBackInTheNext()
    {
        vtest::TestEnvironment env;
        const QString data = env.userFolder() + "/Data/";
        {
            // The inner block ends this window before the second one is made, so the second can
            // get the texts from the files alone.
            TMGlowny window({});
            QVERIFY(vtest::showStarted(window));
            for (int k = 1; k <= 10; ++k)
                QVERIFY(!button(window, k)->isEnabled());
            TSynEdit *editor = editorWith(window, "one \xb9\xe6 two", "\xb9\xe6");
            trigger(window, "SS_K3");
            QVERIFY(button(window, 3)->isEnabled());
            QVERIFY(!button(window, 3)->toolTip().isEmpty());
            // The selected "me" goes into slot 10 and out of the document, which keeps "cut " with
            // its blank.
            editorWith(window, "cut me", "me");
            trigger(window, "SS_X10");  // the context menu's items do the same: SS_T10
            QCOMPARE(editor->text(), QByteArray("cut "));
            QVERIFY(button(window, 10)->isEnabled());
            window.FormClose();
        }
        QCOMPARE(vtest::fileBytes(data + "Schowek2.txt"), QByteArray("\xb9\xe6"));
        QCOMPARE(vtest::fileBytes(data + "Schowek9.txt"), QByteArray("me"));
        QVERIFY(!QFile::exists(data + "Schowek0.txt"));  // never filled: no file

        TMGlowny second({});
        QVERIFY(vtest::showStarted(second));
        QVERIFY(button(second, 3)->isEnabled());
        QVERIFY(!button(second, 1)->isEnabled());
        // The brackets show where the paste lands: slot 3 replaces the selected x, and slot 10
        // then follows right behind it.
        TSynEdit *editor = editorWith(second, "[x]", "x");
        if (!button(second, 3)->isVisible())  // the slots' toolbar turned on
            QVERIFY(vtest::choose(second.findChild<QAction *>("G8")));
        // The toolbar may appear only after events have been handled, so this waits for the button
        // before clicking it.
        QTRY_VERIFY(button(second, 3)->isVisible());
        QVERIFY(vtest::click(button(second, 3)));
        QCOMPARE(editor->text(), QByteArray("[\xb9\xe6]"));
        trigger(second, "SS_A10");
        QCOMPARE(editor->text(), QByteArray("[\xb9\xe6me]"));
    }

    void slotEmptiedInARunEmptiesItsFile()
    {
        vtest::TestEnvironment env;
        const QString data = env.userFolder() + "/Data/";
        writeFile(data + "Schowek0.txt", "kept\r\n");
        writeFile(data + "Schowek1.txt", "emptied");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QCOMPARE(window.schowki().SchowkiPrywatne->tekst(1), QByteArray("kept\r\n"));
        QVERIFY(button(window, 2)->isEnabled());
        // Emptied in the viewer: the copy items need a selection.
        QTimer watch;
        // The viewer has to be worked before trigger returns, so a timer set up beforehand does
        // it, looking every 5 ms until the viewer is visible.
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, &window, [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *viewer = qobject_cast<TSchowek *>(top);
                if (!viewer || !viewer->isVisible())
                    continue;
                // Stopping first keeps a later tick from working the viewer again. The stopped
                // timer is also the proof, checked after trigger, that the viewer was found.
                watch.stop();
                // The page comes before the text, because Edytor shows the slot of the current
                // page. Page 2 is slot 2, whose file is Schowek1.txt.
                viewer->Page->setCurrentIndex(2);
                viewer->Edytor->setText(QByteArray());
                viewer->close();
            }
        });
        watch.start();
        trigger(window, "Zawartocschowkw1");
        QVERIFY(!watch.isActive());
        QVERIFY(!button(window, 2)->isEnabled());
        QVERIFY(vtest::choose(window.Koniec1));
        // Slot 1 was not touched and its file keeps its bytes.
        QCOMPARE(vtest::fileBytes(data + "Schowek0.txt"), QByteArray("kept\r\n"));
        // The emptied slot's file still exists with no bytes in it; a deleted one would give
        // "<missing>" here.
        QCOMPARE(vtest::fileBytes(data + "Schowek1.txt"), QByteArray());
    }

    // Slot files that cannot be written at the close are told in one message that names them.
    void slotFilesThatCannotBeWrittenAreTold()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        editorWith(window, "one two", "two");
        // The slots are filled through the window so that they count as changed; without a change
        // the close would have nothing to write and nothing to tell.
        QVERIFY(vtest::choose(window.findChild<QAction *>("SS_K3")));
        editorWith(window, "one two", "one");
        QVERIFY(vtest::choose(window.findChild<QAction *>("SS_K7")));
        // A regular file where the Data folder stood: nothing can be written below it.
        const QString data = shown.env().userFolder() + "/Data";
        QVERIFY(QDir(data).removeRecursively());
        writeFile(data, "file");
        // Earlier calls are dropped so that the count below covers the close alone.
        shown.dialogs()->calls.clear();
        shown.dialogs()->answers << platform::Answer::No;  // the document's changes
        QVERIFY(window.close());
        // Two files fail, yet one message is expected for both.
        QCOMPARE(shown.dialogs()->count("message"), 1);
        // The count above ensures that a message is there, so call can be dereferenced.
        const auto call = std::find_if(shown.dialogs()->calls.cbegin(), shown.dialogs()->calls.cend(),
                                       [](const platform::DialogCall &c) { return c.kind == "message"; });
        const QString told = call->text;
        // Slots 3 and 7 were filled, so the files named are Schowek2.txt and Schowek6.txt, with
        // their full paths.
        QVERIFY2(told.startsWith("Nie można zapisać pliku ") && told.contains(data + "/Schowek2.txt")
                     && told.contains(data + "/Schowek6.txt"),
                 qPrintable(told));
        QCOMPARE(vtest::fileBytes(data), QByteArray("file"));
    }

    void failedStartLeavesTheFiles()
    {
        vtest::TestEnvironment env;
        const QString data = env.userFolder() + "/Data/";
        writeFile(data + "Schowek4.txt", "survives");
        // Set before the window is made, so that the start runs into the error at step 20.
        KrokStartuTest() = [](int step) {
            if (step == 20)
                throw platform::Error(QStringLiteral("start failed"));
        };
        TMGlowny window({});
        // Schowek4.txt belongs to slot 5. The slot is still empty although the file has text, so
        // the close must not write this emptiness over it.
        QVERIFY(window.schowki().SchowkiPrywatne->pusty(5));
        window.FormClose();
        QCOMPARE(vtest::fileBytes(data + "Schowek4.txt"), QByteArray("survives"));
    }

    void viewerEmptiesASlotAndTheButtonFollows()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        editorWith(window, "text", "text");
        trigger(window, "SS_K5");
        QVERIFY(button(window, 5)->isEnabled());
        // Shows that the timer found the viewer; if it did not open, the checks inside the timer
        // would be skipped unnoticed.
        bool seen = false;
        QTimer watch;  // the menus open first, then the viewer
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, &window, [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *viewer = qobject_cast<TSchowek *>(top);
                if (!viewer || !viewer->isVisible())
                    continue;
                watch.stop();
                seen = true;
                viewer->Page->setCurrentIndex(5);
                // The viewer must show what the copy put into slot 5 before it is emptied.
                QCOMPARE(viewer->Edytor->text(), QByteArray("text"));
                viewer->Edytor->setText(QByteArray());
                viewer->close();
            }
        });
        watch.start();
        trigger(window, "Zawartocschowkw1");
        QVERIFY(seen);
        // By the time trigger returns, the viewer's edit has to be in the window's slots, with the
        // button disabled and its tooltip gone.
        QVERIFY(window.schowki().SchowkiPrywatne->pusty(5));
        QVERIFY(!button(window, 5)->isEnabled());
        QVERIFY(button(window, 5)->toolTip().isEmpty());
    }
};

VORNIK_TEST_MAIN(TestMainWindowSlots)
#include "tst_main_window_slots.moc"
