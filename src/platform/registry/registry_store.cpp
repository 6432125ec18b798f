#include "platform/registry/registry_store.h"

#include "platform/registry/registry_text.h"
#include "platform/registry/registry_texts.h"
#include "platform/registry/registry_tree.h"
#include "platform/services/errors.h"
#include "platform/system/whole_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QSet>
#include <cerrno>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform::registry_store {

namespace {

constexpr int kLockWaitMs = 10000;

// What tells a changed file: every save replaces the file, so the inode alone mostly does.
struct FileStamp {
    bool exists = false;
    bool regular = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;
    bool operator==(const FileStamp &) const = default;
};

FileStamp stampFrom(const struct stat &st)
{
    return FileStamp{true,       S_ISREG(st.st_mode),
                     st.st_dev,  st.st_ino,
                     st.st_size, static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

FileStamp stampOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return stampFrom(st);
}

FileStamp stampOf(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return {};
    return stampFrom(st);
}

// Renames the file to the first free "<name>.unreadable", "<name>.unreadable-2" ...; the new
// name, empty when it could not be renamed.
QString setAside(const QString &path)
{
    for (int n = 1; n < 1000; ++n) {
        const QString target = path + QStringLiteral(".unreadable")
                               + (n > 1 ? QStringLiteral("-%1").arg(n) : QString());
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            continue;
        // link + unlink never replaces an existing target.
        if (::link(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) == 0) {
            ::unlink(QFile::encodeName(path).constData());
            return target;
        }
        if (errno != EEXIST)
            return {};
    }
    return {};
}

// Reports made while the store is locked wait until it is free again: a report may show a
// box whose event loop reads the settings (SIGTERM's end does).
thread_local QStringList t_waiting;

void reportLater(const QString &message) { t_waiting << message; }

// Declared before the store's lock, so it runs after the lock is released.
struct ReportsAfterUnlock {
    ReportsAfterUnlock() = default;
    ReportsAfterUnlock(const ReportsAfterUnlock &) = delete;
    ReportsAfterUnlock &operator=(const ReportsAfterUnlock &) = delete;
    ~ReportsAfterUnlock()
    {
        const QStringList messages = std::exchange(t_waiting, {});
        for (const QString &message : messages) {
            try {
                reportError(message);
            } catch (...) {
                // A report that fails is not worth more than the failure it reports.
            }
        }
    }
};

// A failed write is reported once a root file, not at every later write.
void reportWriteFailure(const QString &path, const QString &message)
{
    static QSet<QString> reported;
    if (reported.contains(path))
        return;
    reported.insert(path);
    reportLater(message);
}

struct Hive {
    std::unique_ptr<RegKeyNode> tree = std::make_unique<RegKeyNode>();
    FileStamp stamp;
    bool loaded = false;
};

QMutex &storeMutex()
{
    static QMutex mutex;
    return mutex;
}

std::map<QString, Hive> &hives()
{
    static std::map<QString, Hive> all;
    return all;
}

// Brings the cached tree up to date with the file. With `strict`, a file that exists but
// cannot be read throws (a write must not replace what it could not read).
void refresh(Hive &hive, const QString &path, bool strict)
{
    const FileStamp now = stampOf(path);
    if (hive.loaded && now == hive.stamp)
        return;
    if (!now.exists) {
        hive.tree = std::make_unique<RegKeyNode>();
        hive.stamp = now;
        hive.loaded = true;
        return;
    }
    if (!now.regular) {
        // A pipe or a device would block the read or never end.
        if (strict)
            throw RegistryError(registryText(RegistryText::NotRegularFile).arg(path));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (strict)
            throw RegistryError(registryText(RegistryText::CannotRead).arg(path, file.errorString()));
        return;
    }
    const FileStamp opened = stampOf(file.handle());
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (strict)
            throw RegistryError(registryText(RegistryText::CannotRead).arg(path, file.errorString()));
        return;
    }
    auto tree = std::make_unique<RegKeyNode>();
    if (!isRegistryText(text)) {
        // Never replaced without a word: the file is kept aside and the store starts empty.
        file.close();
        const QString kept = setAside(path);
        reportLater(kept.isEmpty() ? registryText(RegistryText::UnreadableSettings).arg(path)
                                   : registryText(RegistryText::UnreadableSettingsKept).arg(path, kept));
        if (kept.isEmpty() && strict)
            throw RegistryError(registryText(RegistryText::CannotReadAsSettings).arg(path));
        hive.tree = std::move(tree);
        hive.stamp = stampOf(path);
        hive.loaded = true;
        return;
    }
    parseRegistryText(text, *tree);
    hive.tree = std::move(tree);
    hive.stamp = opened;
    hive.loaded = true;
}

quint64 &savesMade()
{
    static quint64 count = 0;
    return count;
}

}  // namespace

QString rootFile(RegRoot root) { return registryFolder() + u'/' + rootName(root) + QStringLiteral(".reg"); }

void read(RegRoot root, const std::function<void(const RegKeyNode &)> &use)
{
    const QString path = rootFile(root);
    const ReportsAfterUnlock reports;
    QMutexLocker locker(&storeMutex());
    Hive &hive = hives()[path];
    refresh(hive, path, false);
    use(*hive.tree);
}

void modify(RegRoot root, const std::function<bool(RegKeyNode &)> &change)
{
    const QString path = rootFile(root);
    const ReportsAfterUnlock reports;
    QMutexLocker locker(&storeMutex());
    if (!QDir().mkpath(registryFolder())) {
        const QString message = registryText(RegistryText::CannotCreateFolder).arg(registryFolder());
        reportWriteFailure(path, registryText(RegistryText::CannotSave).arg(message));
        throw RegistryError(message);
    }
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs)) {
        const QString message = lock.error() == QLockFile::LockFailedError
                                    ? registryText(RegistryText::LockHeld).arg(path)
                                    : registryText(RegistryText::CannotCreateLock).arg(path);
        reportWriteFailure(path, registryText(RegistryText::CannotSave).arg(message));
        throw RegistryError(message);
    }

    Hive &hive = hives()[path];
    refresh(hive, path, true);
    if (!change(*hive.tree))
        return;

    const QByteArray text = formatRegistryText(*hive.tree, rootName(root));
    QString cause;
    if (!saveWhole(path, text, false, &cause)) {
        hive.loaded = false;  // the tree holds a change the file does not
        const QString message = registryText(RegistryText::CannotWrite).arg(path, cause);
        reportWriteFailure(path, registryText(RegistryText::CannotSave).arg(message));
        throw RegistryError(message);
    }
    hive.stamp = stampOf(path);
    ++savesMade();
}

quint64 saves()
{
    QMutexLocker locker(&storeMutex());
    return savesMade();
}

}  // namespace platform::registry_store
