/*
 * Gives tests their own folders by pointing the program's environment variables at temporary ones.
 * isolateProcess does it once for the whole process, and each TestEnvironment then replaces the
 * three VORNIK variables for its lifetime and puts the earlier values back. The path methods all
 * derive from m_dir, except the shipped folder, which is fixed at build time.
 */
#include "support/test_environment.h"

#include "helpers/closed_wizard.h"
#include "shell/language/language_loader.h"
#include "support/hang_report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vtest {

namespace {
// The position here is also the index into m_had and m_saved.
const char *const kVariables[3] = {"VORNIK_HOME", "VORNIK_REGISTRY", "VORNIK_SHIPPED"};
}

TestEnvironment::TestEnvironment()
{
    for (int i = 0; i < 3; ++i) {
        // qgetenv gives an empty value for an unset variable as well as an empty one, so being set
        // is remembered separately.
        m_had[i] = qEnvironmentVariableIsSet(kVariables[i]);
        m_saved[i] = qgetenv(kVariables[i]);
    }
    QDir(m_dir.path()).mkpath("user");
    QDir(m_dir.path()).mkpath("registry");
    QDir(m_dir.path()).mkpath("files");
    qputenv("VORNIK_HOME", userFolder().toLocal8Bit());
    qputenv("VORNIK_REGISTRY", registryFolder().toLocal8Bit());
    qputenv("VORNIK_SHIPPED", shippedFolder().toLocal8Bit());
    zamknijKreatorBezOk();
}

void TestEnvironment::writeLanguageOnly() const
{
    QVERIFY(shell::zapiszJezyk(platform::RegRoot::CurrentUser, shell::wartoscJezyka(QString())));
}

// Runs before m_dir is destroyed, so the variables stop naming the folders before these are
// removed. Nested environments must end in reverse order of creation, or an outdated value is
// restored.
TestEnvironment::~TestEnvironment()
{
    for (int i = 0; i < 3; ++i) {
        if (m_had[i])
            qputenv(kVariables[i], m_saved[i]);
        else
            qunsetenv(kVariables[i]);
    }
}

QString TestEnvironment::root() const { return m_dir.path() + "/files"; }
QString TestEnvironment::userFolder() const { return m_dir.path() + "/user"; }
QString TestEnvironment::registryFolder() const { return m_dir.path() + "/registry"; }
QString TestEnvironment::shippedFolder() const { return QStringLiteral(VORNIK_TEST_BIN_DIR); }
QString TestEnvironment::file(const QString &relative) const { return root() + "/" + relative; }

QString TestEnvironment::write(const QString &relative, const QByteArray &bytes) const
{
    const QString path = file(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // Ends the test program at once, so callers can use the returned path without checking it.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void isolateProcess()
{
    // Static, so the folder lasts until the process exits and not just until this function
    // returns.
    static QTemporaryDir scratch;
    const QString base = scratch.path();
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString dir = base + "/" + QString::fromLatin1(name).toLower();
        QDir().mkpath(dir);
        // The XDG rules require the runtime folder to be open to its owner alone; the other three
        // get the same rights.
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(name, dir.toLocal8Bit());
    }
    qputenv("VORNIK_HOME", (base + "/user").toLocal8Bit());
    qputenv("VORNIK_REGISTRY", (base + "/registry").toLocal8Bit());
    qputenv("VORNIK_SHIPPED", VORNIK_TEST_BIN_DIR);
    watchForHang();
}

QString vornikBinary() { return QStringLiteral(VORNIK_TEST_BIN_DIR "/vornik"); }
QString helperBinary(const QString &name) { return QStringLiteral(VORNIK_TEST_HELPER_DIR "/") + name; }

}  // namespace vtest
