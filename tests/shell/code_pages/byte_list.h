// Byte strings written as lists of byte values, for the code-page tests.
#pragma once

#include <QByteArray>
#include <initializer_list>

inline QByteArray bajty(std::initializer_list<int> wartosci)
{
    QByteArray b;
    for (const int w : wartosci)
        b.append(static_cast<char>(w));
    return b;
}
