// One entry of a remote folder listing.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

struct FtpEntry {
    QString name;  // decoded: UTF-8 when the bytes are valid UTF-8, else Windows-1250
    QByteArray rawName;  // the bytes as the server sent them, used when the name goes back
    bool folder = false;
    bool link = false;
    qint64 size = -1;  // -1 when the listing gives none
    QDateTime modified;  // invalid when the listing gives none
    QString attributes;  // "drwxr-xr-x", "<DIR>" or the MLSD "perm" fact
    QString owner;
    QString group;
    QString linkTarget;  // what a symbolic link points to, when the listing tells
};

using FtpEntries = QList<FtpEntry>;

Q_DECLARE_METATYPE(FtpEntry)
