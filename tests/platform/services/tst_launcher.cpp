// Hidden runs: separate errors, environment, the process group's time limit, stopping, waiting
// with the event loop running, and what the recording launcher keeps.
#include "platform/services/launcher.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QtTest>

using namespace platform;

namespace {

// Ended: no longer in /proc, or a zombie waiting for whoever adopted it.
bool gone(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close < 0 || text.mid(close + 2, 1) == "Z";
}

}  // namespace

class TestLauncher : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setLauncher(nullptr); }

    void errorsApartAndEnvironment()
    {
        RunOptions options;
        options.mergeErrors = false;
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
        const RunResult r = ProcessLauncher().run("/bin/sh", {"-c", "sleep 300 & echo $!; wait"}, {}, options);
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
        QTRY_VERIFY(gone(group));
    }

    void stopEndsTheGroupAndTheWindowKeepsRunning()
    {
        RunOptions options;
        options.keepResponsive = true;
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(10);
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
        QCOMPARE(seen, QByteArray("wyjscie"));
    }
};

QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
