#include "platform/system/named_mutex.h"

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
    safe.replace(QLatin1Char('/'), QLatin1Char('_'));
    m_path = (folder.isEmpty() ? runtimeFolder() : folder) + QLatin1Char('/') + safe + QStringLiteral(".lock");
    // One start at a time looks for other holders and joins them, so no two starts both find
    // none. Close-on-exec: programs this process starts must not inherit the locks.
    const int guard = ::open(QFile::encodeName(m_path + QStringLiteral(".guard")).constData(),
                             O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (guard >= 0)
        ::flock(guard, LOCK_EX);
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd >= 0) {
        // Exclusive only when nobody else holds it; then every holder keeps it shared.
        m_acquired = ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
        ::flock(m_fd, LOCK_SH);
    }
    if (guard >= 0)
        ::close(guard);
}

NamedMutex::~NamedMutex()
{
    if (m_fd >= 0)
        ::close(m_fd);  // releases the lock; the file itself stays harmlessly
}

}  // namespace platform
