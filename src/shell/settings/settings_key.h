// The registry key below the chosen root that holds every setting of the program.
#pragma once

#include <QString>

namespace shell {

inline QString settingsKey() { return QStringLiteral("Software\\Taskel\\Vornik5.0\\"); }

}  // namespace shell
