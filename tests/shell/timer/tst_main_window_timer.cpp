// The main window's 100 ms timer and dialog services, driven tick by tick.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "platform/system/program_folder.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/backup_copy.h"
#include "shell/documents/tedytor.h"
#include "shell/settings/settings_record.h"
#include "shell/timer/timer_controller.h"
#include "support/dialog_script.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <algorithm>

namespace {

// Runs the main window's timer handler by hand and checks what it does at given ticks: showing the
// window, laying out a new document, refreshing the status bar and writing backup copies. Tests
// stop the real timer and then call tick, so the number of handler calls is exact and no time has
// to pass. Copies are looked for in the user folder of a test environment made for each test. The
// last two tests need no ticks: they check the live preview pane and link paths.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty; the texts expected from it are never empty, so
    // a missing copy still fails the compare.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tick(TMGlowny &window, int times)
{
    for (int i = 0; i < times; ++i)
        window.RozneCzasTimer();
}

}  // namespace

// In each test the environment is declared before the window, so it is destroyed after it and its
// folders outlast the window.
class TestMainWindowTimer : public QObject {
    Q_OBJECT
private slots:
    void backupCopyAfterTicks_data()
    {
        QTest::addColumn<int>("every");
        QTest::newRow("every 3 ticks") << 3;
        QTest::newRow("every 5 ticks") << 5;
        // 0 turns the copies off.
        QTest::newRow("never") << 0;
    }
    void backupCopyAfterTicks()
    {
        QFETCH(int, every);
        vtest::TestEnvironment env;
        TMGlowny window({});
        // A real tick in between would add to the count and shift the turn.
        window.czas().RozneCzas->stop();
        window.ustawienia().Konf_CzasKopia = every;
        window.PrzejdzDoDokumentu(env.write("site/kopia.html", "<p>\r\n"), true);
        // Without a change the document would get no copy.
        window.AktualnyEdytor()->setSelText("nowy\r\n");
        const QString copy = env.userFolder() + "/Kopia/kopia.html";
        // The new document set the tick count to 0: the copy comes when it reaches `every`.
        tick(window, every);
        // The first tick after opening only sets the count to 0, so with 3 the third tick reaches
        // 2 and the copy comes with the fourth.
        QVERIFY(!QFile::exists(copy));
        // One more tick completes the count; with copies off, 50 more show that none ever comes.
        tick(window, every == 0 ? 50 : 1);
        QCOMPARE(QFile::exists(copy), every > 0);
        if (every > 0) {
            // The copy holds the unsaved text, not what is in the file.
            QCOMPARE(readAll(copy), QByteArray("nowy\r\n<p>\r\n"));
            QCOMPARE(window.Status->panelText(7), QString("Tworzenie kopii pliku..."));
        }
    }

    // On the copy's turn every document with changes gets its copy, not only the current one;
    // two of one file name from different folders keep apart; one without changes, current or
    // not, gets none (its file has everything).
    void everyModifiedDocumentGetsItsOwnCopy()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.czas().RozneCzas->stop();
        window.ustawienia().Konf_CzasKopia = 3;
        const QString first = env.write("c1/index.html", "<p>1\r\n");
        const QString second = env.write("c2/index.html", "<p>2\r\n");
        const QString other = env.write("c3/inny.html", "<p>3\r\n");
        for (const QString &path : {first, second, other}) {
            window.PrzejdzDoDokumentu(path, true);
            // The last path stays unchanged and is also the current document when the ticks run.
            if (path != other)
                window.AktualnyEdytor()->setSelText("zmiana\r\n");
        }
        QVERIFY(!window.AktualnyDokument()->Modyfikowany);  // the current one has no changes
        tick(window, 4);
        const QStringList open = window.OtwarteDokumenty();
        // The path depends on the list of open documents, as two of them share the name
        // index.html.
        const QString copy1 = shell::backupCopyPath(first, open);
        const QString copy2 = shell::backupCopyPath(second, open);
        QVERIFY(copy1 != copy2);
        QCOMPARE(readAll(copy1), QByteArray("zmiana\r\n<p>1\r\n"));
        QCOMPARE(readAll(copy2), QByteArray("zmiana\r\n<p>2\r\n"));
        QVERIFY(!QFile::exists(shell::backupCopyPath(other, open)));
        // Changed, it gets one under its plain name: no other open document has that name.
        window.AktualnyEdytor()->setSelText("3\r\n");
        // Three ticks are enough now: no new document was opened, so no tick goes into resetting
        // the count.
        tick(window, 3);
        QCOMPARE(readAll(env.userFolder() + "/Kopia/inny.html"), QByteArray("3\r\n<p>3\r\n"));
    }

    // A copy that cannot be written (a file stands where its folder should be) is told once a
    // run, naming the copy, however many turns fail; the next turn tries again.
    void aCopyThatCannotBeWrittenIsToldOnce()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        QVERIFY(QDir().mkpath(env.userFolder()));
        // A plain file of this name keeps the folder for the copies from being made.
        QFile stand(env.userFolder() + "/Kopia");
        QVERIFY(stand.open(QIODevice::WriteOnly));
        stand.close();
        TMGlowny window({});
        window.czas().RozneCzas->stop();
        window.ustawienia().Konf_CzasKopia = 3;
        window.PrzejdzDoDokumentu(env.write("site/kopia.html", "<p>\r\n"), true);
        window.AktualnyEdytor()->setSelText("nowy\r\n");
        tick(window, 4);
        // The first turn failed at tick 4 and this one fails at tick 7, yet only one message is
        // expected.
        tick(window, 3);
        QCOMPARE(dialogs->count("message"), 1);
        // The count of 1 checked above guarantees that the search finds a call, so told can be
        // read.
        const auto told = std::find_if(dialogs->calls.cbegin(), dialogs->calls.cend(),
                                       [](const platform::DialogCall &c) { return c.kind == "message"; });
        QCOMPARE(told->text, QStringLiteral("Nie można zapisać pliku %1.").arg(env.userFolder() + "/Kopia/kopia.html"));
        // The folder back, as a start makes it: the next turn writes the copy.
        QVERIFY(QFile::remove(env.userFolder() + "/Kopia"));
        QVERIFY(QDir().mkpath(env.userFolder() + "/Kopia"));
        tick(window, 3);
        QCOMPARE(readAll(env.userFolder() + "/Kopia/kopia.html"), QByteArray("nowy\r\n<p>\r\n"));
    }

    void firstTickShowsTheWindowAndNewDocumentRelayout()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.czas().RozneCzas->stop();
        QVERIFY(!window.isVisible());
        // Building the window does not show it; the first tick does.
        tick(window, 1);
        QVERIFY(window.isVisible());

        // Stopped by hand, so that finding it active later can only mean that it was started
        // again.
        window.Timer1->stop();
        QVERIFY(vtest::choose(window.OpcNowy));
        tick(window, 1);
        QVERIFY(!window.Timer1->isActive());
        tick(window, 1);  // the re-layout follows a new document within two ticks
        QVERIFY(window.Timer1->isActive());
    }

    void statusBarRefreshedEveryThirtyTicks()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.czas().RozneCzas->stop();
        QVERIFY(vtest::choose(window.OpcNowy));
        // Emptied so that the refresh can be seen: 29 ticks must leave it empty and the 30th fills
        // it.
        window.Status->setPanelText(0, QString());
        tick(window, 29);
        QVERIFY(window.Status->panelText(0).isEmpty());
        tick(window, 1);
        QCOMPARE(window.Status->panelText(0), QString("     1:  1"));
    }

    void livePreviewItemShowsThePane()
    {
        vtest::TestEnvironment env;
        {
            // The inner block destroys this window before the second one is built in the same
            // environment, which then starts from the saved settings.
            TMGlowny window({});
            QVERIFY(vtest::showStarted(window));
            QCOMPARE(window.GMN57->shortcut(), QKeySequence("Ctrl+L"));
            QVERIFY(!window.GMN57->isChecked());
            // isVisibleTo asks whether the pane would show inside the window, whether or not the
            // window itself is on screen.
            QVERIFY(!window.Panel2->isVisibleTo(&window));
            QVERIFY(vtest::choose(window.OpcNowy));
            QVERIFY(vtest::choose(window.GMN57));
            QVERIFY(window.GMN57->isChecked());
            QVERIFY(window.Panel2->isVisibleTo(&window));
            QVERIFY(vtest::choose(window.GMN57));
            QVERIFY(!window.GMN57->isChecked());
            QVERIFY(!window.Panel2->isVisibleTo(&window));
            // The pane has just been switched off, so finding it open in the second window must
            // come from this saved setting.
            window.ustawienia().Konf_SzybkiPodglad = true;
            window.Zapisz_Ustawienia();
        }
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QVERIFY(window.GMN57->isChecked());
        QVERIFY(window.Panel2->isVisibleTo(&window));
    }

    void linkPathFromTheCurrentDocument()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        const QString picture = env.file("site/img/a.png");
        QCOMPARE(window.Sciezka(picture), picture);  // no document
        window.PrzejdzDoDokumentu(env.write("site/index.html", "<p>"), true);
        // The path is relative to the folder of the current document: from site/, the picture is
        // img/a.png.
        QCOMPARE(window.Sciezka(picture), QString("img/a.png"));
        QCOMPARE(dialogs->count("message"), 0);
        QVERIFY(vtest::choose(window.OpcNowy));
        // A document never saved has no folder to start from, so the full path comes back and one
        // message tells why.
        QCOMPARE(window.Sciezka(picture), picture);
        QCOMPARE(dialogs->count("message"), 1);
        QVERIFY(dialogs->calls.last().text.startsWith("Plik nie jest zapisany. \r\n"));

        QByteArray text = "a  b     c";
        window.Zastap(text, "  ", false, " ");
        // One pass over the five blanks would leave three (2 + 2 + 1 becomes 1 + 1 + 1), so the
        // replacing must go on until no pair is left.
        QCOMPARE(text, QByteArray("a b c"));
        // Both kinds of slash separate folders, even mixed in one path.
        QCOMPARE(TMGlowny::NazwaZaUkosnikiem("C:\\www/img\\a.png"), QString("a.png"));
    }
};

VORNIK_TEST_MAIN(TestMainWindowTimer)
#include "tst_main_window_timer.moc"
