#include "platform/mysql/sql_identifier.h"

namespace platform {

QString quotedIdentifier(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('`'), QLatin1String("``"));
    return QLatin1Char('`') + quoted + QLatin1Char('`');
}

IdentifierFault identifierFault(const QString &name)
{
    if (name.isEmpty())
        return IdentifierFault::Empty;
    if (name.contains(QChar(0)))
        return IdentifierFault::Nul;
    // Characters, not UTF-16 units: a letter outside the first plane counts once.
    qsizetype characters = 0;
    for (const QChar c : name)
        if (!c.isLowSurrogate())
            ++characters;
    if (characters > kMaxIdentifierLength)
        return IdentifierFault::TooLong;
    return IdentifierFault::None;
}

}  // namespace platform
