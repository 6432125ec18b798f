// Live processes seen through /proc, for tests that check what a run left behind.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace vtest {

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Live processes (zombies left out) whose command line holds `text`.
inline int processesNaming(const QByteArray &text)
{
    int found = 0;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : entries) {
        QFile stat(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z "))
            continue;
        if (fileBytes(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline")).contains(text))
            ++found;
    }
    return found;
}

}  // namespace vtest
