/*
 * Points the process environment at a scratch directory for as long as a DesktopHome lives, then
 * puts it back. The constructor saves the variables listed in kNames, drops the session ones and
 * redirects others, and the destructor restores them from the same table. The environment belongs
 * to the whole process, so children started meanwhile inherit the change, and nested objects must
 * go in reverse order of creation.
 */
#include "support/desktop_home.h"

#include <QDir>
#include <QFile>

namespace vtest {

namespace {

// Order matters: the constructor unsets the names from index 6 (DESKTOP_SESSION) on, so a name to
// be redirected belongs before it.
const char *const kNames[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS",
                              "XDG_CURRENT_DESKTOP",
                              // what xdg-utils read to tell the desktop when XDG_CURRENT_DESKTOP is unknown
                              "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                              "MATE_DESKTOP_SESSION_ID", "LXQT_SESSION_CONFIG"};

// The MIME database of the system's data folders, empty when there is none.
QString systemMimeDatabase()
{
    QByteArray dirs = qgetenv("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = "/usr/local/share:/usr/share";
    // The first folder with a mime.cache wins; empty entries, as in "/a::/b", are skipped.
    for (const QByteArray &dir : dirs.split(':'))
        if (!dir.isEmpty() && QFile::exists(QString::fromLocal8Bit(dir) + "/mime/mime.cache"))
            return QString::fromLocal8Bit(dir) + "/mime";
    return {};
}

}  // namespace

DesktopHome::DesktopHome(SystemFolders system)
{
    static_assert(std::size(kNames) == kCount);
    for (int i = 0; i < kCount; ++i) {
        // qgetenv() gives an empty array for an unset variable and an empty one alike, so the flag
        // tells the destructor which to bring back.
        m_had[i] = qEnvironmentVariableIsSet(kNames[i]);
        m_saved[i] = qgetenv(kNames[i]);
    }
    for (int i = 6; i < kCount; ++i)
        qunsetenv(kNames[i]);
    const QString root = m_dir.path();
    qputenv("HOME", (root + "/home").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (root + "/home/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (root + "/home/.local/share").toLocal8Bit());
    qputenv("XDG_CURRENT_DESKTOP", "X-Generic");
    if (system == SystemFolders::Own) {
        // The types of the system's MIME database stay: what a file's name makes of it is the
        // platform's, what opens it is left to the test.
        const QString types = systemMimeDatabase();
        // The MIME lookup reads XDG_DATA_DIRS, so it has to come before the replacement here.
        qputenv("XDG_CONFIG_DIRS", (root + "/system/etc/xdg").toLocal8Bit());
        qputenv("XDG_DATA_DIRS", (root + "/system/share").toLocal8Bit());
        QDir().mkpath(root + "/system/etc/xdg");
        QDir().mkpath(root + "/system/share/applications");
        // The link needs its parent folder, which the mkpath for applications has just made.
        if (!types.isEmpty())
            QFile::link(types, root + "/system/share/mime");
    }
    QDir().mkpath(root + "/home");
}

DesktopHome::~DesktopHome()
{
    for (int i = 0; i < kCount; ++i) {
        if (m_had[i])
            qputenv(kNames[i], m_saved[i]);
        else
            qunsetenv(kNames[i]);
    }
}

QString DesktopHome::path(const QString &relative) const { return m_dir.path() + "/home/" + relative; }

QString DesktopHome::program() const
{
    const QString file = m_dir.path() + "/opt/Vornik/vornik";
    if (QFile::exists(file))
        return file;
    QDir().mkpath(m_dir.path() + "/opt/Vornik");
    QFile script(file);
    if (!script.open(QIODevice::WriteOnly) || script.write("#!/bin/sh\nexit 0\n") < 0)
        qFatal("cannot write %s", qPrintable(file));
    // Closing flushes the script and lets it run: Linux refuses to execute a file still open for
    // writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                          | QFile::ReadOther | QFile::ExeOther);
    return file;
}

}  // namespace vtest
