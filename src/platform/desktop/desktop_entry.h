// Desktop entry files: the Exec line's quoting and the escapes of string values, as the
// freedesktop.org desktop-entry format gives them.
#pragma once

#include <QString>
#include <QStringList>

namespace platform::desktop {

// One argument of an Exec line: quoted when it holds a reserved character (blanks, quotes,
// "\", "$", "`" and the shell's other specials), with "\", """, "$" and "`" escaped inside
// the quotes and "%" doubled.
QString execArgument(const QString &argument);
// The program and its arguments as an Exec value, before the string escapes.
QString execCommand(const QString &program, const QStringList &arguments = {});
// A string value as a desktop file holds it: "\" doubled, line ends and tabs escaped.
QString escapeValue(const QString &value);
// The line "key=value" of a string value, UTF-8.
QByteArray entryLine(const QString &key, const QString &value);

}  // namespace platform::desktop
