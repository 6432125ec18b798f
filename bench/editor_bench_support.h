// What the editor benchmarks share: an HTML page of a given size and the process's memory.
#pragma once

#include "platform/text/cp1250.h"

#include <QByteArray>
#include <QFile>

namespace bench {

// A field of /proc/self/status in kB ("VmRSS:", "VmHWM:").
inline long statusKb(const char *field)
{
    QFile file("/proc/self/status");
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    return 0;
}

// size bytes of a Windows-1250 HTML table with Polish letters, CR LF line ends.
inline QByteArray htmlText(qsizetype size)
{
    const QByteArray row = platform::cp1250::encode(QString::fromUtf8(
        "  <tr><td class=\"nazwa\">Zażółć gęślą jaźń</td><td>ŁÓDŹ &amp; Kraków</td>"
        "<td><a href=\"strona.html#kotwica\">odnośnik</a></td></tr>\r\n"));
    QByteArray text = "<html>\r\n<head><title>Test</title></head>\r\n<body>\r\n<table>\r\n";
    text.reserve(size + row.size());
    while (text.size() < size)
        text += row;
    text.truncate(size);
    return text;
}

}  // namespace bench
