// The recent-files list: ten entries, entry 1 the newest, kept in "Historia1" .. "Historia10".
#pragma once

#include <QStringList>

namespace platform {
class Registry;
}

namespace shell {

inline constexpr int IloscHistorii = 10;

// The ten entries with the path as entry 1, unless it is already listed (then the list keeps
// its order). Paths keep their case; a list of another length is made ten long first.
QStringList RejestrujWHistorii(QStringList historia, const QString &sciezka);

// Writes the ten entries into the settings key of the registry root (creating the key).
void ZapiszHistorie(platform::Registry &registry, const QStringList &historia);

// Adds the file to the desktop's list of recently used documents (the freedesktop
// "recently-used.xbel" in the user's data folder), keeping what other programs put there.
bool DodajDoOstatnichDokumentow(const QString &sciezka);

}  // namespace shell
