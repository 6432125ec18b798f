// The real program started as separate processes: the "/none" switch and the single-instance
// hand-over between two instances.
#include "platform/system/named_mutex.h"
#include "platform/registry/registry.h"
#include "shell/entry/program_entry.h"
#include "shell/settings/settings_key.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <memory>
#include <vector>

class TestProgramEntry : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<vtest::TestEnvironment> m_env;
    std::vector<std::unique_ptr<QProcess>> m_running;

    QString runtimeFolder() const { return m_env->root() + "/../runtime"; }

    QProcess *start(const QStringList &arguments, const QString &report = QString())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", QDir(runtimeFolder()).absolutePath());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        if (!report.isEmpty())
            environment.insert("VORNIK_TEST_REPORT", report);
        else
            environment.remove("VORNIK_TEST_REPORT");
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->setWorkingDirectory(m_env->root());
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(vtest::vornikBinary(), arguments);
        process->waitForStarted();
        m_running.push_back(std::move(process));
        return m_running.back().get();
    }

    // Starts an instance and waits until it has finished starting (its report exists).
    QProcess *startRunning(const QStringList &arguments, const QString &report)
    {
        QProcess *process = start(arguments, report);
        for (int i = 0; i < 400 && !QFile::exists(report) && process->state() == QProcess::Running; ++i)
            process->waitForFinished(50);
        return process;
    }

    static QString reportOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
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

private slots:
    void init()
    {
        m_env = std::make_unique<vtest::TestEnvironment>();
        QDir().mkpath(runtimeFolder());
        QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void cleanup()
    {
        for (auto &process : m_running) {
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
        QVERIFY(process->waitForFinished(20000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
        QVERIFY(QDir(m_env->userFolder()).isEmpty());
        QVERIFY(QDir(m_env->registryFolder()).isEmpty());
        QVERIFY(QDir(runtimeFolder()).isEmpty());
    }

    // From an empty registry: the first start writes the settings itself.
    void secondInstanceHandsItsFileOver()
    {
        QVERIFY(QDir(m_env->registryFolder()).isEmpty());
        const QString firstReport = m_env->file("first.txt");
        QProcess *first = startRunning({}, firstReport);
        QVERIFY(QFile::exists(firstReport));
        m_env->write("doc.html", "<p>");
        QProcess *second = start({"doc.html"}, m_env->file("second.txt"));  // relative to its folder
        QVERIFY(second->waitForFinished(20000));
        QCOMPARE(second->exitCode(), 0);
        const QString expected = QDir(m_env->root()).absoluteFilePath("doc.html");
        QTRY_COMPARE_WITH_TIMEOUT(reportOf(firstReport), expected + "\n", 10000);
        QVERIFY(!QFile::exists(m_env->file("second.txt")));
        QCOMPARE(first->state(), QProcess::Running);
        platform::Registry registry;
        QVERIFY(registry.openKeyReadOnly(shell::settingsKey()));
        QCOMPARE(registry.readString("HKom"), expected);
    }

    void withSingleModeOffSecondRunsOnItsOwn()
    {
        writeSetting("Konf_JednoUruchom", 0);
        const QString firstReport = m_env->file("first.txt");
        QProcess *first = startRunning({}, firstReport);
        const QString doc = m_env->write("own.html", "<p>");
        const QString secondReport = m_env->file("second.txt");
        QProcess *second = startRunning({doc}, secondReport);
        QTRY_COMPARE_WITH_TIMEOUT(reportOf(secondReport), doc + "\n", 10000);
        QCOMPARE(second->state(), QProcess::Running);
        QCOMPARE(first->state(), QProcess::Running);
        QCOMPARE(reportOf(firstReport), QString());
    }

    void crashedInstanceLeavesNoStaleLock()
    {
        QProcess *first = startRunning({}, m_env->file("first.txt"));
        first->kill();
        QVERIFY(first->waitForFinished());
        const QString doc = m_env->write("after.html", "<p>");
        const QString report = m_env->file("second.txt");
        QProcess *second = startRunning({doc}, report);
        QTRY_COMPARE_WITH_TIMEOUT(reportOf(report), doc + "\n", 10000);
        QCOMPARE(second->state(), QProcess::Running);
    }

    void failedDeliveryStartsAnIndependentInstance()
    {
        writeSetting("Konf_JednoUruchom", 1);
        writeSetting("Handle", m_env->file("nobody-listens.sock"));
        // Another instance holds the lock but its address is stale.
        platform::NamedMutex held(shell::instanceMutexName(), runtimeFolder());
        QVERIFY(held.acquired());
        const QString doc = m_env->write("mine.html", "<p>");
        const QString report = m_env->file("report.txt");
        QProcess *process = startRunning({doc}, report);
        QTRY_COMPARE_WITH_TIMEOUT(reportOf(report), doc + "\n", 10000);
        QCOMPARE(process->state(), QProcess::Running);
    }
};

VORNIK_TEST_MAIN(TestProgramEntry)
#include "tst_program_entry.moc"
