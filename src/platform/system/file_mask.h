// File masks such as "*.htm", matched without regard to case. "*.*" and an empty mask match
// every name; a mask ending in a three-letter extension also takes the longer extensions that
// begin with it ("*.htm" takes "a.html"), as the short names of Windows did.
#pragma once

#include <QRegularExpression>
#include <QString>

namespace platform {

QRegularExpression maskPattern(const QString &mask);
bool maskMatches(const QString &mask, const QString &name);

}  // namespace platform
