// The error log "Data\Error\Vornik.log": one line per failure that no handler caught.
#pragma once

#include <QDateTime>
#include <QString>

namespace shell {

// "<short date> <time>:<message>  UP_Ko_TKW: <operation code>"
QString errorLogLine(const QDateTime &when, const QString &message, int operationCode);
// Appends the line for now (the program's clock), creating the file and its folder when missing.
// False when the log cannot be written.
bool appendErrorLog(const QString &message, int operationCode);
QString errorLogRelativePath();

}  // namespace shell
