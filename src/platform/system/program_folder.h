// The program folder: the shipped data tree overlaid by a per-user writable folder.
// Paths are written as the program's data names them ("Data\", "DATA\Pal1.pal") and
// resolve component by component without regard to case.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Shipped tree: $VORNIK_SHIPPED, else the executable's folder when it holds "Data",
// else the source tree's data/ folder.
QString shippedFolder();
// Per-user writable folder: $VORNIK_HOME, else $XDG_DATA_HOME/vornik.
QString userFolder();

// Turns "Data\x.dat" into "Data/x.dat" (also accepts "/").
QString normaliseRelative(const QString &relative);
// Finds base/relative matching each component without regard to case. Returns the
// real path when it exists, else the path with the unmatched tail as written.
QString resolveNoCase(const QString &base, const QString &relative);

// Existing file or folder for reading: user copy first, then shipped. Empty when neither exists.
QString findInProgramFolder(const QString &relative);
// Path to read from: the found one, else where the user copy would be.
QString readPath(const QString &relative);
// Path to write to, always in the user folder; creates the folders on the way.
QString writePath(const QString &relative);
bool programFileExists(const QString &relative);
// File names (no folder) matching a mask such as "Data\*.lng", merged from both layers,
// sorted without regard to case, each name once (the user copy's spelling wins).
QStringList listProgramFolder(const QString &mask);

}  // namespace platform
