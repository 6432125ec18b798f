// The version check through the real main window against a real HTTP server on 127.0.0.1 that
// serves canned replies, and against a socket that accepts and never answers: the updater is
// started once by its full path, a failed request switches the updater off, nothing is sent
// without a server, and a notice shows in its window from the 1 s timer.
#include "app/main_window/tmglowny.h"
#include "platform/services/launcher.h"
#include "platform/system/program_folder.h"
#include "platform/widgets/status_bar.h"
#include "shell/settings/settings_record.h"
#include "support/shown_main_window.h"
#include "support/user_choice.h"
#include "tools/version_check/tisconnect.h"
#include "tools/version_check/tnowawersje.h"
#include "tools/version_check/treklamavis.h"
#include "tools/version_check/version_check_controller.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebEngineView>
#include <QtTest>
#include <optional>

namespace {

// python3's http.server over a folder, on a free port of 127.0.0.1.
class HttpServer {
public:
    // Port 0 lets the system choose a free port, which is then read from the line the server
    // prints at start. The -u switch turns off Python's output buffering, without which that line
    // could stay unsent in the pipe. If nothing readable comes for 30 s, the port stays 0.
    explicit HttpServer(const QString &folder)
    {
        m_process.start(QStringLiteral("python3"),
                        {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("0"),
                         QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("--directory"), folder});
        static const QRegularExpression port(QStringLiteral("port (\\d+)"));
        QByteArray out;
        while (m_process.waitForReadyRead(30000)) {
            // Output may arrive in pieces, so it is gathered and the whole text is searched again
            // after each read.
            out += m_process.readAllStandardOutput();
            if (const QRegularExpressionMatch m = port.match(QString::fromLatin1(out)); m.hasMatch()) {
                m_port = m.captured(1).toInt();
                break;
            }
        }
    }
    ~HttpServer()
    {
        m_process.kill();
        // Waits for the killed process to end, so that the QProcess member is not destroyed while
        // it still runs.
        m_process.waitForFinished(5000);
    }
    int port() const { return m_port; }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    // The request lines the server logged so far.
    QStringList requests()
    {
        // http.server logs requests to its error output. Reading empties the pipe, so the text is
        // kept in m_log and each call returns all requests since the start, not just the new ones.
        m_log += m_process.readAllStandardError();
        QStringList lines;
        for (const QByteArray &line : m_log.split('\n'))
            if (line.contains("GET "))
                lines << QString::fromLatin1(line);
        return lines;
    }

private:
    QProcess m_process;
    QByteArray m_log;
    int m_port = 0;
};

// Puts a recording launcher in place for its lifetime and restores the previous one at the end, so
// the tests can look at what the program would have started. The order of the two fields matters:
// previous is initialised by installing calls, which must exist by then.
struct Recorder {
    std::shared_ptr<platform::RecordingLauncher> calls = std::make_shared<platform::RecordingLauncher>();
    std::shared_ptr<platform::Launcher> previous = platform::setLauncher(calls);
    ~Recorder() { platform::setLauncher(previous); }
    // Picks the calls of one kind in the order they were made; the tests ask for "start" for the
    // updater and "open" for the browser.
    QList<platform::LaunchCall> of(const QString &kind) const
    {
        QList<platform::LaunchCall> wynik;
        for (const platform::LaunchCall &c : calls->calls)
            if (c.kind == kind)
                wynik << c;
        return wynik;
    }
};

// A window with one document, past its start-up hold, that thinks it is online.
struct Okno {
    // Declared before the launcher, so it is built first and destroyed last: the previous launcher
    // is already back when the window goes.
    vtest::ShownMainWindow shown;
    Recorder launcher;
    Okno()
    {
        // The answer is set on the class and not on the window, so the destructor has to clear it
        // or it would carry over into the next test.
        TIsConnect::ustawOdpowiedz([] { return true; });
        TMGlowny &w = shown.window();
        QVERIFY(vtest::choose(w.OpcNowy));
        w.SprawdzanieWersji = false;
        // The build that replies are compared with: blok(150, "5.01") is newer, blok(1, "5.0") is
        // not.
        w.ustawienia().Update = 100;
    }
    ~Okno() { TIsConnect::ustawOdpowiedz({}); }
    TMGlowny &w() { return shown.window(); }
    tools::VersionCheckController &wersje() { return w().wersje(); }
    // Automat's ticks up to the next check.
    void doSprawdzenia()
    {
        // Ticks by hand instead of waiting for the 2 s timer. With a period of 10, say, the loop
        // stops at tag 9 and the call after it is the one that may check.
        while ((wersje().AutomatTag + 1) % tools::VersionCheckController::kOkresSprawdzania != 0)
            w().AutomatTimer();
        w().AutomatTimer();
    }
    // True only if a check started a request and the request finished, well or badly, within 15 s.
    // The spy is set up before the ticks so that it misses no signal. Without a request the &&
    // skips the wait, so a check that was held back fails at once.
    bool sprawdzone()
    {
        QSignalSpy spy(&wersje(), &tools::VersionCheckController::sprawdzonoWersje);
        doSprawdzenia();
        return wersje().zapytanie() && spy.wait(15000);
    }
};

// One reply block: blok(150, "5.01") gives "[150]", "5.01", "opis", "nowa wersja" and "-", each
// ended by CR LF. The closing "-" follows the given lines directly, so they must bring their own
// last CR LF.
QByteArray blok(int build, const char *version, const QByteArray &lines = "nowa wersja\r\n")
{
    return "[" + QByteArray::number(build) + "]\r\n" + version + "\r\nopis\r\n" + lines + "-\r\n";
}

}  // namespace

// Most tests build an Okno, point Konf_SerwerAktualizacji at a local server and call sprawdzone()
// for a whole check, or doSprawdzenia() where no finished request is expected. The reply is a
// plain file stored under the script's path; http.server ignores the query string when it looks
// for the file and sends its text as it is.
class TestWebVersionCheck : public QObject {
    Q_OBJECT
private slots:
    void newerBuildStartsTheUpdaterOnceByItsFullPath()
    {
        Okno o;
        vtest::TestEnvironment &env = o.shown.env();
        env.write("site/vornik/5.0/sys50.php", blok(150, "5.01"));
        HttpServer server(env.file("site"));
        QVERIFY(server.port() > 0);
        const QString updater = platform::writePath(QStringLiteral("VornUpdate.exe"));
        // Opening for writing creates an empty file, which is enough: the updater only has to
        // exist, as the recorder notes the start instead of running it.
        QFile(updater).open(QIODevice::WriteOnly);
        o.w().ustawienia().Konf_SerwerAktualizacji = server.address();
        QVERIFY(o.wersje().Automat->isActive());
        QCOMPARE(o.wersje().Automat->interval(), 2000);

        QVERIFY(o.sprawdzone());
        QCOMPARE(o.launcher.of("start").size(), 1);
        QCOMPARE(o.launcher.of("start").first().program, updater);
        QVERIFY(o.wersje().UruchomionoAktualizacje);
        // The finished check has released its hold and Automat runs again; without both, the
        // second check below could not start.
        QVERIFY(!o.w().SprawdzanieWersji);
        QVERIFY(o.wersje().Automat->isActive());
        QVERIFY(o.w().ustawienia().Konf_NoweWersje);
        // The log comes through a pipe from another process and may lag behind the reply, hence
        // the repeated try.
        QTRY_VERIFY(server.requests().size() == 1);
        QVERIFY(server.requests().first().contains("/vornik/5.0/sys50.php?ID="));
        QVERIFY(server.requests().first().contains("&L=polski&M=&G="));

        // The next check six minutes later asks again but starts nothing more.
        QVERIFY(o.sprawdzone());
        // Still one start after the same reply: UruchomionoAktualizacje was set by the first
        // check.
        QCOMPARE(o.launcher.of("start").size(), 1);
        QTRY_COMPARE(server.requests().size(), 2);
    }

    void updaterSwitchedOffStillAsks()
    {
        Okno o;
        vtest::TestEnvironment &env = o.shown.env();
        env.write("site/vornik/5.0/sys50.php", blok(150, "5.01"));
        HttpServer server(env.file("site"));
        QFile(platform::writePath(QStringLiteral("VornUpdate.exe"))).open(QIODevice::WriteOnly);
        o.w().ustawienia().Konf_SerwerAktualizacji = server.address();
        // This setting governs only the start of the updater; the request is sent all the same,
        // and the newer build in the reply has no effect.
        o.w().ustawienia().Konf_NoweWersje = false;
        QVERIFY(o.sprawdzone());
        QTRY_COMPARE(server.requests().size(), 1);
        QVERIFY(o.launcher.of("start").isEmpty());
        QVERIFY(!o.wersje().UruchomionoAktualizacje);
    }

    // The reply offers the same newer build, but no VornUpdate.exe is created in the write folder,
    // so there is nothing to start.
    void missingUpdaterStartsNothing()
    {
        Okno o;
        vtest::TestEnvironment &env = o.shown.env();
        env.write("site/vornik/5.0/sys50.php", blok(150, "5.01"));
        HttpServer server(env.file("site"));
        o.w().ustawienia().Konf_SerwerAktualizacji = server.address();
        QVERIFY(o.sprawdzone());
        QVERIFY(o.launcher.of("start").isEmpty());
    }

    void stalledServerEndsInTheTimeLimit()
    {
        Okno o;
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QList<QTcpSocket *> held;
        // Taking each connection and keeping it open makes the client wait for a reply until its
        // own limit. The sockets are children of the server and go with it, so the list need not
        // free them.
        connect(&silent, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *s = silent.nextPendingConnection())
                held << s;  // accepted, never answered
        });
        o.w().ustawienia().Konf_SerwerAktualizacji = QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort());
        // Well below the 15 s that sprawdzone() waits, so the request's own limit ends it and not
        // the test's.
        o.wersje().limitCzasu = 1500;
        // The signal comes after a failed request too, which is why sprawdzone() can be used here.
        QVERIFY(o.sprawdzone());
        QVERIFY(!held.isEmpty());
        // A failure switches the updater off for this run, but the hold is released and Automat
        // goes on ticking.
        QVERIFY(!o.w().ustawienia().Konf_NoweWersje);  // in memory
        QVERIFY(!o.w().SprawdzanieWersji);
        QVERIFY(o.wersje().Automat->isActive());
        QVERIFY(o.launcher.calls->calls.isEmpty());
    }

    void noServerSendsNothing()
    {
        Okno o;
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        o.w().ustawienia().Konf_SerwerAktualizacji.clear();
        o.doSprawdzenia();
        QVERIFY(!o.wersje().zapytanie());
        QVERIFY(!o.w().SprawdzanieWersji);
        QVERIFY(o.wersje().Automat->isActive());
        // Unlike a failed request, a check without a server address leaves the updater switched
        // on.
        QVERIFY(o.w().ustawienia().Konf_NoweWersje);
    }

    void checkWaitsForTheStartAndForADocument()
    {
        Okno o;
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        o.w().ustawienia().Konf_SerwerAktualizacji = QStringLiteral("http://127.0.0.1:%1").arg(listener.serverPort());
        // A check needs three things: no hold, an open document and a connection. Each part of
        // this test takes away one and leaves the other two in place, so the missing request can
        // have only that cause.
        o.w().SprawdzanieWersji = true;  // the start-up hold
        o.doSprawdzenia();
        QVERIFY(!o.wersje().zapytanie());
        o.w().SprawdzanieWersji = false;
        QVERIFY(vtest::choose(o.w().OpcZamknijWszystkie));
        o.doSprawdzenia();
        QVERIFY(!o.wersje().zapytanie());
        TIsConnect::ustawOdpowiedz([] { return false; });  // offline
        // Opens a document again, so that being offline is the only obstacle left.
        QVERIFY(vtest::choose(o.w().OpcNowy));
        o.doSprawdzenia();
        QVERIFY(!o.wersje().zapytanie());
        TIsConnect::ustawOdpowiedz([] { return true; });
        o.doSprawdzenia();
        // Now nothing stands in the way. The listener never replies, so the request is still
        // running and its state can be seen: the check has set the hold itself, stopped Automat
        // and put its message in the status bar.
        QVERIFY(o.wersje().zapytanie());
        QVERIFY(o.w().SprawdzanieWersji);
        QVERIFY(!o.wersje().Automat->isActive());
        QCOMPARE(o.w().Status->panelText(7), o.w().Komunikat(72));
    }

    void noticeShowsFromTheOneSecondTimer()
    {
        Okno o;
        vtest::TestEnvironment &env = o.shown.env();
        const QByteArray strona = "<html><head><title>Nowosci</title></head><body>Nowa wersja</body></html>";
        env.write("site/notice.html", strona);
        HttpServer server(env.file("site"));
        // The reply holds the server's address, whose port is known only once the server runs, so
        // this file is written after the start. Of the two "#K" lines only the first is taken.
        env.write("site/vornik/5.0/sys50.php", blok(1, "5.0",
                                                    "#K" + server.address().toLatin1() + "/notice.html\r\n#K"
                                                        + server.address().toLatin1() + "/other.html\r\n"));
        o.w().ustawienia().Konf_SerwerAktualizacji = server.address();
        QVERIFY(o.sprawdzone());
        // The reply only stores the address and sets the flag; the window is made later, by the
        // timer call below.
        QCOMPARE(o.wersje().AdresReklamy, server.address() + "/notice.html");
        QVERIFY(o.wersje().OtwartoStrone);
        QVERIFY(!o.wersje().reklama());

        o.w().Timer1Timer(o.w().Timer1);
        // A QPointer becomes null when the window frees itself, which the end of the test waits
        // for.
        QPointer<TReklamaVis> okno = o.wersje().reklama();
        QVERIFY(okno);
        QVERIFY(okno->isVisible());
        // The address is used up when the window opens, so later ticks do not open it again.
        QVERIFY(o.wersje().AdresReklamy.isEmpty());
        QCOMPARE(okno->objectName(), QStringLiteral("ReklamaVis"));
        QCOMPARE(okno->size(), QSize(392, 277));
        QTRY_COMPARE_WITH_TIMEOUT(okno->Web->title(), QStringLiteral("Nowosci"), 20000);
        QTRY_COMPARE(okno->stan().tag, 1);  // faded in
        QVERIFY(okno->Timer1->isActive());

        // A close is refused until it has faded out, then the window frees itself.
        okno->close();
        // The first close is turned down and starts the fade-out.
        QVERIFY(okno->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!okno, 5000);

        // No second notice in this run: the flag is shared with "#R".
        QVERIFY(o.sprawdzone());
        // The same reply came again, but OtwartoStrone is still set, so its "#K" lines are passed
        // over.
        QVERIFY(o.wersje().AdresReklamy.isEmpty());
        QVERIFY(o.launcher.of("open").isEmpty());
    }

    void pageLineOpensTheBrowserOnce()
    {
        Okno o;
        vtest::TestEnvironment &env = o.shown.env();
        // Build 1 is below 100, so the block is no update and its "#R" line is read.
        env.write("site/vornik/5.0/sys50.php", blok(1, "5.0", "#Rhttps://example.org/news\r\n"));
        HttpServer server(env.file("site"));
        o.w().ustawienia().Konf_SerwerAktualizacji = server.address();
        QVERIFY(o.sprawdzone());
        QCOMPARE(o.launcher.of("open").size(), 1);
        QCOMPARE(o.launcher.of("open").first().program, QStringLiteral("https://example.org/news"));
        QVERIFY(o.sprawdzone());
        // The second check gets the same line, but the one action of this run is spent.
        QCOMPARE(o.launcher.of("open").size(), 1);
    }

    void programEndDropsARunningRequest()
    {
        Okno o;
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        o.w().ustawienia().Konf_SerwerAktualizacji = QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort());
        // Only starts the request; the server never replies, so it is still running when
        // zatrzymaj() is called.
        o.doSprawdzenia();
        QPointer<TNowaWersje> zapytanie = o.wersje().zapytanie();
        QVERIFY(zapytanie);
        o.wersje().zatrzymaj();
        // Checked without returning to the event loop, so the request must be destroyed within
        // zatrzymaj() itself and not by a deferred delete.
        QVERIFY(!zapytanie);
        // A dropped request does not count as a failed one, which would have switched this setting
        // off.
        QVERIFY(o.w().ustawienia().Konf_NoweWersje);  // nothing was applied
    }
};

VORNIK_TEST_MAIN(TestWebVersionCheck)
#include "tst_web_version_check.moc"
