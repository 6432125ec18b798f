// The real program started twice over the same home: the slot files it finds, with a final line
// break, leading empty lines and bytes 128-255, are there byte for byte after each run.
#include "shell/entry/hand_over.h"
#include "slot_file_bytes.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

class TestSlotFilesAcrossRuns : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<vtest::TestEnvironment> m_env;

    // One run of the program: started, waited for until its event loop answers a hand-over
    // (start-up is over), then ended with SIGTERM, which closes it as the user would.
    void run()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString runtime = m_env->file("runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert("XDG_RUNTIME_DIR", runtime);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_env->root());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(vtest::vornikBinary(), {});
        QVERIFY(process.waitForStarted());
        bool running = false;
        for (int i = 0; i < 400 && !running && process.state() == QProcess::Running; ++i) {
            const QStringList found = QDir(runtime).entryList(
                {QStringLiteral("vornik-%1-*.sock").arg(process.processId())}, QDir::System);
            running = !found.isEmpty()
                      && shell::sendHandOver(runtime + "/" + found.first(), shell::kHandOverMessage, QString());
            if (!running)
                process.waitForFinished(50);
        }
        QVERIFY2(running, "the program did not finish starting");
        process.terminate();
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }

private slots:
    void init()
    {
        m_env = std::make_unique<vtest::TestEnvironment>();
        m_env->writeLanguageOnly();
    }
    void cleanup() { m_env.reset(); }

    void slotFilesSurviveTwoRuns()
    {
        const QString data = m_env->userFolder() + "/Data/";
        const QList<QByteArray> contents = {
            "line one\r\nline two\r\n",  // slot 1: a final line break
            vtest::highBytes(),  // slot 2
            "\r\n\r\nafter two empty lines",
            "<b>%paste%</b>",
        };
        QVERIFY(QDir().mkpath(data));
        for (int i = 0; i < contents.size(); ++i) {
            QFile file(data + QStringLiteral("Schowek%1.txt").arg(i));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents[i]);
        }
        for (int round = 0; round < 2; ++round) {
            run();
            for (int i = 0; i < contents.size(); ++i)
                QCOMPARE(vtest::fileBytes(data + QStringLiteral("Schowek%1.txt").arg(i)), contents[i]);
            // Slots that were never filled get no file.
            for (int i = int(contents.size()); i < 10; ++i)
                QVERIFY(!QFileInfo::exists(data + QStringLiteral("Schowek%1.txt").arg(i)));
        }
    }

    void firstRunFromAnEmptyHomeWritesNoSlotFile()
    {
        run();
        for (int i = 0; i < 10; ++i)
            QVERIFY(!QFileInfo::exists(m_env->userFolder() + QStringLiteral("/Data/Schowek%1.txt").arg(i)));
    }
};

VORNIK_TEST_MAIN(TestSlotFilesAcrossRuns)
#include "tst_slot_files_across_runs.moc"
