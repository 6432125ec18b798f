// The batch templates of "Comp\": "Interpretuj PHP" on the other types runs "<type>.bat" through
// the real shell and compilers into the report page, in a terminal ("@REM INOFF") or through
// the script interpreter ("Vornik"); the outside preview starts "<type>F.bat" on its own.
#include "app/main_window/tmglowny.h"
#include "platform/services/dialogs.h"
#include "platform/services/launcher.h"
#include "platform/system/program_folder.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/tedytor.h"
#include "shell/language/own_messages.h"
#include "shell/settings/settings_record.h"
#include "shell/timer/timer_controller.h"
#include "support/live_processes.h"
#include "support/runner_window.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"
#include "tools/plugins/plugins_controller.h"
#include "tools/runners/runners_controller.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

namespace {

using vtest::fileBytes;
using vtest::processesNaming;

// PATH for one test.
class PathFor {
public:
    // The old value is saved before the body replaces it. PATH belongs to the whole process, so
    // program lookups and child processes see the new one while the object lives; it has to be
    // created before the run it is meant for.
    explicit PathFor(const QString &path) : m_saved(qgetenv("PATH")) { qputenv("PATH", path.toLocal8Bit()); }
    // Runs on an early return too, so a failed check in one test does not leave its PATH to the
    // next.
    ~PathFor() { qputenv("PATH", m_saved); }

private:
    QByteArray m_saved;
};

// The runner window plus the two paths the tests work with. A template has to be written before
// run(), and the report's presence afterwards tells whether the run made a page.
struct Window : vtest::RunnerWindow {
    // A template of the user's own, in the user folder.
    void userTemplate(const QString &name, const QByteArray &text)
    {
        QFile file(platform::writePath("Comp\\" + name));
        // Truncating matters where a test writes the same template twice: a shorter text would
        // otherwise keep the tail of the longer one. The file closes on return, so the bytes are
        // on disk before the run.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    QString report() const { return platform::writePath("Temp\\raport.htm"); }
};

}  // namespace

class TestBatchRunner : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips every test of the class, so the others need not look for
        // the shell themselves.
        if (QStandardPaths::findExecutable("sh").isEmpty())
            QSKIP("a shell is needed");
    }

    // The shipped templates, each through its real tool.
    void shippedTemplates_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        // The program prints "<ok>" and the page must hold "&lt;ok&gt;", so this row also checks
        // that output is escaped on its way into the report.
        QTest::newRow("C") << "gcc"
                           << "a.c" << 13
                           << QByteArray("#include <stdio.h>\nint main(void) { printf(\"c <ok>\\n\"); return 0; }\n")
                           << QByteArray("c &lt;ok&gt;");
        QTest::newRow("C++") << "g++"
                             << "a.cpp" << 13
                             << QByteArray("#include <iostream>\nint main() { std::cout << \"cpp ok\\n\"; }\n")
                             << QByteArray("cpp ok");
        // javac wants a public class in a file of its own name, so "Witaj.java" and the class name
        // must change together.
        QTest::newRow("Java") << "javac"
                              << "Witaj.java" << 9
                              << QByteArray("public class Witaj { public static void main(String[] a) { "
                                            "System.out.println(\"java ok\"); } }\n")
                              << QByteArray("java ok");
        QTest::newRow("JavaScript") << "node"
                                    << "a.js" << 5 << QByteArray("console.log('js ' + 'ok');\n") << QByteArray("js ok");
        QTest::newRow("SQL") << "sqlite3"
                             << "a.sql" << 8
                             << QByteArray(
                                    "create table t(w text);\ninsert into t values('sql ok');\nselect w from t;\n")
                             << QByteArray("sql ok");
        QTest::newRow("XML") << "xmllint"
                             << "a.xml" << 11 << QByteArray("<?xml version=\"1.0\"?>\n<a><b/></a>\n")
                             << QByteArray("Dokument XML jest poprawny.");
        // The document is broken on purpose: the page must carry xmllint's complaint, with file
        // name and line, and not just ordinary output.
        QTest::newRow("XML error") << "xmllint"
                                   << "b.xml" << 11 << QByteArray("<a><b></a>\n") << QByteArray("b.xml:1");
#if defined(Q_PROCESSOR_X86_64)
        // On entry to main the stack is 8 bytes off a 16-byte boundary because of the return
        // address; taking 8 more aligns it for the call to puts. The code is x86-64, hence the
        // condition around the row.
        QTest::newRow("assembler") << "gcc"
                                   << "a.asm" << 14
                                   << QByteArray("\t.text\n\t.globl main\nmain:\n\tsub $8, %rsp\n"
                                                 "\tlea msg(%rip), %rdi\n\tcall puts@PLT\n\txor %eax, %eax\n"
                                                 "\tadd $8, %rsp\n\tret\n\t.section .rodata\nmsg:\t.string \"asm ok\"\n"
                                                 "\t.section .note.GNU-stack,\"\",@progbits\n")
                                   << QByteArray("asm ok");
#endif
    }
    void shippedTemplates()
    {
        QFETCH(QString, tool);
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        // A missing tool skips its own row and the other rows still run.
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(tool + " is not installed"));
        Window w;
        TEdytor &document = w.open(name, text);
        document.TypPliku = type;  // as the type menu sets it
        w.run();
        const QByteArray report = fileBytes(w.report());
        QVERIFY2(report.startsWith("<html><head><title>Raport Vornik</title>"), report.constData());
        QVERIFY2(report.contains(expected), report.constData());
        // The template's first line, its comment, gives way to the heading.
        QVERIFY(!report.contains("# "));
        QVERIFY(!w.runner->trwa());
        QVERIFY(w.dialogs->calls.isEmpty());
    }

    void hostileNameRunsAsThatFile()
    {
        if (QStandardPaths::findExecutable("gcc").isEmpty())
            QSKIP("gcc is not installed");
        Window w;
        // Pasted into a script unquoted, this name would split at the space, end the command at
        // ";" and run touch. The quotes in it would also break a script that merely put quotes
        // around it.
        const QString name = "a b;$(touch x)'\".c";
        w.open("src/" + name, "#include <stdio.h>\nint main(void) { puts(\"jako plik\"); return 0; }\n");
        w.run();
        const QByteArray report = fileBytes(w.report());
        QVERIFY2(report.contains("jako plik"), report.constData());
        // A stray touch would write to its working folder, so the document's folder, the test's
        // folder and the current one are all looked at.
        QVERIFY(!QFileInfo::exists(w.env.file("src/x")));
        QVERIFY(!QFileInfo::exists(w.env.file("x")));
        QVERIFY(!QFileInfo::exists(QDir::current().filePath("x")));
        // The script names the file through its variables only.
        QVERIFY(!fileBytes(platform::writePath("Comp\\user.bat")).contains("touch"));
    }

    void typeWithoutTemplateShowsOnlyTheStatus()
    {
        Window w;
        w.open("a.txt", "x\n");
        QCOMPARE(w.window.AktualnyDokument()->TypPliku, 0);
        w.run();
        // With no template for type 0 the run ends at the status panel: message 48 followed by the
        // type's name, and neither a report nor a user.bat is written.
        QCOMPARE(w.window.Status->panelText(7), w.window.Komunikat(48) + " Zwykły plik...");
        QVERIFY(!QFileInfo::exists(w.report()));
        QVERIFY(!QFileInfo::exists(platform::writePath("Comp\\user.bat")));
    }

    void plainTextRunsItsTemplate()
    {
        Window w;
        // %p stands both inside and outside double quotes, so both replacements pass through the
        // real shell. For "lista.txt" the parts are "lista" and ".txt", and %d keeps its closing
        // slash.
        w.userTemplate("0.bat", "# zwykly plik\necho \"%p|%xp|%e|%d\" %p\n");
        TEdytor &document = w.open("notatki/lista.txt", "x\n");
        // Marked as changed by hand, so that the cleared flag after the run shows that the run
        // saved the document.
        document.Modyfikowany = true;
        w.run();
        QVERIFY(!document.Modyfikowany);  // saved first
        const QByteArray report = fileBytes(w.report());
        const QByteArray folder = w.env.file("notatki/").toUtf8();
        QVERIFY2(report.contains("lista.txt|lista|.txt|" + folder + " lista.txt"), report.constData());
    }

    // The report page shows the template's lines with the document's own path and names.
    void reportShowsTheTemplateWithTheDocumentsValues()
    {
        Window w;
        w.userTemplate("0.bat", "# zwykly plik\necho %s '%p'\n");
        w.open("notatki/lista.txt", "x\n");
        w.run();
        const QByteArray report = fileBytes(w.report());
        const QByteArray path = w.env.file("notatki/lista.txt").toUtf8();
        QVERIFY2(report.contains("echo " + path + " 'lista.txt'\n"), report.constData());
        // The script on disk works with VORNIK_ variables; the page must show their values and
        // none of the names.
        QVERIFY2(!report.contains("VORNIK_"), report.constData());
    }

    // Output past the limit is cut and the user told; what the template left running ends
    // with the run.
    void outputPastTheLimitIsCutAndLeftoversEnd()
    {
        Window w;
        // The sleep is put in the background with its output sent away, so it does not hold the
        // script's output open and outlives the shell. The second line writes 20,000,000 bytes,
        // which has to stay above MaksWynikuSkryptu for the cut to happen.
        w.userTemplate("0.bat", "#\n(sleep 297.7 >/dev/null 2>&1 &)\nhead -c 20000000 /dev/zero | tr '\\0' x\n");
        w.open("a.txt", "x\n");
        w.run();
        // The page is the kept output plus its own markup, so its size may pass the limit by up to
        // 2%. The lower bound shows that the output was cut and not thrown away.
        const qint64 size = QFileInfo(w.report()).size();
        QVERIFY2(size > tools::MaksWynikuSkryptu / 2 && size <= tools::MaksWynikuSkryptu * 102 / 100,
                 qPrintable(QString::number(size)));
        QCOMPARE(w.dialogs->count("message"), 1);
        QCOMPARE(w.dialogs->calls.last().text, w.window.Komunikat(shell::SlotWynikObciety).arg(16));
        // Ended processes can take a moment to disappear from the process list, so the count is
        // polled.
        QTRY_COMPARE(processesNaming("297.7"), 0);
    }

    // A script still running keeps the text it started with: "Comp\user.bat" takes a new file.
    void userBatchIsReplacedWhole()
    {
        Window w;
        w.userTemplate("0.bat", "#\necho eins\n");
        w.open("a.txt", "x\n");
        w.run();
        // Opened before the second run but read after it. Had user.bat been rewritten in place,
        // this handle would give the new text; it gives the old one because the name now leads to
        // another file.
        QFile old(platform::writePath("Comp\\user.bat"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        w.userTemplate("0.bat", "#\necho zwei zwei zwei\n");
        w.run();
        QCOMPARE(old.readAll(), QByteArray("#\necho eins\n"));
        QVERIFY(fileBytes(w.report()).contains("zwei zwei zwei"));
    }

    void escStopsTheRunWithItsProcesses()
    {
        Window w;
        // %d ends with a slash, so "%dstart.txt" is a file in the document's folder. One sleep
        // runs in the background and one in front, so Esc has to end more than the process the
        // shell is waiting for.
        w.userTemplate("0.bat", "#\necho start > %dstart.txt\nsleep 299.5 & sleep 299.5\n");
        w.open("a.txt", "x\n");
        // Esc is pressed in the shown window.
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QTimer press;
        bool pressed = false;
        // run() does not return until the script ends, so the key has to come from a timer that
        // fires meanwhile. It waits for start.txt and for both sleeps, since an earlier Esc could
        // find one of them not yet started, and the flag keeps it to a single press.
        connect(&press, &QTimer::timeout, &press, [&] {
            if (!pressed && QFileInfo::exists(w.env.file("start.txt")) && processesNaming("299.5") == 2) {
                pressed = true;
                vtest::pressInWindow(&w.window, Qt::Key_Escape);
            }
        });
        press.start(10);
        w.run();
        press.stop();
        // Shows that the run ended after the key and not by itself before it.
        QVERIFY(pressed);
        QVERIFY(!w.runner->trwa());
        QTRY_COMPARE(processesNaming("299.5"), 0);
        QVERIFY(!QFileInfo::exists(w.report()));
    }

    // A file changed on disk while a run holds the window is asked about once the run ends.
    void reloadQuestionWaitsForTheRun()
    {
        Window w;
        // The script reports its start through start.txt and then loops until koniec.txt appears,
        // so the test decides how long the run lasts.
        w.userTemplate("0.bat", "#\necho start > %dstart.txt\nwhile [ ! -e %dkoniec.txt ]; do sleep 0.05; done\n");
        TEdytor &document = w.open("a.txt", "x\n");
        QTimer during;
        int ticks = 0;
        // Nothing happens until start.txt exists. The first pass then changes the file's time,
        // passes one to three each call the window's tick while the run is on, and the fourth
        // stops the timer and writes koniec.txt; hence the 4 expected below.
        connect(&during, &QTimer::timeout, &during, [&] {
            if (ticks == 0 && !QFileInfo::exists(w.env.file("start.txt")))
                return;
            if (ticks == 0) {
                QFile file(document.NazwaPliku);
                QVERIFY(file.open(QIODevice::ReadWrite));
                // Two minutes ahead is a clear change however coarse the file system's times are.
                // Qt sets the time through an open file, which is why it is opened first.
                QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(120), QFileDevice::FileModificationTime));
            }
            if (++ticks <= 3) {
                w.window.Timer1Timer(w.window.Timer1);  // the one-second tick
                return;
            }
            during.stop();
            w.env.write("koniec.txt", "");
        });
        during.start(10);
        w.run();
        QCOMPARE(ticks, 4);
        QCOMPARE(w.dialogs->count("question"), 0);
        QVERIFY(fileBytes(w.report()).contains("koniec.txt"));
        // The change is still waiting after the run: one more tick, now with the window free,
        // brings the question.
        w.window.Timer1Timer(w.window.Timer1);
        QCOMPARE(w.dialogs->count("question"), 1);
    }

    void inoffRunsInATerminal()
    {
        Window w;
        const QString bin = w.env.file("bin");
        // Plays the terminal: it drops the "-e" and runs the rest of its arguments in its own
        // place, so no real terminal window is needed.
        w.env.write("bin/x-terminal-emulator", "#!/bin/sh\n[ \"$1\" = -e ] && shift\nexec \"$@\"\n");
        QVERIFY(QFile::setPermissions(bin + "/x-terminal-emulator",
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The test's folder goes in front so that its terminal is found before an installed one,
        // and the old PATH follows because the script still needs its usual commands.
        PathFor path(bin + ":" + qEnvironmentVariable("PATH"));
        w.userTemplate("0.bat", "@REM INOFF\necho widoczny > %dznak.txt\n");
        w.open("a.txt", "x\n");
        w.run();
        // The terminal runs apart from the runner, so the file may appear after run() has
        // returned.
        QTRY_COMPARE(fileBytes(w.env.file("znak.txt")), QByteArray("widoczny\n"));
        QVERIFY(!QFileInfo::exists(w.report()));
        QVERIFY(w.dialogs->calls.isEmpty());
        // The marker line is turned into a shell comment, as sh would otherwise try to run "@REM"
        // as a command.
        QVERIFY(fileBytes(platform::writePath("Comp\\user.bat")).startsWith("# @REM INOFF\n"));
    }

    void inoffWithoutTerminalTellsTheUser()
    {
        Window w;
        // PATH is this one folder, in which the test puts nothing, so no terminal can be found
        // even where one is installed.
        PathFor path(w.env.file("pusty"));
        w.userTemplate("0.bat", "@REM INOFF\necho widoczny > %dznak.txt\n");
        w.open("a.txt", "x\n");
        w.run();
        QCOMPARE(w.dialogs->count("message"), 1);
        QCOMPARE(w.dialogs->calls.last().text, w.window.Komunikat(47) + " x-terminal-emulator.");
        QVERIFY(!QFileInfo::exists(w.env.file("znak.txt")));
        QVERIFY(!QFileInfo::exists(w.report()));
    }

    // The shipped Pascal template ends with "Vornik": the script interpreter runs the document.
    void vornikLineGoesToTheInterpreter()
    {
        Window w;
        // The script shows the name of type 12, so a dialog saying "Pascal" proves that the
        // interpreter ran the document's own text.
        TEdytor &document = w.open("p.pas", "begin ShowMessage(Get_TypPliku(12)); end.\n");
        QCOMPARE(document.TypPliku, 12);
        w.run();
        QCOMPARE(w.dialogs->count("message"), 1);
        QCOMPARE(w.dialogs->calls.last().text, QString("Pascal"));
        QCOMPARE(w.window.findChild<tools::PluginsController *>()->SciezkaSkryptu, document.NazwaPliku);
        QVERIFY(!QFileInfo::exists(w.report()));
        // The outside preview runs it through "Comp\12F.bat" the same way.
        QVERIFY(vtest::choose(w.window.findChild<QAction *>("Przegldarkadomylna1")));
        QCOMPARE(w.dialogs->count("message"), 2);
        QCOMPARE(w.dialogs->calls.last().text, QString("Pascal"));
        TEdytor *given = nullptr;
        // With the handler replaced, the document is passed to it and no further dialog appears,
        // so the count stays at 2: the runner reaches the interpreter through this callback alone.
        w.runner->InterpreterSkryptu = [&](TEdytor &d) { given = &d; };
        w.run();
        QCOMPARE(given, &document);
        QCOMPARE(w.dialogs->count("message"), 2);
        QVERIFY(!QFileInfo::exists(w.report()));
    }

    void outsidePreviewStartsTheFTemplate()
    {
        Window w;
        w.userTemplate("13F.bat", "#\nxdg-open %xs\n");
        const QString path = w.env.write("c/a.c", "int main(void) { return 0; }\n");
        w.window.PrzejdzDoDokumentu(path, true);
        // The launcher notes each call in place of starting it, so xdg-open is not run and the
        // call can be examined.
        auto recording = std::make_shared<platform::RecordingLauncher>();
        platform::setLauncher(recording);
        QVERIFY(vtest::choose(w.window.findChild<QAction *>("Przegldarkadomylna1")));
        // Taken out before the comparisons, since a failing one returns at once and would leave
        // the recorder in place for the next test.
        platform::setLauncher(nullptr);
        QCOMPARE(recording->calls.size(), 1);
        const platform::LaunchCall call = recording->calls.first();
        const QString userBatch = platform::writePath("Comp\\user.bat");
        QCOMPARE(call.kind, QString("start"));
        QCOMPARE(call.program, QString("/bin/sh"));
        // The script's path is the sole argument; the document's path travels in the environment
        // checked below, so the shell never parses it as code.
        QCOMPARE(call.arguments, QStringList{userBatch});
        QCOMPARE(call.workingFolder, w.env.file("c"));
        QVERIFY(call.environment.contains("VORNIK_S=" + path));
        QVERIFY(call.environment.contains("VORNIK_XS=" + w.env.file("c/a")));
        QCOMPARE(fileBytes(userBatch), QByteArray("#\nxdg-open \"${VORNIK_XS}\"\n"));
        QVERIFY(!QFileInfo::exists(w.report()));
    }

    // The 100 ms timer hides the red bar by itself.
    void timerHidesTheErrorBar()
    {
        if (QStandardPaths::findExecutable("php-cgi").isEmpty())
            QSKIP("php-cgi is needed (scripts/install-deps)");
        Window w;
        w.window.ustawienia().Konf_PoAnalizieWew = false;
        // Two strings with nothing between them are a PHP syntax error, which brings up the bar.
        w.open("b.php", "<?php\necho 'x' 'y';\n");
        w.run();
        QVERIFY(!w.runner->InfoBlad->isHidden());
        // The timer is started by hand and nothing else touches the bar afterwards; the wait below
        // allows for many ticks before giving up.
        w.window.czas().RozneCzas->start();
        QTRY_VERIFY_WITH_TIMEOUT(w.runner->InfoBlad->isHidden(), 30000);
    }
};

VORNIK_TEST_MAIN(TestBatchRunner)
#include "tst_web_batch_runner.moc"
