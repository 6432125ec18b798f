/*
 * Stores folder listings as files and reads them back while they are fresh. A file holds a magic
 * line, a kind line, a folder line and then the raw listing text; one with another start or fewer
 * lines counts as absent. The file's modification time tells its age, so writing stamps it, and
 * reading and purging compare it with the time they are given.
 */
#include "platform/ftp/ftp_cache.h"

#include "platform/services/clock.h"
#include "platform/system/program_folder.h"
#include "platform/system/whole_save.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform::ftp {

namespace {

const QByteArray kMagic = "VornikFtpListing 1\n";

bool olderThan(const QFileInfo &info, int days, const QDateTime &now)
{
    // A file exactly `days` days old is already too old; with 0 days only a file stamped after
    // `now` passes.
    return info.lastModified().addDays(days) <= now;
}

}  // namespace

QString cacheFolder() { return writePath("FtpCache\\"); }

QString cacheFilePath(const ListingCacheKey &key)
{
    // Only the server is lowercased, as host names ignore case; user and folder keep theirs.
    const QString id = key.user + "@" + key.server.toLower() + ":" + QString::number(key.port) + key.folder;
    const QByteArray hash = QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha1).toHex();
    return cacheFolder() + "/" + QString::fromLatin1(hash) + ".lst";
}

std::optional<CachedListing> readCachedListing(const ListingCacheKey &key, int maxAgeDays, const QDateTime &now)
{
    const QString path = cacheFilePath(key);
    const QFileInfo info(path);
    if (!info.isFile() || olderThan(info, maxAgeDays, now))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith(kMagic))
        return std::nullopt;
    // Second line: the kind; third: the folder (for whoever reads the file); then the listing.
    const int kindEnd = bytes.indexOf('\n', kMagic.size());
    // Without the guard a missing kind line (-1) would restart the search at 0 and find the magic
    // line's own break.
    const int folderEnd = kindEnd < 0 ? -1 : bytes.indexOf('\n', kindEnd + 1);
    if (folderEnd < 0)
        return std::nullopt;
    CachedListing listing;
    listing.kind = bytes.mid(kMagic.size(), kindEnd - kMagic.size()) == "MLSD" ? ListingKind::Mlsd : ListingKind::List;
    listing.text = bytes.mid(folderEnd + 1);
    return listing;
}

void writeCachedListing(const ListingCacheKey &key, const CachedListing &listing)
{
    QByteArray folder = key.folder.toUtf8();
    // A line break in the folder name would end its line early and push the rest into the listing.
    folder.replace('\n', ' ');
    const QByteArray bytes = kMagic + (listing.kind == ListingKind::Mlsd ? "MLSD\n" : "LIST\n") + folder + "\n"
                             + listing.text;
    if (!saveWhole(cacheFilePath(key), bytes, false))
        return;
    // Ages are told by the program's clock.
    QFile written(cacheFilePath(key));
    // ReadWrite opens the file without emptying it; setFileTime needs an open file.
    if (written.open(QIODevice::ReadWrite))
        written.setFileTime(clock().now(), QFileDevice::FileModificationTime);
}

void dropCachedListing(const ListingCacheKey &key) { QFile::remove(cacheFilePath(key)); }

int purgeCachedListings(int days, const QDateTime &now)
{
    int removed = 0;
    const QFileInfoList files = QDir(cacheFolder()).entryInfoList({"*.lst"}, QDir::Files);
    for (const QFileInfo &info : files) {
        if (olderThan(info, days, now) && QFile::remove(info.filePath()))
            ++removed;
    }
    return removed;
}

}  // namespace platform::ftp
