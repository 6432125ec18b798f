// The batch templates "Comp\<type>.bat" and "Comp\<type>F.bat": shell scripts whose placeholders
// ("%s", "%xs", "%p", "%xp", "%d", "%e", "%h") become references to environment variables,
// quoted for their place, so that no file name can change what the script does.
#pragma once

#include <QString>
#include <QStringList>

namespace tools {

// A line with its placeholders replaced in one pass: outside quotes by "${VORNIK_S}", inside
// double quotes by ${VORNIK_S}, inside single quotes by '"${VORNIK_S}"'; "%h" (a drive) by
// nothing.
QString zastapZnaczniki(const QString &linia);

// A template line as the report page shows it: each placeholder replaced by its value from
// zmienne (as zmienneSzablonu gives them), as it stands, without quotes.
QString pokazZnaczniki(const QString &linia, const QStringList &zmienne);

// "VORNIK_S=<path>" and the others, for the script's environment.
QStringList zmienneSzablonu(const QString &sciezka);

}  // namespace tools
