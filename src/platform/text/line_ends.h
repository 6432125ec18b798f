// The one place that decides where lines end, for bytes and for QString alike: CR LF, LF or CR
// end a line, and a final line end adds no empty line ("a\r\n" holds one line).
#pragma once

#include <QtGlobal>

namespace platform {

// Calls line(start, length) for each line of text, in order; text is anything with size() and
// operator[] giving a char-like value (QByteArray, QByteArrayView, QString, QStringView).
template <class Text, class Line>
void forEachLine(const Text &text, Line &&line)
{
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        line(start, i - start);
        if (c == '\r' && i + 1 < size && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        line(start, size - start);
}

}  // namespace platform
