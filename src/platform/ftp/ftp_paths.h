// Remote paths, addresses and the local names of downloaded files.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform::ftp {

// A name or path that can go into an FTP command: not empty, no CR, LF or NUL (which would end
// the command and start another).
bool isSafeRemoteName(const QString &name);
// A server name as typed, trimmed, with a leading "ftp://" and a trailing "/" taken off; empty
// when what is left cannot be a host name (it would change the address's meaning).
QString cleanServerName(const QString &server);

// Absolute folder paths begin and end with "/"; the root is "/". `target` is absolute when it
// begins with "/", else relative to `current`; "." and ".." are resolved, ".." stops at the root.
QString resolveFolder(const QString &current, const QString &target);
QString parentFolder(const QString &folder);
// The absolute path of a file named relative to a folder (or absolute).
QString resolveFile(const QString &folder, const QString &name);

// "ftp://" + server + (":" + port unless 21) + "/" + folder without its leading "/".
QString location(const QString &server, int port, const QString &folder);
// The absolute folder of such a location: "ftp://host:21/pub/" gives "/pub/".
QString folderFromLocation(const QString &location);

// The libcurl address of an absolute path whose components are already encoded to the
// server's bytes: every component percent-encoded, the path taken from the server's root.
QByteArray curlUrl(const QString &server, int port, const QList<QByteArray> &components, bool folder);

// The last component of a remote name ("/" separates), whole, fit to be a file name in a local
// folder: control characters and "\" become "_"; empty when nothing usable is left ("", ".",
// ".."), so a download never writes outside its folder.
QString safeLocalName(const QString &remoteName);
// The local copy of a remote file of the folder at `location`: its safe name in a folder of
// that location's own below "Temp\" in the user's program folder, so files of one name from
// two folders never share a copy; empty when the name is unusable.
QString localCopyPath(const QString &location, const QString &remoteName);

}  // namespace platform::ftp
