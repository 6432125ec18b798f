// "Interpretuj PHP" on PHP and Perl documents, through the real php-cgi and perl: the result
// page, cookies, the error bar and line, the time limit and Perl's error report.
#include "app/main_window/tmglowny.h"
#include "platform/services/dialogs.h"
#include "platform/system/program_folder.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/tedytor.h"
#include "shell/language/language_controller.h"
#include "shell/language/own_messages.h"
#include "shell/saving/preview_copy_list.h"
#include "shell/settings/settings_record.h"
#include "shell/timer/timer_controller.h"
#include "support/live_processes.h"
#include "support/runner_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"
#include "tools/runners/cookies_window.h"
#include "tools/runners/runners_controller.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWebEngineView>
#include <QtTest>

namespace {

using vtest::fileBytes;
using vtest::processesNaming;

// Runs small PHP and Perl scripts through the window's own run command and checks what a run
// leaves behind: the page file beside the script, the cookies, the error bar, the messages and the
// processes. A test builds its own window, changes settings on it, opens a script with open() and
// calls run(). The checks read the results right after run() returns, so they depend on it coming
// back only when the script has ended or been stopped. Effects that may arrive later, such as a
// process dying or a page being deleted, are waited for with the QTRY macros.
struct Window : vtest::RunnerWindow {
    Window()
    {
        // The result is read from the page file, so the preview stays out of these runs; the
        // preview test switches this setting on for itself.
        window.ustawienia().Konf_PoAnalizieWew = false;
        // The limit is in seconds. Ten leaves room for a slow interpreter start, and tests about
        // the limit set their own value.
        window.ustawienia().Konf_CzasPrzerwij = 10;
    }
};

}  // namespace

class TestPhpPerlRunner : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips the whole class, so a machine without the interpreters
        // reports no failures.
        if (QStandardPaths::findExecutable("php-cgi").isEmpty() || QStandardPaths::findExecutable("perl").isEmpty())
            QSKIP("php-cgi and perl are needed (scripts/install-deps)");
    }

    void itemsAreThere()
    {
        Window w;
        QAction *item = w.window.findChild<QAction *>("GMN38");
        QVERIFY(item);
        QCOMPARE(item->text(), QString("Interpretuj PHP"));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F9));
        QVERIFY(w.runner);
        QCOMPARE(w.runner->GMNT7->toolTip(), QString("Interpretacja PHP/PERL"));
    }

    void pageHoldsTheBodyAndCookiesAreListed()
    {
        Window w;
        // The script sends a header and a body. The header must end up in the cookie list and not
        // in the page, and the body's LF is written as CR LF.
        w.open("site/a.php", "<?php\nheader('Set-Cookie: a=1; path=/');\necho \"<p>body</p>\\n\";\n");
        // A user's file of the result page's name stays as it is.
        w.env.write("site/TEMP-TKW.HTM", "moj plik");
        w.run();
        QCOMPARE(fileBytes(w.env.file("site/TEMP-TKW.HTM")), QByteArray("moj plik"));
        // With the plain name taken by the user's file, the run moves on to the first numbered
        // one.
        const QString page = w.env.file("site/TEMP-TKW-1.HTM");
        QCOMPARE(fileBytes(page), QByteArray("<p>body</p>\r\n"));
        QCOMPARE(w.runner->ostatniWynik.ciasteczka.size(), 1);
        QCOMPARE(w.runner->ostatniWynik.ciasteczka[0].first, QString("a"));
        // The header is split at its first equals sign: "a=1; path=/" gives the name "a" and the
        // rest, attributes included, as the value.
        QCOMPARE(w.runner->ostatniWynik.ciasteczka[0].second, QString("1; path=/"));
        // The script sets no type, so this is PHP's default header. Only the start is compared
        // because a charset may follow it.
        QVERIFY(w.runner->ostatniWynik.typDokumentu.startsWith("text/html"));
        QVERIFY(w.runner->InfoBlad->isHidden());
        QCOMPARE(w.window.Status->panelText(7), w.window.Komunikat(50));
        // The next run replaces its own page only.
        w.run();
        QCOMPARE(fileBytes(page), QByteArray("<p>body</p>\r\n"));
        QCOMPARE(fileBytes(w.env.file("site/TEMP-TKW.HTM")), QByteArray("moj plik"));
    }

    // "Pokaż podgląd cookies" on: one cookies window shows what the run sent; off: none.
    void cookiesWindowShowsTheRunsCookies()
    {
        Window w;
        w.open("c.php", "<?php\nheader('Set-Cookie: a=1; path=/');\nheader('Content-Type: text/plain');\necho 1;\n");
        w.run();
        // The setting has not been touched yet, so this also relies on cookies being off by
        // default.
        QVERIFY(w.window.findChildren<tools::TCiasteczka *>().isEmpty());
        w.window.ustawienia().Konf_PoAnalizieCookie = true;
        w.window.ustawienia().Konf_PlaskieIkony = true;
        w.run();
        // The second run with the setting on must not leave a second window beside the first.
        w.run();
        const auto windows = w.window.findChildren<tools::TCiasteczka *>();
        QCOMPARE(windows.size(), 1);
        tools::TCiasteczka *cookies = windows.first();
        QVERIFY(cookies->isVisible());
        QCOMPARE(cookies->windowTitle(), QString("PHP: Cookies"));
        QVERIFY(cookies->Label2->text().startsWith("text/plain"));
        QCOMPARE(cookies->Tabela->rowCount(), tools::TCiasteczka::Wiersze);
        // Row 0 holds the column titles, so the first cookie is in row 1 and row 2 has no item at
        // all.
        QCOMPARE(cookies->Tabela->item(0, 1)->text(), QString("   Nazwa"));
        QCOMPARE(cookies->Tabela->item(1, 1)->text(), QString("a"));
        QCOMPARE(cookies->Tabela->item(1, 2)->text(), QString("1; path=/"));
        QVERIFY(!cookies->Tabela->item(2, 1));
        QVERIFY(cookies->Button1->isFlat());
        // QPointer turns null when the window is deleted, not merely hidden. The wait below lets a
        // deferred deletion run in the event loop.
        QPointer<tools::TCiasteczka> guard(cookies);
        QVERIFY(vtest::click(cookies->Button1));
        QTRY_VERIFY(!guard);
    }

    void parseErrorShowsTheBarAndMarksTheLine()
    {
        Window w;
        w.window.jezyk().NazwaJezyka = "polski";
        QByteArray text = "<?php\n";
        for (int i = 2; i < 12; ++i)
            text += "echo " + QByteArray::number(i) + ";\n";
        text += "echo 'x' 'y';\n";
        TEdytor &document = w.open("b.php", text);
        w.run();
        QVERIFY(!w.runner->InfoBlad->isHidden());
        QVERIFY2(w.runner->InfoBlad->text().endsWith("Linia: 12 ]"), qPrintable(w.runner->InfoBlad->text()));
        QVERIFY(w.runner->InfoBlad->text().startsWith(w.window.Komunikat(6) + " "));
        QCOMPARE(document.ZaznaczonaLinia, 12);
        w.runner->ukryjInfoBlad();
        QVERIFY(w.runner->InfoBlad->isHidden());
    }

    void endlessLoopIsStoppedWithItsGroup()
    {
        Window w;
        w.window.ustawienia().Konf_CzasPrzerwij = 1;
        TEdytor &document = w.open("petla.php", "<?php\nwhile(1);\n");
        w.run();
        QCOMPARE(w.dialogs->count("message"), 1);
        QCOMPARE(w.dialogs->calls.last().text, w.window.Komunikat(49));
        // The process search below looks for this name, so it has to be set for the count of zero
        // to mean anything.
        QVERIFY(!document.NazwaTemp.isEmpty());
        QTRY_COMPARE(processesNaming(document.NazwaTemp.toLocal8Bit()), 0);
        QVERIFY(!w.runner->trwa());
    }

    void perlWarningMakesTheReportPage()
    {
        Window w;
        // The script writes to both outputs. The warning must reach the report with its markup
        // escaped, and although a body was printed, no result page is made.
        w.open("c.pl", "print \"<p>ok</p>\\n\";\nwarn \"uwaga <b>\\n\";\n");
        w.run();
        const QByteArray report = fileBytes(platform::writePath("Temp\\raport.htm"));
        QVERIFY2(report.contains("uwaga &lt;b&gt;"), report.constData());
        QVERIFY(!QFileInfo::exists(w.env.file("TEMP-TKW.HTM")));
    }

    void perlOutputIsThePage()
    {
        Window w;
        w.open("d.pl", "print \"Content-type: text/html\\n\\n<p>perl</p>\\n\";\n");
        w.run();
        // Unlike PHP's output, the header lines printed by a Perl script stay in the page, and
        // each LF becomes CR LF, the empty line's too.
        QCOMPARE(fileBytes(w.env.file("TEMP-TKW.HTM")), QByteArray("Content-type: text/html\r\n\r\n<p>perl</p>\r\n"));
    }

    // A run's result page goes when the program ends, so the next start writes TEMP-TKW.HTM
    // again instead of piling up TEMP-TKW-1.HTM, -2 ...; one left by a killed instance goes at
    // the next start.
    void resultPagesDoNotPileUp()
    {
        // The folder lives outside the loop, so the second window starts in the same place the
        // first one left.
        QTemporaryDir site;
        const QString script = site.filePath("a.php");
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?php echo '<p>wynik</p>';\n");
        file.close();
        const QStringList pattern{"TEMP-TKW*"};
        for (int run = 0; run < 2; ++run) {
            Window w;
            w.window.PrzejdzDoDokumentu(script, true);
            w.run();
            // The wildcard also catches numbered names, so a page left by the first pass would
            // show here as a second entry.
            QCOMPARE(QDir(site.path()).entryList(pattern), QStringList{"TEMP-TKW.HTM"});
            // The script prints no line end, yet the page closes with CR LF.
            QCOMPARE(fileBytes(site.filePath("TEMP-TKW.HTM")), QByteArray("<p>wynik</p>\r\n"));
        }
        QCOMPARE(QDir(site.path()).entryList(pattern), QStringList());

        // An instance that is gone left its page on the list: the next start removes it.
        QProcess gone;
        // A short command supplies the id of a process that has really existed and ended.
        gone.start("true", {});
        QVERIFY(gone.waitForStarted());
        // The id has to be read before waiting for the end, because QProcess gives 0 once the
        // process is no longer running.
        const qint64 pid = gone.processId();
        QVERIFY(gone.waitForFinished());
        vtest::TestEnvironment env;
        const QString left = site.filePath("TEMP-TKW-3.HTM");
        QFile page(left);
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        QDir().mkpath(QFileInfo(shell::listaKopiiPodgladu()).absolutePath());
        QFile list(shell::listaKopiiPodgladu());
        QVERIFY(list.open(QIODevice::WriteOnly));
        // One line of the list is the process id, " - " and the percent-encoded path. Encoding
        // turns "/tmp/a b.HTM" into "%2Ftmp%2Fa%20b.HTM", so spaces or line breaks in a name
        // cannot break the format.
        list.write(QByteArray::number(pid) + " - " + QFile::encodeName(left).toPercentEncoding() + "\n");
        list.close();
        {
            // Starting the window is enough to clear the list; no document is opened and no script
            // is run.
            TMGlowny window({});
        }
        QVERIFY(!QFileInfo::exists(left));
    }

    // The result page shown in the preview goes once the preview no longer shows it: the
    // document page chosen, another address typed, or the run's document closed.
    void resultPageGoesWhenItIsNoLongerShown_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("document page") << "tab";
        QTest::newRow("another address") << "address";
        QTest::newRow("document closed") << "close";
    }
    void resultPageGoesWhenItIsNoLongerShown()
    {
        QFETCH(QString, how);
        // The plain base is used here because Window would switch the preview off.
        vtest::RunnerWindow w;
        w.window.ustawienia().Konf_CzasPrzerwij = 10;
        w.window.ustawienia().Konf_PoAnalizieWew = true;
        w.window.ustawienia().Konf_PoAnalizeIE = false;
        w.window.resize(1000, 700);
        w.window.show();
        // Real clicks and key presses follow, and they need a window that is on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.open("site/a.php", "<?php echo '<p>wynik</p>';\n");
        const QString inna = w.env.write("site/inna.htm", "<p>inna</p>");
        QVERIFY(vtest::choose(w.window.findChild<QAction *>(QStringLiteral("GMN38"))));
        const QString page = w.env.file("site/TEMP-TKW.HTM");
        QVERIFY(QFileInfo::exists(page));
        auto *ogolna = w.window.findChild<QTabWidget *>(QStringLiteral("OgolnaZak"));
        QCOMPARE(ogolna->currentIndex(), 1);
        auto *web = w.window.findChild<QWebEngineView *>();
        QVERIFY(web);
        // The web view loads asynchronously, so its address is waited for with a generous limit.
        QTRY_COMPARE_WITH_TIMEOUT(web->url(), QUrl::fromLocalFile(page), 20000);
        // The page must still exist while it is shown; otherwise its disappearance below would
        // prove nothing about the step taken.
        QVERIFY(QFileInfo::exists(page));
        if (how == "tab") {
            QTabBar *tabs = ogolna->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
            QCOMPARE(ogolna->currentIndex(), 0);
        } else if (how == "address") {
            auto *adres = w.window.findChild<QLineEdit *>(QStringLiteral("Adres"));
            QVERIFY(adres);
            QTest::mouseClick(adres, Qt::LeftButton);
            // Keys go to the focused widget, so typing waits until the address field has the
            // focus.
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(adres));
            // Selecting the old address first makes the typed one replace it instead of being
            // added to it.
            QTest::keyClick(adres, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(adres, inna);
            QTest::keyClick(adres, Qt::Key_Return);
            QTRY_COMPARE_WITH_TIMEOUT(web->url(), QUrl::fromLocalFile(inna), 20000);
        } else {
            QVERIFY(vtest::choose(w.window.findChild<QAction *>(QStringLiteral("OpcZamknij"))));
            QVERIFY(!w.window.AktualnyDokument());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(page), 20000);
        QVERIFY(QFileInfo::exists(inna));
    }

    // Every name of a result page taken by the user's files: the run says why it shows nothing.
    void runThatCannotWriteItsPageSaysWhy()
    {
        Window w;
        w.open("site/a.php", "<?php echo 1;\n");
        w.env.write("site/TEMP-TKW.HTM", "moj");
        // Together with the plain name, numbers 1 to 63 make 64 taken names.
        for (int n = 1; n < 64; ++n)
            w.env.write(QStringLiteral("site/TEMP-TKW-%1.HTM").arg(n), "moj");
        w.run();
        QCOMPARE(w.dialogs->count("message"), 1);
        QCOMPARE(w.dialogs->calls.last().text,
                 w.window.Komunikat(shell::SlotStronaWynikuNiezapisana)
                     .arg(w.env.file("site"), w.window.Komunikat(shell::SlotNazwyStronWynikuZajete)));
        QCOMPARE(fileBytes(w.env.file("site/TEMP-TKW.HTM")), QByteArray("moj"));
    }

    // PHP 8 writes its message through htmlspecialchars: the bar shows the quotes themselves.
    void errorBarShowsPhpsQuotes()
    {
        Window w;
        w.open("q.php", "<?php\necho \"a\" \"b\";\n");
        w.run();
        QVERIFY(!w.runner->InfoBlad->isHidden());
        const QString text = w.runner->InfoBlad->text();
        QVERIFY2(text.contains("string \"b\", wymagane: \",\" lub \";\""), qPrintable(text));
        QVERIFY2(!text.contains("&quot;"), qPrintable(text));
    }

    // A script printing more than the limit: what is kept and shown stops at it, and the user is
    // told that the output was cut.
    void outputPastTheLimitIsCutAndSaidSo()
    {
        Window w;
        // Twenty pieces of 1,048,576 characters make 20 MiB, past the limit that the message gives
        // as 16.
        w.open("duzo.php", "<?php\n$s = str_repeat('x', 1 << 20);\nfor ($i = 0; $i < 20; $i++) echo $s;\n");
        w.run();
        // A missing file has size 0, so the lower bound fails for a page that was never written as
        // well as for one cut far too early.
        const qint64 size = QFileInfo(w.env.file("TEMP-TKW.HTM")).size();
        // The page's lines end with CR LF: a little more than what was kept.
        QVERIFY2(size > tools::MaksWynikuSkryptu / 2 && size <= tools::MaksWynikuSkryptu * 102 / 100,
                 qPrintable(QString::number(size)));
        QCOMPARE(w.dialogs->count("message"), 1);
        QCOMPARE(w.dialogs->calls.last().text, w.window.Komunikat(shell::SlotWynikObciety).arg(16));
    }

    // What a script started and left holding the run's output ends with the run.
    void whatTheScriptLeftRunningEndsWithTheRun()
    {
        Window w;
        // PHP's system() reads the command's standard output to its end, so sleep is sent to the
        // error output: the script can finish while sleep still holds that stream. The odd
        // duration is what identifies the process in the search.
        w.open("dziecko.php", "<?php\nsystem('sleep 297.4 >&2 &');\necho 'po';\n");
        w.run();
        QCOMPARE(fileBytes(w.env.file("TEMP-TKW.HTM")), QByteArray("po\r\n"));
        // The default wait is a few seconds, far below 297, so sleep cannot have ended by itself.
        QTRY_COMPARE(processesNaming("297.4"), 0);
        // Perl's system() does not capture output, so no redirection is needed and the child
        // simply inherits the run's streams.
        w.open("dziecko.pl", "system('sleep 297.6 &');\nprint \"po\\n\";\n");
        w.run();
        QTRY_COMPARE(processesNaming("297.6"), 0);
    }

    // "Przerwij:" past what 32-bit milliseconds hold: the limit still stands as set.
    void longTimeLimitDoesNotOverflow()
    {
        Window w;
        // 4294968 s is 4,294,968,000 ms, which is 704 more than 2^32. Kept in 32 bits the limit
        // would be 704 ms, and the script's sleep of 1.2 s would be cut off with a message.
        w.window.ustawienia().Konf_CzasPrzerwij = 4294968;
        w.open("sen.php", "<?php\nusleep(1200000);\necho 'obudzony';\n");
        w.run();
        QCOMPARE(w.dialogs->count("message"), 0);
        QCOMPARE(fileBytes(w.env.file("TEMP-TKW.HTM")), QByteArray("obudzony\r\n"));
    }

    void missingInterpreterIsNamed()
    {
        Window w;
        // The folder is never created, so the interpreter cannot be started from it.
        w.window.ustawienia().Konf_PathPHP = w.env.root() + "/brak/";
        w.open("e.php", "<?php echo 1;");
        w.run();
        QCOMPARE(w.dialogs->count("message"), 1);
        QCOMPARE(w.dialogs->calls.last().text, w.window.Komunikat(47) + " php-cgi.");
        QVERIFY(!QFileInfo::exists(w.env.file("TEMP-TKW.HTM")));
    }
};

VORNIK_TEST_MAIN(TestPhpPerlRunner)
#include "tst_web_php_perl_runner.moc"
