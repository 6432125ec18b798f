// Folder listings kept between sessions in the user's program folder ("FtpCache\"), one file
// per server, port, user and folder, named by a hash of them (never holding a password).
#pragma once

#include "platform/ftp/ftp_listing.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace platform::ftp {

struct CachedListing {
    ListingKind kind = ListingKind::List;
    QByteArray text;
};

struct ListingCacheKey {
    QString server;
    int port = 21;
    QString user;
    QString folder;
};

QString cacheFolder();
QString cacheFilePath(const ListingCacheKey &key);
// The listing when its file is younger than `maxAgeDays` days at `now`.
std::optional<CachedListing> readCachedListing(const ListingCacheKey &key, int maxAgeDays, const QDateTime &now);
void writeCachedListing(const ListingCacheKey &key, const CachedListing &listing);
void dropCachedListing(const ListingCacheKey &key);
// Deletes the cached listings older than `days` days at `now`; returns how many.
int purgeCachedListings(int days, const QDateTime &now);

}  // namespace platform::ftp
