/*
 * Holds a named lock as an exclusive flock on a file, so one holder at a time has a given name in
 * a given folder. The constructor opens the file and tries the lock once; the destructor closes
 * the descriptor.
 */
#include "platform/named_mutex.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

QString NamedMutex::runtimeFolder()
{
    const QString fromEnv = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!fromEnv.isEmpty() && QDir(fromEnv).exists())
        return fromEnv;
    const QString located = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return located.isEmpty() ? QDir::tempPath() : located;
}

NamedMutex::NamedMutex(const QString &name, const QString &folder)
{
    QString safe = name;
    // A slash would point into another folder, so "a/b" becomes "a_b.lock".
    safe.replace(QLatin1Char('/'), QLatin1Char('_'));
    m_path = (folder.isEmpty() ? runtimeFolder() : folder) + QLatin1Char('/') + safe + QStringLiteral(".lock");
    // Close-on-exec: programs this process starts must not inherit the lock.
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return;
    // LOCK_NB fails at once instead of waiting when another holder has the lock; the descriptor
    // then stays open until destruction.
    m_acquired = ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
}

NamedMutex::~NamedMutex()
{
    if (m_fd >= 0)
        ::close(m_fd);  // releases the lock; the file itself stays harmlessly
}

}  // namespace platform
