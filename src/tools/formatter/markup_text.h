// Small in-place tests on markup text that the document passes share.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace tools {

// Does text hold `what` at position, compared without regard to ASCII case?
inline bool zaczynaSieOd(const QByteArray &text, qsizetype position, QByteArrayView what)
{
    if (position < 0 || position + what.size() > text.size())
        return false;
    return QByteArrayView(text.constData() + position, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

}  // namespace tools
