/*
 * Copies the text in one pass from left to right; inserted values are not scanned again, so a "%s"
 * inside a value survives.
 */
#include "shell/language/message_format.h"

namespace shell {

QString PodstawKomunikat(const QString &text, const QStringList &values)
{
    QString out;
    out.reserve(text.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool placeholder = text[i] == QLatin1Char('%') && i + 1 < text.size()
                                 && (text[i + 1] == QLatin1Char('s') || text[i + 1] == QLatin1Char('d'));
        // Once the values run out, placeholders stay as written: "%s/%d" with the single value "3"
        // gives "3/%d".
        if (placeholder && next < values.size()) {
            out += values[next++];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace shell
