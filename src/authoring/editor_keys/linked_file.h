// The file a word under the caret names, for the context menu's "Otwórz:" / "Utwórz:" item.
#pragma once

#include <QString>

namespace authoring {

// The reference to show for an existing file the word names, below the document's folder (or
// as it stands when absolute): the word itself when the file is spelt so, else the file's real
// spelling found without regard to case. Empty when no such file exists. "\" counts as "/".
QString odnosnikIstniejacegoPliku(const QString &slowo, const QString &katalogDokumentu);

}  // namespace authoring
