// Copying a binary file into the open project's folder under its own name, for a link to it.
#pragma once

#include <QString>
#include <functional>

namespace shell {

enum class WynikKopii { Skopiowany, TenSam, Pominiety, Blad };

// Copies plik into katalog. A file that already is that copy is left (TenSam); a different file
// of that name is replaced only when zastapic() says yes (else Pominiety).
WynikKopii KopiujDoProjektu(const QString &plik, const QString &katalog, const std::function<bool()> &zastapic,
                            QString *kopia = nullptr);

}  // namespace shell
