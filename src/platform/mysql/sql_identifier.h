// Names typed or listed by the user on their way into a statement: always one quoted
// identifier, and refused before anything is sent when the server could not take them.
#pragma once

#include <QString>

namespace platform {

// `name`, a backquote inside doubled.
QString quotedIdentifier(const QString &name);

enum class IdentifierFault { None, Empty, Nul, TooLong };

// The longest database or table name a server takes, in characters.
constexpr int kMaxIdentifierLength = 64;

// Why a name cannot be a database or table name; None when it can.
IdentifierFault identifierFault(const QString &name);

}  // namespace platform
