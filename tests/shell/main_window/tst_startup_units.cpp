// The pieces of start-up and shutdown that need no main window: switches, hand-over text,
// close decision, window-state values, the start-up's held boxes and the guard around the
// whole program.
#include "app/entry/program_entry.h"
#include "platform/registry/registry.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "shell/main_window/close_policy.h"
#include "shell/main_window/startup_messages.h"
#include "shell/main_window/window_state.h"
#include "shell/settings/settings_key.h"
#include "support/dialog_script.h"
#include "support/test_environment.h"

#include <QFile>

// QtTest runs each private slot as a test of its own. A slot ending in _data runs first and fills
// a table, and the slot of the same name without the ending then runs once per row. The
// table-driven slots hand plain values to shell functions and compare the results, so they need no
// window and no stored settings. The slots that touch stored values or the log create a
// TestEnvironment first, and the last one puts a script in place of the dialog service.
class TestStartupUnits : public QObject {
    Q_OBJECT
private slots:
    // The rows cover both lead characters, / and -, and mixed letter case, since neither may
    // change the answer. The last row has no lead character: "none.html" is a file name although
    // it begins like a switch.
    void switches_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("none");
        QTest::addColumn<bool>("local");
        QTest::addColumn<bool>("minimise");
        QTest::newRow("/NONE") << "/NONE" << true << false << false;
        QTest::newRow("-none") << "-none" << true << false << false;
        QTest::newRow("/Local") << "/Local" << false << true << false;
        QTest::newRow("-local") << "-local" << false << true << false;
        QTest::newRow("/min") << "/min" << false << false << true;
        QTest::newRow("-MINIMIZE") << "-MINIMIZE" << false << false << true;
        QTest::newRow("/minimize") << "/minimize" << false << false << true;
        QTest::newRow("file") << "none.html" << false << false << false;
    }
    void switches()
    {
        QFETCH(QString, first);
        QFETCH(bool, none);
        QFETCH(bool, local);
        QFETCH(bool, minimise);
        QCOMPARE(shell::isNoneSwitch(first), none);
        QCOMPARE(shell::isLocalSwitch(first), local);
        QCOMPARE(shell::isMinimiseSwitch(first), minimise);
        // Only the local switch moves the settings to the LocalMachine root, and only as the first
        // argument. The next check puts the same switch second and expects CurrentUser for every
        // row.
        QCOMPARE(shell::settingsRoot({first, "x"}),
                 local ? platform::RegRoot::LocalMachine : platform::RegRoot::CurrentUser);
        QCOMPARE(shell::settingsRoot({"x", first}), platform::RegRoot::CurrentUser);
    }

    // One argument travels as a bare path, made absolute against the working folder. Several
    // travel as file URLs, one a line. A switch in first place gives an empty text, and the file
    // after it is not handed over.
    void handOverText_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("none") << QStringList() << QString() << QStringList();
        QTest::newRow("relative") << QStringList{"a.html"} << "/praca/a.html" << QStringList{"/praca/a.html"};
        QTest::newRow("relative with blanks") << QStringList{"moje strony/a.html"} << "/praca/moje strony/a.html"
                                              << QStringList{"/praca/moje strony/a.html"};
        QTest::newRow("absolute") << QStringList{"/x/y.html"} << "/x/y.html" << QStringList{"/x/y.html"};
        // The third name holds a line break and a #. Encoded as %0A and %23 they cannot be taken
        // for the break between two entries or the start of a URL fragment, so three lines give
        // back exactly three names.
        QTest::newRow("each argument a file") << QStringList{"a.html", "/x/b c.html", "/x/d\ne#1.html"}
                                              << "file:///praca/a.html\nfile:///x/b%20c.html\nfile:///x/d%0Ae%231.html"
                                              << QStringList{"/praca/a.html", "/x/b c.html", "/x/d\ne#1.html"};
        QTest::newRow("/local first") << QStringList{"/local", "a.html"} << QString() << QStringList();
        QTest::newRow("-min first") << QStringList{"-min", "a.html"} << QString() << QStringList();
    }
    void handOverText()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, text);
        QFETCH(QStringList, files);
        QCOMPARE(shell::handOverText(arguments, "/praca"), text);
        QCOMPARE(shell::handOverFiles(text), files);
    }

    // A name with a line break is one name, not a list.
    void handOverOfOneOddName()
    {
        QCOMPARE(shell::handOverFiles("/x/a.html\n/etc/passwd"), QStringList{"/x/a.html\n/etc/passwd"});
    }

    // Of the four combinations only mark 0 with hiding on does not end the program. Mark 10 ends
    // it whatever the setting says, so the tray menu can still end a program that hides on close.
    void closeDecision_data()
    {
        QTest::addColumn<int>("mark");
        QTest::addColumn<bool>("hideOnClose");
        QTest::addColumn<bool>("ends");
        QTest::newRow("File menu, hiding off") << 0 << false << true;
        QTest::newRow("File menu, hiding on") << 0 << true << false;
        QTest::newRow("tray menu, hiding on") << 10 << true << true;
        QTest::newRow("tray menu, hiding off") << 10 << false << true;
    }
    void closeDecision()
    {
        QFETCH(int, mark);
        QFETCH(bool, hideOnClose);
        QFETCH(bool, ends);
        QCOMPARE(shell::decideClose(mark, hideOnClose) == shell::CloseOutcome::EndProgram, ends);
    }

    // A rectangle that is still reachable is kept even if it overhangs: in the third row 500 + 600
    // reaches y 1100, below the first screen's 1080. One that lies off both screens is centred on
    // the first at its own size, (1920 - 800) / 2 = 560 and (1080 - 600) / 2 = 240. The last one
    // is also larger than that screen and is cut down to it.
    void storedWindowComesBackOntoAScreen_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("placed");
        const QRect inside(100, 80, 800, 600);
        QTest::newRow("on the primary screen") << inside << inside;
        QTest::newRow("on the second screen") << QRect(2000, 100, 800, 600) << QRect(2000, 100, 800, 600);
        QTest::newRow("partly off, title bar shown") << QRect(1500, 500, 800, 600) << QRect(1500, 500, 800, 600);
        QTest::newRow("right of every screen") << QRect(5000, 100, 800, 600) << QRect(560, 240, 800, 600);
        QTest::newRow("above the screens") << QRect(100, -900, 800, 600) << QRect(560, 240, 800, 600);
        QTest::newRow("larger than the screen") << QRect(-4000, 0, 3000, 2000) << QRect(0, 0, 1920, 1080);
    }
    void storedWindowComesBackOntoAScreen()
    {
        QFETCH(QRect, stored);
        QFETCH(QRect, placed);
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
        QCOMPARE(shell::placeOnScreens(stored, screens), placed);
    }

    void startPlace_data()
    {
        QTest::addColumn<bool>("allRead");
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<bool>("storedMaximised");
        QTest::addColumn<bool>("centre");
        QTest::addColumn<QRect>("normal");
        QTest::addColumn<bool>("maximised");
        // 1920x1080, the size without a stored one 662x480, the menu bar 900 wide
        const QRect centred(510, 300, 900, 480);
        // Without a usable stored size the default is taken and widened to the menu bar: the
        // larger of 662 and 900 is 900, so x is (1920 - 900) / 2 = 510 and y is (1080 - 480) / 2 =
        // 300. Such a start is maximised even though storedMaximised is false.
        QTest::newRow("nothing stored") << false << QRect() << false << false << centred << true;
        QTest::newRow("the first run's -1") << true << QRect(0, 0, -1, -1) << false << false << centred << true;
        QTest::newRow("a zero size") << true << QRect(10, 10, 0, 300) << false << false << centred << true;
        QTest::newRow("closed at a size")
            << true << QRect(40, 30, 1500, 900) << false << false << QRect(40, 30, 1500, 900) << false;
        QTest::newRow("closed maximised")
            << true << QRect(40, 30, 1500, 900) << true << false << QRect(40, 30, 1500, 900) << true;
        // The menu bar's width widens only the default size. A stored width of 400 is kept, below
        // the menu bar's 900.
        QTest::newRow("stored narrower than the menu bar")
            << true << QRect(40, 30, 400, 300) << false << false << QRect(40, 30, 400, 300) << false;
        // The setting changes the place and leaves the size: (1920 - 1500) / 2 = 210 and (1080 -
        // 900) / 2 = 90 replace the stored 40,30.
        QTest::newRow("centred by the setting, at its size")
            << true << QRect(40, 30, 1500, 900) << false << true << QRect(210, 90, 1500, 900) << false;
        QTest::newRow("centred by the setting, maximised")
            << true << QRect(40, 30, 1500, 900) << true << true << QRect(210, 90, 1500, 900) << true;
    }
    void startPlace()
    {
        QFETCH(bool, allRead);
        QFETCH(QRect, stored);
        QFETCH(bool, storedMaximised);
        QFETCH(bool, centre);
        QFETCH(QRect, normal);
        QFETCH(bool, maximised);
        shell::WindowState state;
        state.Left = stored.left();
        state.Top = stored.top();
        state.Width = stored.width();
        state.Height = stored.height();
        state.State = storedMaximised;
        state.NaSrodku = centre;
        const shell::StartPlace place = shell::startPlace(state, allRead, QSize(662, 480), 900,
                                                          {QRect(0, 0, 1920, 1080)});
        QCOMPARE(place.normal, normal);
        QCOMPARE(place.maximised, maximised);
    }

    void windowStateReadBackAfterClose()
    {
        vtest::TestEnvironment env;
        shell::WindowState written;
        written.Muzyka = "/m/a.mp3";
        written.Left = 11;
        written.Top = 12;
        written.Width = 640;
        written.Height = 480;
        written.PageControl2 = 3;
        written.Uruchomien = 5;
        written.AnalizaOn = 1;
        written.State = true;
        written.PrawyPasek = true;
        written.KonfSzczegoly = true;
        written.PodgladDyn = 90;
        written.Suwak = 230;
        written.Suwak2 = 140;
        platform::Registry registry;
        QVERIFY(registry.openKey(shell::settingsKey(), true));
        shell::writeCloseState(registry, written);
        // Written by the test itself after the close state, so that NaSrodku has a known value,
        // false, when the start state is read below.
        registry.writeBool("Konf_NaSrodku", false);
        QVERIFY(registry.valueExists("_Path") && registry.valueExists("Data") && registry.valueExists("XHTMLEnabled"));

        shell::WindowState read;
        QCOMPARE(shell::readStartState(registry, read), shell::kStartValueCount);
        QCOMPARE(read.Muzyka, written.Muzyka);
        QCOMPARE(QRect(read.Left, read.Top, read.Width, read.Height), QRect(11, 12, 640, 480));
        QCOMPARE(read.Uruchomien, 5);
        QVERIFY(read.State && read.PrawyPasek && read.KonfSzczegoly && !read.NaSrodku);
        QCOMPARE(read.Suwak2, 140);

        // A value missing in the middle ends the reading there.
        QVERIFY(registry.deleteValue("AnalizaOn"));
        shell::WindowState partial;
        partial.State = false;
        // The result counts the values read before the gap, Uruchomien among them. State is stored
        // as true and was set to false here beforehand, so a State that is still false shows that
        // it was not read.
        QCOMPARE(shell::readStartState(registry, partial), 7);
        QCOMPARE(partial.Uruchomien, 5);
        QVERIFY(!partial.State);
    }

    void escapingExceptionIsLoggedWithNonZeroExit()
    {
        vtest::TestEnvironment env;
        const int code = shell::runGuarded([]() -> int { throw platform::Error("start nieudany"); },
                                           [] { return 87890; });
        QCOMPARE(code, 1);
        QFile log(env.userFolder() + "/Data/Error/Vornik.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Only the end of the log is compared, because the text before the colon is not fixed
        // here. The number comes from the second callable given to runGuarded.
        QVERIFY(log.readAll().endsWith(":start nieudany  UP_Ko_TKW: 87890\r\n"));
        QCOMPARE(shell::runGuarded([] { return 0; }, [] { return 0; }), 0);
    }

    // Boxes raised while the window is built wait for it; while the wizard is up they show at
    // once, and afterwards wait again; once the window shows, the kept ones follow in order.
    void startupBoxesWaitExceptOverTheWizard()
    {
        // Declared outside the inner block, the script outlives boksy. The last check relies on
        // that: once boksy is gone, platform::dialogs() has to be the script's own service again.
        vtest::DialogScript dialogs;
        QWidget okno;
        const auto pokazane = [&] {
            QStringList teksty;
            for (const platform::DialogCall &c : std::as_const(dialogs->calls))
                teksty << c.text;
            return teksty;
        };
        {
            shell::KomunikatyStartu boksy;
            boksy.wstrzymaj();
            platform::dialogs().show(&okno, "Vornik", "przed", platform::MessageKind::Error);
            boksy.przepuszczaj(true);
            platform::dialogs().show(&okno, "Vornik", "kreator", platform::MessageKind::Error);
            // While boxes are let through, a question goes through as well. No answer is queued in
            // the script, and the caller gets Cancel.
            QVERIFY(
                platform::dialogs().ask(&okno, "Vornik", "?", platform::Buttons::YesNo, platform::MessageKind::Question)
                == platform::Answer::Cancel);
            boksy.przepuszczaj(false);
            platform::dialogs().show(&okno, "Vornik", "po", platform::MessageKind::Error);
            QCOMPARE(pokazane(), QStringList({"kreator", "?"}));
            QCOMPARE(boksy.czekajace(), QStringList({"przed", "po"}));
            boksy.koniecStartu();
            // After koniecStartu and then this call, the held boxes stand in the script behind
            // those already shown, "przed" before "po". A box raised later is no longer held.
            boksy.oknoPokazane(&okno);
            QCOMPARE(pokazane(), QStringList({"kreator", "?", "przed", "po"}));
            platform::dialogs().show(&okno, "Vornik", "potem", platform::MessageKind::Error);
            QCOMPARE(pokazane().last(), QString("potem"));
        }
        QCOMPARE(&platform::dialogs(), static_cast<platform::DialogService *>(dialogs.operator->()));
    }
};

VORNIK_TEST_MAIN(TestStartupUnits)
#include "tst_startup_units.moc"
