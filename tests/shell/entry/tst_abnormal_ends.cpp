// The real program ended the ways a user's session can end it, then started again: text typed
// into a page is still in the user's folders afterwards and is offered at the next start. The
// program runs as the "driven_program" helper: its own entry, typed into through its standard
// input, its boxes written to its output.
#include "platform/registry/registry.h"
#include "shell/documents/open_files_list.h"
#include "shell/documents/pending_backups.h"
#include "shell/settings/settings_key.h"
#include "support/driven_program.h"
#include "support/live_processes.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <memory>

namespace {

// A backup period of one second (10 ticks), so "after one period" is soon.
constexpr int kBackupTicks = 10;

QString kopie(const vtest::TestEnvironment &env) { return env.userFolder() + "/Kopia"; }

// The copies in "Kopia" whose text holds `text` (and `more`, when given).
QStringList copiesHolding(const vtest::TestEnvironment &env, const QByteArray &text, const QByteArray &more = {})
{
    QStringList found;
    for (const QString &name : QDir(kopie(env)).entryList(QDir::Files)) {
        const QByteArray bytes = vtest::fileBytes(kopie(env) + "/" + name);
        if (bytes.contains(text) && bytes.contains(more))
            found << name;
    }
    return found;
}

bool listed(const QString &document)
{
    for (const shell::PendingBackup &e : shell::readPendingBackups())
        if (e.document == document)
            return true;
    return false;
}

}  // namespace

class TestAbnormalEnds : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<vtest::TestEnvironment> m_env;

    std::unique_ptr<vtest::DrivenProgram> start(const QStringList &arguments, const QString &answers = {},
                                                const QString &display = {})
    {
        auto program = std::make_unique<vtest::DrivenProgram>(m_env->root(), arguments, answers, display);
        return program;
    }
    // Started, with its window up and its event loop answering.
    std::unique_ptr<vtest::DrivenProgram> started(const QStringList &arguments, const QString &answers = {},
                                                  const QString &display = {})
    {
        std::unique_ptr<vtest::DrivenProgram> program = start(arguments, answers, display);
        if (!program->answers())
            qWarning("the program did not answer: %s", qPrintable(program->lines().join('\n')));
        return program;
    }
    // Types into the page the program opened, and waits until a backup copy holds the text.
    static void typeAndWaitForItsCopy(vtest::DrivenProgram &program, const vtest::TestEnvironment &env,
                                      const QString &text)
    {
        program.send("focus-editor");
        program.send("type " + text);
        QVERIFY(program.answers());
        QVERIFY2(vtest::waitFor([&] { return !copiesHolding(env, text.toUtf8()).isEmpty(); }),
                 qPrintable(program.lines().join('\n')));
    }

    // "Plug-ins/petla.pa1": a script that never ends.
    void writeLoopingPlugin() const
    {
        const QString script = m_env->userFolder() + "/Plug-ins/petla.pa1";
        QDir().mkpath(QFileInfo(script).absolutePath());
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("begin\r\n  while True do ;\r\nend.\r\n");
    }

private slots:
    void init()
    {
        m_env = std::make_unique<vtest::TestEnvironment>();
        m_env->writeLanguageOnly();
        platform::Registry registry;
        QVERIFY(registry.openKey(shell::settingsKey(), true));
        registry.writeInteger("Konf_CzasKopia", kBackupTicks);
    }
    void cleanup() { m_env.reset(); }

    // kill -9 after one backup period, a new start, the page reopened and a few more periods:
    // the typed text was offered, and it is in the user's folders whatever the answer was.
    void killedAfterABackupPeriod_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("taken") << "yes";
        QTest::newRow("refused") << "no";
    }
    void killedAfterABackupPeriod()
    {
        QFETCH(QString, answer);
        const QString page = m_env->write("strona/a.html", "<p>zapisane\r\n");
        {
            std::unique_ptr<vtest::DrivenProgram> first = started({page});
            typeAndWaitForItsCopy(*first, *m_env, "wpisane");
            QVERIFY(listed(page));
            QCOMPARE(shell::readOpenFiles(), QStringList{page});  // kept current, not only at the close
            first->process().kill();
            QVERIFY(first->ended());
        }
        std::unique_ptr<vtest::DrivenProgram> second = started({}, answer);
        QVERIFY2(second->saw("ask: Kopia zapasowa pliku | " + page), qPrintable(second->lines().join('\n')));
        QCOMPARE(second->linesStarting("ask:").size(), 1);
        if (answer == "yes") {
            second->send("focus-editor");
            second->send("type !");  // the page the session reopened goes on with the typed text
        }
        // A few more periods: nothing writes the disk text over the typed one.
        QTest::qWait(4 * kBackupTicks * 100);
        QVERIFY(second->answers());
        QVERIFY2(!copiesHolding(*m_env, "wpisane").isEmpty(), qPrintable(QDir(kopie(*m_env)).entryList().join(' ')));
        QCOMPARE(vtest::fileBytes(page), QByteArray("<p>zapisane\r\n"));
        if (answer == "no")
            QVERIFY(copiesHolding(*m_env, "wpisane").first().startsWith("a.html.2"));
        else
            QCOMPARE(copiesHolding(*m_env, "wpisane", "!"), QStringList{"a.html"});  // the copy follows the page
        second->process().kill();
        QVERIFY(second->ended());
        // A refused copy is not asked about again; a taken one, changed since, is.
        std::unique_ptr<vtest::DrivenProgram> third = started({}, "no");
        QCOMPARE(third->linesStarting("ask:").size(), answer == "yes" ? 1 : 0);
    }

    // An untitled page's copy is offered too, and taken into a new page.
    void anUntitledPagesCopyIsOffered()
    {
        {
            std::unique_ptr<vtest::DrivenProgram> first = started({});
            first->send("choose OpcNowy");
            typeAndWaitForItsCopy(*first, *m_env, "bez pliku");
            first->process().kill();
            QVERIFY(first->ended());
        }
        std::unique_ptr<vtest::DrivenProgram> second = started({}, "yes");
        QVERIFY2(second->saw("ask: Kopia zapasowa nowego dokumentu"), qPrintable(second->lines().join('\n')));
        second->send("focus-editor");
        second->send("type >");
        QVERIFY(vtest::waitFor([&] { return !copiesHolding(*m_env, "bez pliku", ">").isEmpty(); }));
    }

    // A closed terminal, Ctrl+C, Ctrl+\: the end SIGTERM gets, with its copies and its list.
    void hangUpInterruptAndQuitKeepTheTypedText_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGQUIT") << int(SIGQUIT);
        QTest::newRow("SIGTERM") << int(SIGTERM);
    }
    void hangUpInterruptAndQuitKeepTheTypedText()
    {
        QFETCH(int, number);
        // A long period: the copy comes from the signal's end, not from the timer.
        platform::Registry registry;
        QVERIFY(registry.openKey(shell::settingsKey(), true));
        registry.writeInteger("Konf_CzasKopia", 36000);
        const QString page = m_env->write("b.html", "<p>\r\n");
        std::unique_ptr<vtest::DrivenProgram> program = started({page});
        program->send("focus-editor");
        program->send("type sygnal");
        QVERIFY(program->answers());
        ::kill(pid_t(program->pid()), number);
        QVERIFY(program->ended());
        QCOMPARE(program->process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->process().exitCode(), 0);
        QCOMPARE(copiesHolding(*m_env, "sygnal"), QStringList{"b.html"});
        QVERIFY(listed(page));
        QCOMPARE(shell::readOpenFiles(), QStringList{page});
        std::unique_ptr<vtest::DrivenProgram> next = started({}, "yes");
        QVERIFY(next->saw("ask: Kopia zapasowa pliku | " + page));
    }

    // A lost display runs no handler: the copies of the last period and the session list are
    // what the next start offers from.
    void aLostDisplayLeavesEnoughToOfferEverything()
    {
        const QString page = m_env->write("c.html", "<p>\r\n");
        {
            vtest::VirtualDisplay display;
            QVERIFY2(display.running(), "Xvfb did not start");
            std::unique_ptr<vtest::DrivenProgram> first = started({page}, {}, display.name());
            typeAndWaitForItsCopy(*first, *m_env, "ekran");
            display.kill();
            QVERIFY(first->ended());
        }
        std::unique_ptr<vtest::DrivenProgram> second = started({}, "yes");
        QVERIFY(second->saw("ask: Kopia zapasowa pliku | " + page));
    }

    // SIGTERM while a user's plug-in script loops for good: the script ends, then the program,
    // within seconds, with the rescue of its typed text. The window answers while it loops.
    void sigtermWhileAPluginLoopsEndsWithTheRescue()
    {
        writeLoopingPlugin();
        const QString page = m_env->write("d.html", "<p>\r\n");
        std::unique_ptr<vtest::DrivenProgram> program = started({page});
        program->send("focus-editor");
        program->send("type w petli");
        QVERIFY(program->answers());
        program->send("choose petla");
        QVERIFY(program->answers());  // answered from inside the loop
        ::kill(pid_t(program->pid()), SIGTERM);
        QVERIFY(program->ended(10000));
        QCOMPARE(program->process().exitCode(), 0);
        QVERIFY(program->linesStarting("show:").isEmpty());
        QCOMPARE(copiesHolding(*m_env, "w petli"), QStringList{"d.html"});
        QCOMPARE(shell::readOpenFiles(), QStringList{page});
    }

    // Esc ends a looping script with the interpreter's own error, and the program goes on.
    void escapeEndsALoopingScript()
    {
        writeLoopingPlugin();
        std::unique_ptr<vtest::DrivenProgram> program = started({});
        program->send("choose petla");
        QVERIFY2(program->answers(), qPrintable(program->lines().join('\n')));
        program->send("key Escape");
        QVERIFY(program->saw("show: Skrypt został zatrzymany", 10000));
        QVERIFY(program->answers());
        ::kill(pid_t(program->pid()), SIGTERM);
        QVERIFY(program->ended());
        QCOMPARE(program->process().exitCode(), 0);
    }

    // A native plug-in that crashes (or hangs and is killed) while it loads: the next start
    // names it and leaves it out once, and reopens the session.
    void aPluginThatEndedTheStartIsLeftOutOnce_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("crash") << "crash";
        QTest::newRow("loop") << "loop";
    }
    void aPluginThatEndedTheStartIsLeftOutOnce()
    {
        QFETCH(QString, fault);
        const QString folder = m_env->userFolder() + "/plug-ins";
        QDir().mkpath(folder);
        const QString plugin = folder + "/wadliwa.so";
        QVERIFY(QFile::copy(vtest::helperBinary("faulty_plugin.so"), plugin));
        QFile mark(plugin + ".fault");
        QVERIFY(mark.open(QIODevice::WriteOnly));
        mark.write(fault.toLatin1());
        mark.close();
        const QString page = m_env->write("e.html", "<p>\r\n");
        QVERIFY(shell::writeOpenFiles({page}));
        {
            std::unique_ptr<vtest::DrivenProgram> first = start({});
            if (fault == "loop") {
                QVERIFY(vtest::waitFor([&] { return QFile::exists(m_env->userFolder() + "/plugin-loading.dat"); }));
                QVERIFY(!first->answers(2000));
                first->process().kill();
            }
            QVERIFY(first->ended());
            QVERIFY(first->process().exitStatus() == QProcess::CrashExit || first->process().exitCode() != 0);
        }
        std::unique_ptr<vtest::DrivenProgram> second = started({});
        QVERIFY(second->saw("show: Poprzednie uruchomienie programu skończyło się podczas ładowania wtyczki | "
                            + QFileInfo(plugin).canonicalFilePath()));
        ::kill(pid_t(second->pid()), SIGTERM);
        QVERIFY(second->ended());
        QCOMPARE(second->process().exitCode(), 0);
        QCOMPARE(shell::readOpenFiles(), QStringList{page});
        QVERIFY(!QFile::exists(m_env->userFolder() + "/plugin-loading.dat"));
    }
};

VORNIK_TEST_MAIN(TestAbnormalEnds)
#include "tst_abnormal_ends.moc"
