// The unit names a "uses" clause may name without any source.
#pragma once

#include <QByteArray>

namespace platform::pascal {

// `key` in lower case: "windows", "sysutils" ...
bool isStandardUnit(const QByteArray &key);

}  // namespace platform::pascal
