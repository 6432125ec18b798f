/*
 * Computes remote paths and derives from them the addresses and local file names that belong to
 * them. Paths are resolved as lists of components and joined again, so a folder comes out absolute
 * with a slash at both ends, and the root as "/". location() and folderFromLocation() convert
 * between a folder and its readable address, while curlUrl() builds the escaped one from raw name
 * bytes. The functions keep no state.
 */
#include "platform/ftp/ftp_paths.h"

#include "platform/system/program_folder.h"

#include <QCryptographicHash>
#include <QList>
#include <QStringList>
#include <QUrl>

namespace platform::ftp {

// Only tests, never repairs. A slash passes, so whole paths can be tested too.
bool isSafeRemoteName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const QChar ch : name) {
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F)
            return false;  // CR, LF and NUL would end or split a command; tab and ESC reach names
    }
    return true;
}

QString cleanServerName(const QString &server)
{
    QString host = server.trimmed();
    if (host.startsWith("ftp://", Qt::CaseInsensitive))
        host = host.mid(6);
    while (host.endsWith('/'))
        host.chop(1);
    if (host.isEmpty())
        return {};
    for (const QChar ch : host) {
        if (ch.isSpace() || ch.unicode() < 0x20 || QStringLiteral("/\\@?#%[]").contains(ch))
            return {};
    }
    return host;
}

namespace {

QStringList components(const QString &path) { return path.split('/', Qt::SkipEmptyParts); }

QString join(const QStringList &parts) { return parts.isEmpty() ? QStringLiteral("/") : "/" + parts.join('/') + "/"; }

// An absolute target ignores the current folder, and an empty one gives it back. ".." at the root
// stays there. From "/pub/a/", "../b" goes through [pub, a] and [pub] to [pub, b].
QStringList resolved(const QString &current, const QString &target)
{
    QStringList parts = target.startsWith('/') ? QStringList() : components(current);
    for (const QString &part : components(target)) {
        if (part == ".")
            continue;
        if (part == "..") {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    return parts;
}

}  // namespace

QString resolveFolder(const QString &current, const QString &target) { return join(resolved(current, target)); }

QString parentFolder(const QString &folder) { return resolveFolder(folder, ".."); }

QString resolveFile(const QString &folder, const QString &name)
{
    const QString path = join(resolved(folder, name));
    // join() ends in a slash, which a file must not have; the root is that single slash and keeps
    // it.
    return path.size() > 1 ? path.chopped(1) : path;
}

QString location(const QString &server, int port, const QString &folder)
{
    QString text = "ftp://" + server;
    if (port != 21)
        text += ":" + QString::number(port);
    return text + "/" + resolveFolder("/", folder).mid(1);
}

QString folderFromLocation(const QString &location)
{
    QString rest = location;
    if (rest.startsWith("ftp://", Qt::CaseInsensitive))
        rest = rest.mid(6);
    const int slash = rest.indexOf('/');
    // The slash is kept so that the rest counts as absolute. An address without one means the
    // root.
    return resolveFolder("/", slash < 0 ? QString() : rest.mid(slash));
}

QByteArray curlUrl(const QString &server, int port, const QList<QByteArray> &components, bool folder)
{
    // A colon marks an IPv6 address, which needs brackets to tell it from the port. Other names go
    // through toAce() for international domains; its empty result means it could not convert the
    // name, which is then used as it stands.
    QByteArray host = server.contains(':') ? "[" + server.toUtf8() + "]" : QUrl::toAce(server);
    if (host.isEmpty())
        host = server.toUtf8();
    // libcurl takes a plain path as relative to the login folder; the escaped slash makes it start
    // at the root. [pub, "a b"] as a folder ends in "/%2Fpub/a%20b/".
    QByteArray url = "ftp://" + host + ":" + QByteArray::number(port) + "/%2F";
    QList<QByteArray> escaped;
    // Each part is escaped alone, so the joining slashes stay separators while "#", "?" or "%"
    // remain part of a name.
    for (const QByteArray &part : components)
        escaped.append(part.toPercentEncoding());
    url += escaped.join('/');
    // The closing slash makes libcurl list a folder instead of fetching a file.
    if (folder)
        url += '/';
    return url;
}

QString safeLocalName(const QString &remoteName)
{
    // "/" separates the server's folders; "\\" is part of the name there.
    QString name = remoteName.section('/', -1);
    // These would point at a folder instead of a file; "pub/" ends up here as an empty name.
    if (name.isEmpty() || name == "." || name == "..")
        return {};
    for (QChar &ch : name) {
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F || ch == '\\')
            ch = '_';  // what a local name cannot hold, or the program would take for a folder
    }
    return name;
}

QString localCopyPath(const QString &location, const QString &remoteName)
{
    const QString name = safeLocalName(remoteName);
    if (name.isEmpty())
        return {};
    // The hash gives each location a short folder name of plain hex digits, the same every time,
    // so files of one name from different folders do not overwrite each other.
    const QByteArray tag = QCryptographicHash::hash(location.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return writePath("Temp\\ftp-" + QString::fromLatin1(tag) + "\\") + "/" + name;
}

}  // namespace platform::ftp
