// What the slot tests compare: a file's bytes, and the bytes 128 to 255.
#pragma once

#include <QByteArray>
#include <QFile>

namespace vtest {

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline QByteArray highBytes()
{
    QByteArray bytes;
    for (int b = 128; b < 256; ++b)
        bytes += char(b);
    return bytes;
}

}  // namespace vtest
