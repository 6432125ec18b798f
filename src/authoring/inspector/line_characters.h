// Bounds-checked looks at a line of 8-bit text by 1-based column, as the caret counts.
#pragma once

#include "authoring/insertion/tag_case.h"

#include <QByteArray>

namespace authoring {

// The character at column i (from 1), or 0 outside the line.
inline char znakW(const QByteArray &linia, int i) { return i >= 1 && i <= linia.size() ? linia.at(i - 1) : '\0'; }

// Blank or control character (codes 1 to 32; 0 stands for "outside the line" and is not one).
inline bool bialyZnak(char c) { return c != '\0' && static_cast<unsigned char>(c) <= 32; }

inline bool cudzyslow(char c) { return c == '"' || c == '\''; }

// Inserts text before column i (1 to size + 1; clamped).
inline void wstawW(QByteArray &linia, int i, const QByteArray &tekst)
{
    linia.insert(qBound(0, i - 1, int(linia.size())), tekst);
}

// Removes n characters from column i on (clamped to the line).
inline void usunW(QByteArray &linia, int i, int n)
{
    const int od = qBound(0, i - 1, int(linia.size()));
    linia.remove(od, qBound(0, n, int(linia.size()) - od));
}

// Every ASCII letter of a word in the tag case (a name or keyword, not markup).
inline QByteArray wielkoscSlowa(QByteArray slowo, WielkoscLiter wielkosc)
{
    for (char &c : slowo)
        c = zmienLitere(c, wielkosc);
    return slowo;
}

}  // namespace authoring
