// Lock keys come from the X server under xcb; elsewhere they are unknown.
#include "platform/system/lock_keys.h"
#include "support/test_environment.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

// Runs the probe under `platform` on `display` and returns its line.
QByteArray probe(const QString &platformName, const QString &display, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt picks its platform plugin once, when the application object starts, so each platform
    // needs a process of its own.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platformName);
    // An empty display leaves whatever DISPLAY was inherited.
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(env);
    process.start(vtest::helperBinary(QStringLiteral("lock_keys_probe")), arguments);
    // Also false when the helper could not be started; the word then fails the caller's
    // comparison.
    if (!process.waitForFinished(30000))
        return "timeout";
    return process.readAllStandardOutput().trimmed();
}

}  // namespace

class TestLockKeys : public QObject {
    Q_OBJECT
private slots:
    void unknownOffscreen()
    {
        QCOMPARE(platform::readLockKeys(), platform::LockKeys{});
        // The first number is 0 here and 1 in the xcb runs below, which separates unknown from
        // keys that are merely off.
        QCOMPARE(probe(QStringLiteral("offscreen"), QString(), {}), QByteArray("0 0 0 0"));
    }

    void readFromXServer()
    {
#ifndef VORNIK_HAVE_X11
        QSKIP("built without X11");
#endif
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            QSKIP("no Xvfb to run an X server");
        QProcess server;
        // With -displayfd 1 the server picks a free display itself and writes its number to
        // standard output, so no fixed number can clash with a running server.
        server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("640x480x24")});
        QVERIFY(server.waitForStarted());
        QByteArray number;
        // The number may arrive in pieces and is complete only at its newline. A server that exits
        // or stays silent for 20 seconds ends the loop too, and the check below catches an empty
        // result.
        while (!number.endsWith('\n') && server.waitForReadyRead(20000))
            number += server.readAllStandardOutput();
        QVERIFY2(!number.trimmed().isEmpty(), "the X server reported no display");
        const QString display = QLatin1Char(':') + QString::fromLatin1(number.trimmed());

        QCOMPARE(probe(QStringLiteral("xcb"), display, {}), QByteArray("1 0 0 0"));
        // Only the second number differs from the run before, on the same server.
        QCOMPARE(probe(QStringLiteral("xcb"), display, {QStringLiteral("caps")}), QByteArray("1 1 0 0"));
        server.terminate();
        QVERIFY(server.waitForFinished(10000));
    }
};

VORNIK_TEST_MAIN(TestLockKeys)
#include "tst_lock_keys.moc"
