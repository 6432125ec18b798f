// The processes running on this machine, read from /proc.
#pragma once

#include <QStringList>

namespace platform {

// For each live process (zombies left out) its name ("comm") and, where it can be read, the
// file name of its executable; a process may thus give two entries. With parent above 0 only
// that process's children count.
QStringList runningProcessNames(qint64 parent = 0);

}  // namespace platform
