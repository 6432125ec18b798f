#include "platform/registry/registry_store.h"

#include "platform/registry/registry_text.h"
#include "platform/registry/registry_tree.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMutex>
#include <QSaveFile>
#include <map>
#include <memory>
#include <sys/stat.h>

namespace platform::registry_store {

namespace {

constexpr int kLockWaitMs = 10000;

// What tells a changed file: every save replaces the file, so the inode alone mostly does.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;
    bool operator==(const FileStamp &) const = default;
};

FileStamp stampFrom(const struct stat &st)
{
    return FileStamp{true, st.st_dev, st.st_ino, st.st_size,
                     static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (strict)
            throw RegistryError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
        return;
    }
    const FileStamp opened = stampOf(file.handle());
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (strict)
            throw RegistryError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
        return;
    }
    auto tree = std::make_unique<RegKeyNode>();
    parseRegistryText(text, *tree);
    hive.tree = std::move(tree);
    hive.stamp = opened;
    hive.loaded = true;
}

}  // namespace

QString rootFile(RegRoot root) { return registryFolder() + u'/' + rootName(root) + QStringLiteral(".reg"); }

void read(RegRoot root, const std::function<void(const RegKeyNode &)> &use)
{
    const QString path = rootFile(root);
    QMutexLocker locker(&storeMutex());
    Hive &hive = hives()[path];
    refresh(hive, path, false);
    use(*hive.tree);
}

void modify(RegRoot root, const std::function<bool(RegKeyNode &)> &change)
{
    const QString path = rootFile(root);
    QMutexLocker locker(&storeMutex());
    if (!QDir().mkpath(registryFolder()))
        throw RegistryError(QStringLiteral("Cannot create the folder %1").arg(registryFolder()));
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs))
        throw RegistryError(QStringLiteral("Cannot lock %1").arg(path));

    Hive &hive = hives()[path];
    refresh(hive, path, true);
    if (!change(*hive.tree))
        return;

    QSaveFile file(path);
    const QByteArray text = formatRegistryText(*hive.tree, rootName(root));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        hive.loaded = false;  // the tree holds a change the file does not
        throw RegistryError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    }
    hive.stamp = stampOf(path);
}

}  // namespace platform::registry_store
