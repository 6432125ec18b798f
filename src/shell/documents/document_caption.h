// The caption of a document's tab and of its "Dokument" menu item.
#pragma once

#include <QString>

namespace shell {

// The file-name part as it stands, or its first 13 characters and "..." when it is longer
// than 15.
inline QString podpisDokumentu(const QString &nazwa)
{
    return nazwa.size() > 15 ? nazwa.left(13) + QStringLiteral("...") : nazwa;
}

}  // namespace shell
