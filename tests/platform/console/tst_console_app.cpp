// The console runner: the line collector, the executable kinds and hidden runs of real programs.
#include "platform/console/console_app.h"
#include "platform/console/executable_kind.h"
#include "platform/console/line_collector.h"
#include "platform/services/errors.h"
#include "platform/services/launcher.h"
#include "support/live_processes.h"
#include "support/test_environment.h"
#include <QtEndian>
#include <QtTest>

using namespace platform;

namespace {

// A DOS header whose new header at 0x80 starts with `signature`; `extra` follows it.
QByteArray image(const QByteArray &signature, const QByteArray &extra = {})
{
    QByteArray bytes(0x80, '\0');
    bytes[0] = 'M';
    bytes[1] = 'Z';
    // The four bytes at 0x3C hold the new header's offset, written little-endian whatever the
    // host's byte order. The block is also 0x80 bytes long, so the appended signature lies exactly
    // where this field points.
    qToLittleEndian<quint32>(0x80, bytes.data() + 0x3C);
    return bytes + signature + extra;
}

// A "PE" image with the file header's characteristics and the optional header's subsystem.
QByteArray pe(quint16 characteristics, quint16 subsystem)
{
    // A file header of 20 bytes and an optional header of 224. The characteristics are the file
    // header's last two bytes (18 and 19), and the subsystem is at 68 in the optional header, so
    // at 88 here.
    QByteArray headers(20 + 224, '\0');
    qToLittleEndian<quint16>(characteristics, headers.data() + 18);
    qToLittleEndian<quint16>(subsystem, headers.data() + 20 + 68);
    // The explicit length keeps the signature's two zero bytes. Taken from the literal alone, the
    // array would end after "PE" and shift both headers by two.
    return image(QByteArray("PE\0\0", 4), headers);
}

// An "NE" image in which only the target system's byte varies. The signature's 2 bytes and the 52
// before that byte give its offset.
QByteArray ne(char system)
{
    QByteArray rest(60, '\0');
    rest[52] = system;  // 54 bytes after the start of the new header
    return image("NE", rest);
}

}  // namespace

class TestConsoleApp : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this after every test and data row, failed ones too, so the recording launcher
    // that refusals() installs does not stay for a later test.
    void cleanup() { setLauncher(nullptr); }

    void lines_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b", ""};
        // A CR alone goes back to the start of the line, so "20%" replaces "10%" in the list and
        // does not follow it.
        QTest::newRow("progress") << QByteArray("10%\r20%\r\n") << QStringList{"20%", ""};
        QTest::newRow("LF only") << QByteArray("a\nb\n") << QStringList{"a", "b", ""};
        QTest::newRow("progress then LF") << QByteArray("10%\r20%\n") << QStringList{"20%", ""};
        QTest::newRow("no end") << QByteArray("a\nb") << QStringList{"a", "b"};
        QTest::newRow("empty lines") << QByteArray("\n\r\n") << QStringList{"", "", ""};
        // A line is cut at 256 characters and the rest becomes the next entry: 300 = 256 + 44.
        QTest::newRow("300 characters") << QByteArray(300, 'x') << QStringList{QString(256, u'x'), QString(44, u'x')};
        // The last entry is the line still open when the output ends, so even no output at all
        // leaves one empty line. For the same reason the rows that end in a line end expect a
        // final "".
        QTest::newRow("nothing") << QByteArray() << QStringList{""};
    }

    void lines()
    {
        QFETCH(QByteArray, output);
        QFETCH(QStringList, lines);
        QStringList list;
        QStringList called;
        LineCollector collector(&list, [&called](const QString &line) { called << line; });
        // Byte by byte and at once give the same.
        for (const char c : output)
            collector.feed(QByteArray(1, c));
        // No byte marks the end of the output, so both collectors are flushed before their lists
        // are compared.
        collector.FlushOutputLine();
        QCOMPARE(list, lines);
        QStringList whole;
        // An empty callback is allowed: the list has to fill the same way without one.
        LineCollector atOnce(&whole, {});
        atOnce.feed(output);
        atOnce.FlushOutputLine();
        QCOMPARE(whole, lines);
        // The callback may hear of more lines than the list keeps, so only a minimum count and the
        // last line are fixed.
        QVERIFY(called.size() >= lines.size());
        QCOMPARE(called.last(), lines.last());
    }

    void kinds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("subsystem");
        QTest::addColumn<QString>("error");
        // The literal is split after \x7f because a hex escape takes every hex digit that follows,
        // and the "E" of "ELF" is one.
        QTest::newRow("ELF") << QByteArray("\x7f"
                                           "ELF\2\1\1",
                                           7)
                             << 0 << 0 << "Dos signature not present";
        QTest::newRow("empty") << QByteArray() << 0 << 0 << "Dos signature not present";
        QTest::newRow("DOS") << image("XX") << int(PlikDos) << 0 << "";
        // Four bytes are too short to hold the offset at 0x3C. "MZ" alone is then enough for a DOS
        // program, with no error.
        QTest::newRow("short DOS") << QByteArray("MZ\0\0", 4) << int(PlikDos) << 0 << "";
        QTest::newRow("LE") << image("LE") << int(PlikVxd) << 0 << "";
        QTest::newRow("NE OS/2") << ne(1) << int(PlikOs2) << 0 << "";
        QTest::newRow("NE Windows") << ne(2) << int(PlikWin16) << 0 << "";
        QTest::newRow("NE other") << ne(4) << int(PlikNe) << 0 << "";
        QTest::newRow("PE console") << pe(0x0002, 3) << int(PlikWin32) << 3 << "";
        QTest::newRow("PE window") << pe(0x0102, 2) << int(PlikWin32) << 2 << "";
        // The bit 0x2000 is what sets this apart from the console row. The header still says
        // subsystem 3, but 0 is expected for a DLL.
        QTest::newRow("PE DLL") << pe(0x2002, 3) << int(PlikDll) << 0 << "";
        QTest::newRow("PE object") << pe(0x0000, 3) << 0 << 0 << "File is not executable";
    }

    void kinds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QFETCH(int, subsystem);
        QFETCH(QString, error);
        vtest::TestEnvironment env;
        const QString file = env.write("prog.exe", bytes);
        try {
            const RodzajWykonywalny found = DetectExecutableKind(file);
            // Reached only when nothing was thrown, so a row that expects an error fails here and
            // prints it. In the other direction, an unexpected error fails the comparison in the
            // handler, because its message is not empty.
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(found.rodzaj, kind);
            QCOMPARE(found.podsystem, subsystem);
        } catch (const Error &e) {
            QCOMPARE(e.message(), error);
        }
    }

    void scriptsRunThroughTheShell()
    {
        vtest::TestEnvironment env;
        // The script's name and its argument both hold a command substitution. If a shell expanded
        // either, touch would leave x or y behind, which the last two checks look for.
        const QString script = env.write("a b;$(touch x).bat", "echo \"$1|$VORNIK_S\"\nprintf 'bez konca'\n");
        // The list is not empty at the start: the run has to append to it and keep "przed".
        QStringList lines{"przed"};
        QList<qint64> processes;
        ConsoleRun run;
        run.environment = {"VORNIK_S=s p"};
        run.workingFolder = env.root();
        const int code = RunConsoleProgram(
            script, {"$(touch y)"}, &lines, [&processes](qint64 process, const QString &) { processes << process; },
            run);
        QCOMPARE(code, 0);
        // The argument arrives as plain text and the variable keeps its blank. There is no final
        // "" because printf writes no line end.
        QCOMPARE(lines, (QStringList{"przed", "$(touch y)|s p", "bez konca"}));
        QVERIFY(!processes.isEmpty() && processes.first() > 1);
        QVERIFY(!QFileInfo::exists(env.file("x")));
        QVERIFY(!QFileInfo::exists(env.file("y")));
    }

    void programsAlongPath()
    {
        QStringList lines;
        // "sh" comes without a folder, so it is looked up along PATH. Standard error goes into the
        // same list as standard output, in the order written, and the program's own exit code is
        // returned.
        QCOMPARE(RunConsoleProgram("sh", {"-c", "echo out; echo err >&2; exit 4"}, &lines, {}), 4);
        QCOMPARE(lines, (QStringList{"out", "err", ""}));
    }

    void timeLimitGivesStillActive()
    {
        ConsoleRun run;
        // Far below the 30 seconds the program sleeps, so the limit ends the run. What was printed
        // before it must still be in the list.
        run.timeoutMs = 300;
        QStringList lines;
        QCOMPARE(RunConsoleProgram("sh", {"-c", "echo start; sleep 30"}, &lines, {}, run), STILL_ACTIVE);
        QCOMPARE(lines.first(), QString("start"));
    }

    // What the program started still writes after it has ended; the run waits for it.
    void outputOfWhatItStartedIsRead()
    {
        QStringList lines;
        // The shell ends at once with 0, but the subshell in the background keeps the output open
        // for another 0.3 s. The code returned is still the shell's.
        QCOMPARE(RunConsoleProgram("sh", {"-c", "(sleep 0.3; echo potem) & echo najpierw"}, &lines, {}), 0);
        QCOMPARE(lines, (QStringList{"najpierw", "potem", ""}));
    }

    // A program that closed its output and goes on is given the final wait, then ended.
    void stillRunningAfterItsOutputCloses()
    {
        QStringList lines;
        QElapsedTimer clock;
        clock.start();
        // Here exec only redirects: the shell goes on with its output closed and runs sleep. The
        // odd number 297.5 makes the command line easy to find among the live processes.
        QCOMPARE(RunConsoleProgram("sh", {"-c", "echo koniec; exec >/dev/null 2>&1; sleep 297.5"}, &lines, {}),
                 STILL_ACTIVE);
        QVERIFY(clock.elapsed() >= FinalWaitMs);
        QCOMPARE(lines, (QStringList{"koniec", ""}));
        // Polled, since an ended process may take a moment to disappear. The sleep has to be gone
        // too, not just the shell that started it.
        QTRY_COMPARE(vtest::processesNaming("297.5"), 0);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("text file") << "notes.txt" << QByteArray("echo hi") << "%1 has invalid file extension";
        QTest::newRow("missing") << "brak-programu-vornik" << QByteArray() << "Could not find file %1";
        QTest::newRow("missing script") << "brak.sh" << QByteArray() << "Could not find file %1";
        QTest::newRow("windows program") << "prog.exe" << pe(0x0002, 3) << "Executable image is not a supported type";
        QTest::newRow("not a program") << "prog.exe" << QByteArray("MZ") << "Executable image is not a supported type";
    }

    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        vtest::TestEnvironment env;
        QString program = name;
        // Three cases: a file with content, a script's full path with no file behind it, and a
        // bare name that has to be searched for.
        if (!bytes.isEmpty())
            program = env.write(name, bytes);
        else if (name.endsWith(".sh"))
            program = env.file(name);
        auto recording = std::make_shared<RecordingLauncher>();
        setLauncher(recording);
        try {
            RunConsoleProgram(program, {}, nullptr, {});
            // QFAIL returns from the test, so the check after the handler is reached only when an
            // error was thrown.
            QFAIL("no error");
        } catch (const Error &e) {
            QCOMPARE(e.message(), error.contains("%1") ? error.arg(program) : error);
        }
        QVERIFY(recording->calls.isEmpty());  // nothing ran
    }
};

VORNIK_TEST_MAIN(TestConsoleApp)
#include "tst_console_app.moc"
