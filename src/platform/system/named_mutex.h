// A lock named across the processes of one user: the name exists while any process holding one
// of these objects runs, and acquired() tells whether this one created it (no other holder).
// Every holder keeps a shared flock on a file in the runtime folder, so the kernel drops it with
// a crashed process and no stale marker is left behind.
#pragma once

#include <QString>

namespace platform {

class NamedMutex {
public:
    // folder: where the lock file lives; empty means runtimeFolder().
    explicit NamedMutex(const QString &name, const QString &folder = QString());
    ~NamedMutex();
    NamedMutex(const NamedMutex &) = delete;
    NamedMutex &operator=(const NamedMutex &) = delete;

    // False when another holder exists (or the lock file cannot be made).
    bool acquired() const { return m_acquired; }
    QString path() const { return m_path; }

    // $XDG_RUNTIME_DIR, else Qt's runtime location, else the temporary folder.
    static QString runtimeFolder();

private:
    QString m_path;
    int m_fd = -1;
    bool m_acquired = false;
};

}  // namespace platform
