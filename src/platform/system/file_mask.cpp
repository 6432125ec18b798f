/*
 * Tries the mask as a wildcard over the whole name, then gives a mask with a plain three-character
 * extension a second try with '*' appended.
 */
#include "platform/system/file_mask.h"

#include <QRegularExpression>

namespace platform {

namespace {

bool matchesWildcard(const QString &name, const QString &mask)
{
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(mask),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(name).hasMatch();
}

}  // namespace

bool matchesFileMask(const QString &name, const QString &mask)
{
    // As a wildcard "*.*" demands a dot; the literal test lets "README" through too.
    if (mask == QLatin1String("*.*") || matchesWildcard(name, mask))
        return true;
    const qsizetype dot = mask.lastIndexOf(QLatin1Char('.'));
    // "*.htm" has its dot at 1 and 5 characters, 5 - 1 - 1 = 3, so "*.htm*" is tried below;
    // "*.html" gives 4 and ends here.
    if (dot < 0 || mask.size() - dot - 1 != 3)
        return false;
    const QString extension = mask.mid(dot + 1);
    if (extension.contains(QLatin1Char('*')) || extension.contains(QLatin1Char('?')))
        return false;
    return matchesWildcard(name, mask + QLatin1Char('*'));
}

}  // namespace platform
