/*
 * Formats a failure as one line, encodes it as CP1250 and appends it to the log, opening and
 * closing the file for each call.
 */
#include "shell/main_window/error_log.h"

#include "platform/services/clock.h"
#include "platform/system/program_folder.h"
#include "platform/text/cp1250.h"

#include <QFile>
#include <QLocale>

namespace shell {

QString errorLogRelativePath() { return QStringLiteral("Data\\Error\\Vornik.log"); }

QString errorLogLine(const QDateTime &when, const QString &message, int operationCode)
{
    const QLocale locale = QLocale::system();
    // The date follows the system locale's short format, while the time is always 24-hour with
    // seconds.
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
           + when.time().toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(':') + message
           + QStringLiteral("  UP_Ko_TKW: ") + QString::number(operationCode);
}

bool appendErrorLog(const QString &message, int operationCode)
{
    // writePath makes "Data\Error\" on the way when it is missing.
    QFile file(platform::writePath(errorLogRelativePath()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    QString line = errorLogLine(platform::clock().now(), message, operationCode);
    // Keeps a message of several lines on one log line: "a\r\nb" becomes "a b".
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
    // The file is opened without the Text flag, so CR LF is written out here.
    const QByteArray bytes = platform::cp1250::encode(line) + "\r\n";
    return file.write(bytes) == bytes.size();
}

}  // namespace shell
