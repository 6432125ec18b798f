// Finding a program to start: in a configured folder, or along PATH when none is set.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The executable `name` in `folder` (a trailing "/" or "\" is allowed); with an empty folder,
// along PATH and then in `alsoIn`. A name holding "/" is taken as it stands. Empty when no
// executable file is found.
QString findProgram(QString folder, const QString &name, const QStringList &alsoIn = {});

}  // namespace platform
