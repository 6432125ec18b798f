// The real program started as separate processes: the "/none" switch, the single-instance
// hand-over between instances, and the end on SIGTERM. What an instance had open is read from
// the "openfiles.dat" it writes when SIGTERM ends it.
#include "app/entry/program_entry.h"
#include "platform/registry/registry.h"
#include "platform/system/named_mutex.h"
#include "shell/documents/open_files_list.h"
#include "shell/entry/hand_over.h"
#include "shell/settings/settings_key.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

class TestProgramEntry : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<vtest::TestEnvironment> m_env;
    std::vector<std::unique_ptr<QProcess>> m_running;

    QString runtimeFolder() const { return QDir(m_env->root() + "/../runtime").absolutePath(); }

    QProcess *start(const QStringList &arguments, const QString &program = QString())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtimeFolder());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->setWorkingDirectory(m_env->root());
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A first start would stop in the first-run wizard: start as after one closed without OK.
        if (QDir(m_env->registryFolder()).isEmpty() && !arguments.value(0).contains("none", Qt::CaseInsensitive))
            m_env->writeLanguageOnly();
        process->start(program.isEmpty() ? vtest::vornikBinary() : program, arguments);
        process->waitForStarted();
        m_running.push_back(std::move(process));
        return m_running.back().get();
    }

    // How long an instance may take to end: a minute, for a loaded machine or the sanitizers.
    static constexpr int kEndWait = 60000;

    // The hand-over address of a running instance; empty while it has none.
    QString addressOf(QProcess *process) const
    {
        const QStringList found = QDir(runtimeFolder())
                                      .entryList({QStringLiteral("vornik-%1-*.sock").arg(process->processId())},
                                                 QDir::System);
        return found.isEmpty() ? QString() : runtimeFolder() + "/" + found.first();
    }

    // Starts an instance and waits (up to a minute, for a loaded machine) until it listens for
    // hand-overs and "Handle" names it.
    QProcess *startRunning(const QStringList &arguments)
    {
        QProcess *process = start(arguments);
        for (int i = 0; i < 1200 && process->state() == QProcess::Running; ++i) {
            const QString address = addressOf(process);
            if (!address.isEmpty() && setting("Handle") == address)
                break;
            process->waitForFinished(50);
        }
        return process;
    }

    // Returns once the instance has acted on every hand-over delivered before: its event loop
    // has answered a later (empty) one.
    // An instance just woken or started under the sanitizers may take a while to answer.
    static bool settled(const QString &address)
    {
        return shell::sendHandOver(address, shell::kHandOverMessage, QString(), 60000);
    }

    // Ends the instance with SIGTERM and answers the documents it had open.
    QStringList terminate(QProcess *process)
    {
        process->terminate();
        if (!process->waitForFinished(kEndWait) || process->exitStatus() != QProcess::NormalExit
            || process->exitCode() != 0)
            return {QStringLiteral("<did not end cleanly>")};
        return shell::readOpenFiles();
    }

    static void writeSetting(const QString &name, const QVariant &value)
    {
        platform::Registry registry;
        QVERIFY(registry.openKey(shell::settingsKey(), true));
        if (value.typeId() == QMetaType::QString)
            registry.writeString(name, value.toString());
        else
            registry.writeInteger(name, value.toInt());
    }

    static QString setting(const QString &name)
    {
        platform::Registry registry;
        QString value;
        if (registry.openKeyReadOnly(shell::settingsKey()))
            registry.tryReadString(name, value);
        return value;
    }

private slots:
    void init()
    {
        m_env = std::make_unique<vtest::TestEnvironment>();
        QDir().mkpath(runtimeFolder());
        QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtimeFolder().toLocal8Bit());
    }
    void cleanup()
    {
        for (auto &process : m_running) {
            if (process->state() != QProcess::NotRunning)
                ::kill(pid_t(process->processId()), SIGCONT);
            process->kill();
            process->waitForFinished();
        }
        m_running.clear();
        m_env.reset();
    }

    void noneEndsAtOnceAndWritesNothing_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::newRow("/NONE") << "/NONE";
        QTest::newRow("-none") << "-none";
    }
    void noneEndsAtOnceAndWritesNothing()
    {
        QFETCH(QString, argument);
        QProcess *process = start({argument});
        QVERIFY(process->waitForFinished(kEndWait));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
        QVERIFY(QDir(m_env->userFolder()).isEmpty());
        QVERIFY(QDir(m_env->registryFolder()).isEmpty());
        QVERIFY(QDir(runtimeFolder()).isEmpty());
    }

    // From a key holding only "Jezyk": the first start writes the settings itself.
    void secondInstanceHandsItsFileOver()
    {
        QVERIFY(QDir(m_env->registryFolder()).isEmpty());
        QProcess *first = startRunning({});
        QVERIFY(!addressOf(first).isEmpty());
        m_env->write("doc.html", "<p>");
        QProcess *second = start({"doc.html"});  // relative to its folder
        QVERIFY(second->waitForFinished(kEndWait));
        QCOMPARE(second->exitCode(), 0);
        const QString expected = QDir(m_env->root()).absoluteFilePath("doc.html");
        QCOMPARE(setting("HKom"), expected);
        QVERIFY(settled(addressOf(first)));
        QCOMPARE(terminate(first), QStringList{expected});
    }

    // Each argument is one file, blanks and all, opened in order.
    void everyArgumentIsOneFile()
    {
        writeSetting("Konf_JednoUruchom", 1);
        const QString a = m_env->write("moje strony/a b.html", "<p>a");
        const QString b = m_env->write("c d.html", "<p>b");
        QProcess *first = startRunning({"moje strony/a b.html", b});
        QVERIFY(settled(addressOf(first)));
        QCOMPARE(terminate(first), (QStringList{a, b}));
    }

    void secondInstanceHandsEveryFileOver()
    {
        writeSetting("Konf_JednoUruchom", 1);
        QProcess *first = startRunning({});
        const QString a = m_env->write("a b.html", "<p>a");
        const QString b = m_env->write("c d.html", "<p>b");
        QProcess *second = start({"a b.html", b});
        QVERIFY(second->waitForFinished(kEndWait));
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(settled(addressOf(first)));
        QCOMPARE(terminate(first), (QStringList{a, b}));
    }

    void withSingleModeOffSecondRunsOnItsOwn()
    {
        writeSetting("Konf_JednoUruchom", 0);
        QProcess *first = startRunning({});
        const QString doc = m_env->write("own.html", "<p>");
        QProcess *second = startRunning({doc});
        QCOMPARE(second->state(), QProcess::Running);
        QCOMPARE(first->state(), QProcess::Running);
        QCOMPARE(terminate(second), QStringList{doc});
        QCOMPARE(terminate(first), QStringList());
    }

    void crashedInstanceLeavesNoStaleLock()
    {
        QProcess *first = startRunning({});
        first->kill();
        QVERIFY(first->waitForFinished());
        {
            const platform::NamedMutex probe(shell::instanceMutexName(), runtimeFolder());
            QVERIFY(probe.acquired());  // nobody else holds it
        }
        const QString doc = m_env->write("after.html", "<p>");
        QProcess *second = startRunning({doc});
        QCOMPARE(second->state(), QProcess::Running);
        QCOMPARE(terminate(second), QStringList{doc});
    }

    void failedDeliveryStartsAnIndependentInstance()
    {
        writeSetting("Konf_JednoUruchom", 1);
        writeSetting("Handle", m_env->file("nobody-listens.sock"));
        // Another instance holds the lock but its address is stale.
        platform::NamedMutex held(shell::instanceMutexName(), runtimeFolder());
        QVERIFY(held.acquired());
        const QString doc = m_env->write("mine.html", "<p>");
        QProcess *process = startRunning({doc});
        QCOMPARE(process->state(), QProcess::Running);
        QCOMPARE(terminate(process), QStringList{doc});
    }

    void staleHandleFindsTheLiveInstance()
    {
        writeSetting("Konf_JednoUruchom", 1);
        QProcess *first = startRunning({});
        writeSetting("Handle", runtimeFolder() + "/vornik-1-1.sock");  // an instance that has gone
        const QString doc = m_env->write("found.html", "<p>");
        QProcess *second = start({doc});
        QVERIFY(second->waitForFinished(kEndWait));
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(settled(addressOf(first)));
        QCOMPARE(terminate(first), QStringList{doc});
    }

    void closingInstanceClearsItsHandle()
    {
        writeSetting("Konf_JednoUruchom", 0);
        QProcess *first = startRunning({});
        QProcess *second = startRunning({});
        const QString secondAddress = addressOf(second);
        QCOMPARE(setting("Handle"), secondAddress);
        QCOMPARE(terminate(second), QStringList());
        QVERIFY(setting("Handle").isEmpty());
        // A later start in single-instance mode reaches the instance still running.
        writeSetting("Konf_JednoUruchom", 1);
        const QString doc = m_env->write("later.html", "<p>");
        QProcess *third = start({doc});
        QVERIFY(third->waitForFinished(kEndWait));
        QCOMPARE(third->exitCode(), 0);
        QVERIFY(settled(addressOf(first)));
        QCOMPARE(terminate(first), QStringList{doc});
    }

    void senderThatGaveUpOpensTheFileAlone()
    {
        writeSetting("Konf_JednoUruchom", 1);
        QProcess *first = startRunning({});
        const QString address = addressOf(first);
        ::kill(pid_t(first->processId()), SIGSTOP);  // busy: it takes the connection but answers nothing
        const QString doc = m_env->write("once.html", "<p>");
        QProcess *second = startRunning({doc});
        QVERIFY(!addressOf(second).isEmpty());
        ::kill(pid_t(first->processId()), SIGCONT);
        QVERIFY(settled(address));
        QCOMPARE(terminate(first), QStringList());
        QCOMPARE(terminate(second), QStringList{doc});
    }

    // Sixteen silent connections, renewed as the time limit drops them, do not keep a second
    // start from handing its file over.
    void silentConnectionsDoNotTurnASecondStartAway()
    {
        writeSetting("Konf_JednoUruchom", 1);
        QProcess *first = startRunning({});
        const QString address = addressOf(first);
        QVERIFY(!address.isEmpty());
        std::vector<std::unique_ptr<QLocalSocket>> silent(shell::HandOverServer::kMaxConnections);
        const auto renew = [&] {
            for (auto &socket : silent) {
                if (socket && socket->state() == QLocalSocket::ConnectedState)
                    continue;
                socket = std::make_unique<QLocalSocket>();
                socket->connectToServer(address);
                socket->waitForConnected(1000);
            }
        };
        renew();
        const QString doc = m_env->write("busy.html", "<p>");
        QProcess *second = start({doc});
        for (int i = 0; i < 1200 && second->state() == QProcess::Running; ++i) {
            QCoreApplication::processEvents();
            renew();
            second->waitForFinished(50);
        }
        QCOMPARE(second->state(), QProcess::NotRunning);
        QCOMPARE(second->exitCode(), 0);
        silent.clear();
        QVERIFY(settled(address));
        QCOMPARE(terminate(first), QStringList{doc});
    }

    void qtOptionsAreNoFileNames()
    {
        writeSetting("Konf_JednoUruchom", 0);
        const QString doc = m_env->write("styled.html", "<p>");
        QProcess *process = startRunning({"-style", "fusion", doc});
        QCOMPARE(terminate(process), QStringList{doc});
    }

    // A FIFO without a writer, or a link to /dev/zero, in place of the files read at start-up
    // reads as a missing file: the program starts and ends as it would without them.
    void specialFilesReadAtStartAreSkipped_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
    }
    void specialFilesReadAtStartAreSkipped()
    {
        QFETCH(QString, kind);
        const QString user = m_env->userFolder();
        QDir().mkpath(user + "/Data/lib");
        for (const QString name : {"openfiles.dat", "Data/Schowek0.txt", "Data/tags.dat", "Data/css.dat",
                                   "Data/polski.aut", "Data/lib/dodatki.lib"}) {
            const QString path = user + "/" + name;
            if (kind == "fifo")
                QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            else
                QVERIFY(QFile::link("/dev/zero", path));
        }
        QProcess *process = startRunning({});
        QVERIFY(!addressOf(process).isEmpty());
        QVERIFY(settled(addressOf(process)));
        QCOMPARE(terminate(process), QStringList());
        // The files written at the end took the links' places; the device stays a device.
        struct stat zero {};
        QCOMPARE(::stat("/dev/zero", &zero), 0);
        QVERIFY(S_ISCHR(zero.st_mode));
    }

    // A write past the process's file-size limit fails like a full disk instead of ending the
    // program: here "openfiles.dat", written when SIGTERM ends it.
    void aWritePastTheFileSizeLimitDoesNotEndTheProgram()
    {
        QStringList files;
        const QString deep = QStringList(4, QString(200, QLatin1Char('k'))).join('/');
        for (int i = 0; i < 90; ++i)
            files << m_env->write(QString("%1/strona%2.html").arg(deep).arg(i), "<p>");
        QVERIFY(shell::writeOpenFiles(files));
        QProcess *process = startRunning({});
        QVERIFY(settled(addressOf(process)));
        qint64 largest = 0;
        for (const QFileInfo &info : QDir(m_env->registryFolder()).entryInfoList(QDir::Files))
            largest = std::max(largest, info.size());
        const rlim_t bytes = rlim_t(largest + 2048);
        QVERIFY(qint64(bytes) < QFileInfo(m_env->userFolder() + "/openfiles.dat").size());
        const rlimit limit{bytes, bytes};
        QCOMPARE(::prlimit(pid_t(process->processId()), RLIMIT_FSIZE, &limit, nullptr), 0);
        process->terminate();
        QVERIFY(process->waitForFinished(kEndWait));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
        QCOMPARE(shell::readOpenFiles(), files);  // the old list stays whole
    }

    // SIGTERM while a start-up box is open (here: the file named on the command line is
    // missing) ends the program once the box closes.
    void sigtermDuringAStartUpBoxEndsTheProgram()
    {
        QProcess *process = start({m_env->file("brak.html")}, vtest::helperBinary("term_in_start_box"));
        QVERIFY(process->waitForFinished(kEndWait));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
        // The instance lock went with it: another instance starts and runs on its own.
        QProcess *next = startRunning({});
        QVERIFY(!addressOf(next).isEmpty());
        QCOMPARE(terminate(next), QStringList());
    }

    void sigtermWritesTheCloseState()
    {
        QProcess *process = startRunning({});
        QVERIFY(!addressOf(process).isEmpty());
        QCOMPARE(terminate(process), QStringList());
        platform::Registry registry;
        QVERIFY(registry.openKeyReadOnly(shell::settingsKey()));
        QCOMPARE(registry.readInteger("Uruchomien"), 1);
        QVERIFY(QFile::exists(m_env->userFolder() + "/openfiles.dat"));
    }
};

VORNIK_TEST_MAIN(TestProgramEntry)
#include "tst_program_entry.moc"
