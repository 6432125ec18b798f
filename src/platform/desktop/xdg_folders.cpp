/*
 * Finds the user's XDG folders from environment variables and user-dirs.dirs, with fixed places
 * under the home folder as fallback. Nothing is cached, so each call follows the environment and
 * the file as they are.
 */
#include "platform/desktop/xdg_folders.h"

#include "platform/text/text_lines.h"

#include <QDir>

namespace platform::desktop {

namespace {

QString home() { return QDir::homePath(); }

QString fromEnvironment(const char *variable, const QString &fallback)
{
    const QString value = qEnvironmentVariable(variable);
    // An unset variable gives an empty string, which is not absolute and so falls back just as a
    // relative path does.
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : home() + fallback;
}

}  // namespace

QString configHome() { return fromEnvironment("XDG_CONFIG_HOME", QStringLiteral("/.config")); }

QString dataHome() { return fromEnvironment("XDG_DATA_HOME", QStringLiteral("/.local/share")); }

QString userDir(const QString &name, const QString &fallback)
{
    QList<QByteArray> lines;
    readLines(configHome() + QStringLiteral("/user-dirs.dirs"), lines, 64 * 1024);
    const QByteArray key = "XDG_" + name.toUtf8() + "_DIR=";
    for (const QByteArray &raw : std::as_const(lines)) {
        const QByteArray line = raw.trimmed();
        if (!line.startsWith(key))
            continue;
        QString value = QString::fromUtf8(line.mid(key.size()));
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        // The 5 characters of "$HOME" are replaced: "$HOME/Pulpit" becomes the home path plus
        // "/Pulpit".
        if (value.startsWith(QStringLiteral("$HOME")))
            value = home() + value.mid(5);
        // The first line with the key decides: an unusable value leads straight to the fallback,
        // and later lines are not tried.
        if (!QDir::isAbsolutePath(value) || QDir::cleanPath(value) == QDir::cleanPath(home()))
            break;
        return QDir::cleanPath(value);
    }
    return home() + u'/' + fallback;
}

}  // namespace platform::desktop
