// Hidden runs: separate errors, environment, the process group's time limit, stopping, waiting
// with the event loop running, and what the recording launcher keeps.
#include "platform/services/launcher.h"
#include "platform/services/process_end_watch.h"
#include "support/test_environment.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace platform;

namespace {

// Ended: no longer in /proc, or a zombie waiting for whoever adopted it.
bool gone(qint64 pid)
{
    // The answer is a snapshot: a killed process may take a moment to vanish, so callers poll this
    // through QTRY_VERIFY.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    // The program name stands in parentheses and may itself contain spaces or a ')', so the last
    // one is searched for. In "123 (sleep) Z 1" it is at index 10 and the state letter at 12. No
    // ')' at all, as when the process vanished between open and read, counts as gone.
    const qsizetype close = text.lastIndexOf(')');
    return close < 0 || text.mid(close + 2, 1) == "Z";
}

}  // namespace

class TestLauncher : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test, even one that failed halfway, so a recording launcher does not stay
    // installed for the next one.
    void cleanup() { setLauncher(nullptr); }

    void errorsApartAndEnvironment()
    {
        RunOptions options;
        options.mergeErrors = false;
        // Spaces, quotes, a dollar sign and a semicolon must reach the program unchanged; a value
        // passed through a shell on the way would be split or expanded. The script quotes both
        // variables, so it adds no splitting of its own.
        options.environment = {"VORNIK_A=a b $x", "VORNIK_B='\"; touch y"};
        const RunResult r = ProcessLauncher().run(
            "/bin/sh", {"-c", "printf '%s|%s' \"$VORNIK_A\" \"$VORNIK_B\"; echo blad >&2; exit 3"}, {}, options);
        QVERIFY(r.finished);
        QCOMPARE(r.exitCode, 3);
        QCOMPARE(r.output, QByteArray("a b $x|'\"; touch y"));
        QCOMPARE(r.errors, QByteArray("blad\n"));
    }

    void timeLimitEndsTheWholeGroup()
    {
        RunOptions options;
        options.timeoutMs = 1000;
        qint64 group = -1;
        options.onStarted = [&group](qint64 id) { group = id; };
        QByteArray seen;
        options.onOutput = [&seen](const QByteArray &chunk) { seen += chunk; };
        QElapsedTimer clock;
        clock.start();
        // The shell prints the pid of its background sleep and then waits for it, so the output
        // names a grandchild that only a kill of the whole group would reach.
        const RunResult r = ProcessLauncher().run("/bin/sh", {"-c", "sleep 300 & echo $!; wait"}, {}, options);
        // Far below the 300 seconds of the sleep, with ample room above the one-second limit for a
        // slow machine.
        QVERIFY(clock.elapsed() < 10000);
        QVERIFY(r.started);
        QVERIFY(!r.finished);
        QCOMPARE(r.exitCode, -1);
        QCOMPARE(seen, r.output);
        bool ok = false;
        const qint64 grandchild = r.output.trimmed().toLongLong(&ok);
        QVERIFY(ok);
        QVERIFY(group > 1);
        QTRY_VERIFY(gone(grandchild));
        // A group's number is the pid of its leader, so the same check serves for the shell
        // itself.
        QTRY_VERIFY(gone(group));
    }

    // Past the limit each stream is read to its end and dropped; the result says it was cut.
    void keepLimitCutsEachStream_data()
    {
        // These rows also feed groupEndsWithTheRun(), so a change here alters both tests.
        QTest::addColumn<int>("finalWait");
        QTest::newRow("ends with the program") << -1;
        QTest::newRow("read to the output's end") << 5000;
    }
    void keepLimitCutsEachStream()
    {
        QFETCH(int, finalWait);
        RunOptions options;
        options.mergeErrors = false;
        options.keepLimit = 1000;
        options.finalWaitMs = finalWait;
        QByteArray seen;
        options.onOutput = [&seen](const QByteArray &chunk) { seen += chunk; };
        // 300000 bytes are more than a pipe holds by default on Linux, so the shell can finish
        // only if reading goes on past the limit. The closing word on the error stream lies beyond
        // its first 1000 bytes and must not show up in the result.
        const RunResult r = ProcessLauncher().run(
            "/bin/sh", {"-c", "head -c 300000 /dev/zero; head -c 5000 /dev/zero >&2; echo koniec >&2"}, {}, options);
        QVERIFY(r.finished);
        QVERIFY(r.cut);
        QCOMPARE(r.output, QByteArray(1000, '\0'));
        // The callback sees only the kept bytes, not the dropped ones.
        QCOMPARE(seen, r.output);
        QCOMPARE(r.errors, QByteArray(1000, '\0'));
        // Exactly 1000 bytes with a limit of 1000 is the boundary: nothing was lost, so the result
        // is not marked as cut.
        const RunResult whole = ProcessLauncher().run("/bin/sh", {"-c", "head -c 1000 /dev/zero"}, {}, options);
        QVERIFY(!whole.cut);
        QCOMPARE(whole.output.size(), 1000);
    }

    // What the program started and left running (holding its output or not) ends with the run.
    void groupEndsWithTheRun_data() { keepLimitCutsEachStream_data(); }
    void groupEndsWithTheRun()
    {
        QFETCH(int, finalWait);
        RunOptions options;
        options.finalWaitMs = finalWait;
        options.endGroupAtEnd = true;
        // With -1 the sleep inherits the output pipe and holds it open, and the run must still end
        // with the shell. With 5000 the run reads to the output's end, so the sleep is sent to
        // /dev/null to leave the pipe free.
        const QString script = finalWait < 0 ? "sleep 300 & echo $!" : "sleep 300 >/dev/null 2>&1 & echo $!";
        const RunResult r = ProcessLauncher().run("/bin/sh", {"-c", script}, {}, options);
        QVERIFY(r.finished);
        // Ending the leftover group must not disturb the result of the shell, which had already
        // exited normally.
        QCOMPARE(r.exitCode, 0);
        bool ok = false;
        const qint64 child = r.output.trimmed().toLongLong(&ok);
        QVERIFY(ok);
        QTRY_VERIFY(gone(child));
    }

    void stopEndsTheGroupAndTheWindowKeepsRunning()
    {
        RunOptions options;
        options.keepResponsive = true;
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(10);
        // Ticks grow only while the event loop turns during run(). If the run blocked it, the
        // count would stay at 0 and the stop would never be asked for; at 10 ms a tick it comes
        // after about 200 ms.
        options.shouldStop = [&ticks] { return ticks >= 20; };
        const RunResult r = ProcessLauncher().run("/bin/sh", {"-c", "sleep 300 & echo $!; wait"}, {}, options);
        QVERIFY(r.stopped);
        QVERIFY(!r.finished);
        QVERIFY(ticks >= 20);
        QTRY_VERIFY(gone(r.output.trimmed().toLongLong()));
    }

    void recordingKeepsTheEnvironment()
    {
        auto recording = std::make_shared<RecordingLauncher>();
        recording->runResult.started = true;
        recording->runResult.output = "wyjscie";
        setLauncher(recording);
        RunOptions options;
        options.environment = {"VORNIK_S=/a b.c"};
        QByteArray seen;
        options.onOutput = [&seen](const QByteArray &chunk) { seen += chunk; };
        launcher().run("/bin/sh", {"user.bat"}, "/srv", options);
        QCOMPARE(recording->calls.size(), 1);
        QCOMPARE(recording->calls[0].environment, QStringList{"VORNIK_S=/a b.c"});
        // The prepared output also passes through onOutput, so code that reads only the callback
        // can be tested with the recording launcher.
        QCOMPARE(seen, QByteArray("wyjscie"));
    }

    // A watched start reports the end of the program it started (here a script that waits for a
    // file), not of the start itself; the report goes with its context.
    void watchedStartReportsTheEnd()
    {
        QTemporaryDir dir;
        const QString script = dir.filePath("serwer.sh");
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\necho $$ > \"$1/pid\"\nwhile [ ! -e \"$1/koniec\" ]; do sleep 0.05; done\n");
        // Closing writes out the buffered text, and Linux refuses to execute a file that is still
        // open for writing.
        file.close();
        QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
        QObject context;
        int ended = 0;
        QVERIFY(ProcessLauncher().startWatched(script, {dir.path()}, {}, &context, [&ended] { ++ended; }));
        // The script writes this file first, so its presence proves the program itself is running
        // before the quiet period is measured.
        QTRY_VERIFY(QFile::exists(dir.filePath("pid")));
        QTest::qWait(200);  // the program runs on: nothing is reported yet
        QCOMPARE(ended, 0);
        // Opening for writing creates the empty file, which ends the script's loop.
        QFile(dir.filePath("koniec")).open(QIODevice::WriteOnly);
        QTRY_COMPARE(ended, 1);
        // Leaves time for a second, unwanted report to show up.
        QTest::qWait(100);
        QCOMPARE(ended, 1);

        auto *gone = new QObject;
        int late = 0;
        QVERIFY(ProcessLauncher().startWatched("/bin/sleep", {"0.2"}, {}, gone, [&late] { ++late; }));
        // The context goes while the program still has most of its 0.2 seconds to run; the 400 ms
        // wait then passes its end, so a report that outlived the context would be counted.
        delete gone;
        QTest::qWait(400);
        QCOMPARE(late, 0);
        // A program that cannot be started is told by the return value alone, with no end reported
        // later.
        QVERIFY(!ProcessLauncher().startWatched(dir.filePath("brak"), {}, {}, &context, [&late] { ++late; }));
        QTest::qWait(50);
        QCOMPARE(late, 0);
    }

    // A process that has already gone is reported at once; the watch then deletes itself.
    void endOfAProcessAlreadyGone()
    {
        QObject context;  // no process has this number: pid_max stays below it
        bool ended = false;
        // QPointer turns null when the object is deleted, which lets the test see the watch go
        // without touching freed memory.
        QPointer<ProcessEndWatch> watch = new ProcessEndWatch(
            999999999, [&ended] { ended = true; }, &context);
        QTRY_VERIFY(ended);
        QTRY_VERIFY(watch.isNull());
    }

    void recordingReportsAWatchedStart()
    {
        auto recording = std::make_shared<RecordingLauncher>();
        setLauncher(recording);
        QObject context;
        bool ended = false;
        QVERIFY(launcher().startWatched("/usr/sbin/apache2ctl", {"start"}, {}, &context, [&ended] { ended = true; }));
        QCOMPARE(recording->calls.size(), 1);
        QCOMPARE(recording->calls[0].kind, QStringLiteral("start"));
        QCOMPARE(recording->calls[0].arguments, QStringList{"start"});
        // Code waiting for a watched program's end can thus go on under the recording launcher
        // too; polling allows the report to come through the event loop.
        QTRY_VERIFY(ended);
    }
};

VORNIK_TEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
