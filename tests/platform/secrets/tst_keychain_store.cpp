// The secret store over the desktop's Secret Service: a real gnome-keyring on a session bus of
// the test's own, and no service at all.
#include "platform/secrets/keychain_store.h"
#include "support/test_environment.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool secretServiceOnBus()
{
    QProcess ask;
    ask.start(QStringLiteral("dbus-send"),
              {"--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
               "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.secrets"});
    return ask.waitForFinished(5000) && ask.readAllStandardOutput().contains("boolean true");
}

}  // namespace

class TestKeychainStore : public QObject {
    Q_OBJECT

    static bool child() { return qEnvironmentVariableIsSet("VORNIK_KEYRING_CHILD"); }

private slots:
    void noServiceStoresNothing()
    {
        if (child())
            QSKIP("runs in the parent");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vornik-bus");
        platform::KeychainStore store;
        QVERIFY(!store.available());
        QVERIFY(!store.write("FTP\\Pass", "secret"));
        QCOMPARE(store.read("FTP\\Pass"), std::nullopt);
    }

    // Run again inside dbus-run-session, where it starts and unlocks a keyring of its own.
    void roundTripInKeyring()
    {
        if (!child()) {
            const QString bus = QStandardPaths::findExecutable("dbus-run-session");
            const QString keyring = QStandardPaths::findExecutable("gnome-keyring-daemon");
            if (bus.isEmpty() || keyring.isEmpty())
                QSKIP("dbus-run-session or gnome-keyring-daemon is not installed");
            QTemporaryDir home;
            QVERIFY(home.isValid());
            QDir().mkpath(home.filePath("run"));
            QFile::setPermissions(home.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QProcess run;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove("DBUS_SESSION_BUS_ADDRESS");
            env.insert("VORNIK_KEYRING_CHILD", "1");
            env.insert("HOME", home.path());
            env.insert("XDG_RUNTIME_DIR", home.filePath("run"));
            env.insert("XDG_DATA_HOME", home.filePath("data"));
            run.setProcessEnvironment(env);
            // The child's output comes through a pipe of ours, so no daemon it leaves behind
            // holds the test runner's own output open.
            run.setProcessChannelMode(QProcess::MergedChannels);
            // A bus that starts no services of its own: only the keyring below answers, and no
            // daemon outlives the test.
            QFile config(home.filePath("bus.conf"));
            QVERIFY(config.open(QIODevice::WriteOnly));
            config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN\"\n"
                         " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                         "<busconfig><type>session</type><listen>unix:tmpdir=");
            config.write(home.path().toUtf8());
            config.write("</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                         "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                         "<allow own=\"*\"/></policy></busconfig>\n");
            config.close();
            run.start(bus, {"--config-file=" + config.fileName(), "--", QCoreApplication::applicationFilePath(),
                            "roundTripInKeyring"});
            const bool finished = run.waitForFinished(120000);
            const QByteArray output = run.readAll();
            QVERIFY2(finished, output.constData());
            QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
            return;
        }
        QProcess daemon;
        daemon.start("gnome-keyring-daemon", {"--unlock", "--components=secrets"});
        QVERIFY(daemon.waitForStarted(10000));
        daemon.write("test-keyring");
        daemon.closeWriteChannel();
        QVERIFY(daemon.waitForFinished(20000));
        // The launcher may return before the daemon owns its name on the bus; the store decides
        // its backend once, so it is made only when the service answers.
        QVERIFY(QTest::qWaitFor(secretServiceOnBus, 20000));

        platform::KeychainStore store;
        QVERIFY(store.available());
        QCOMPARE(store.read("FTP\\Pass"), std::nullopt);
        QVERIFY(store.write("FTP\\Pass", QString::fromUtf8("Tajne-hasło")));
        QCOMPARE(store.read("FTP\\Pass"), std::optional<QString>(QString::fromUtf8("Tajne-hasło")));
        QVERIFY(store.remove("FTP\\Pass"));
        QCOMPARE(store.read("FTP\\Pass"), std::nullopt);
    }
};

VORNIK_TEST_MAIN_APP(TestKeychainStore, QCoreApplication)
#include "tst_keychain_store.moc"
