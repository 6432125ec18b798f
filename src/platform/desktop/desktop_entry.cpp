/*
 * Builds desktop entry lines in two layers: execCommand quotes each argument for the Exec syntax,
 * and entryLine then escapes the finished value as a string. The order matters because a backslash
 * passes through both: a "$" in an argument becomes "\$" inside the quotes and "\\$" in the file.
 */
#include "platform/desktop/desktop_entry.h"

namespace platform::desktop {

QString execArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument needs quotes too, or it would vanish between the joining spaces.
    bool quote = argument.isEmpty();
    for (QChar c : argument)
        quote = quote || reserved.contains(c);
    QString out;
    if (quote)
        out += u'"';
    for (QChar c : argument) {
        if (quote && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            out += u'\\';
        out += c;
        // Doubled whether quoted or not, since a single "%" starts a field code: "50%" becomes
        // "50%%".
        if (c == u'%')
            out += u'%';
    }
    if (quote)
        out += u'"';
    return out;
}

QString execCommand(const QString &program, const QStringList &arguments)
{
    QStringList parts{execArgument(program)};
    for (const QString &argument : arguments)
        parts << execArgument(argument);
    return parts.join(u' ');
}

QString escapeValue(const QString &value)
{
    QString out;
    for (QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QByteArray entryLine(const QString &key, const QString &value) { return (key + u'=' + escapeValue(value)).toUtf8(); }

}  // namespace platform::desktop
