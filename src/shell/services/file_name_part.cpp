/*
 * Cuts a path after its last separator of either kind; a path ending in one gives an empty string.
 */
#include "shell/services/file_name_part.h"

namespace shell {

QString NazwaZaUkosnikiem(const QString &path)
{
    constexpr qsizetype kMaxLength = 999;
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return cut < 0 ? path : path.mid(cut + 1, kMaxLength);
}

}  // namespace shell
