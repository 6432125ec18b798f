// The kind of a Windows or DOS executable, from its headers: only to tell the user clearly that
// a setting or template names a program of another system.
#pragma once

#include <QString>

namespace platform {

enum RodzajPliku {
    PlikWin32 = 0,
    PlikDos = 1,
    PlikWin16 = 2,
    PlikNe = 5,
    PlikVxd = 6,
    PlikDll = 7,
    PlikOs2 = 8,
};

struct RodzajWykonywalny {
    int rodzaj = PlikDos;
    int podsystem = 0;  // a Win32 image's subsystem (3: console)
};

// Throws platform::Error "Dos signature not present" or "File is not executable".
RodzajWykonywalny DetectExecutableKind(const QString &fileName);

}  // namespace platform
