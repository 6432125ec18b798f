// UTF-8 text to and from the ten code pages: what the target cannot hold is counted first.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace shell::codepages {

// The characters of UTF-8 text that code page kodowanie cannot hold, and the line (from 1) of
// the first of them (0 when there is none). Code pages 0 and 2 hold every character of
// Windows-1250 (code page 0 as plain letters); the others ASCII and their 18 Polish letters.
struct ZnakiPozaKodowaniem {
    int ile = 0;
    int pierwszaLinia = 0;
};
ZnakiPozaKodowaniem PozaKodowaniem(QByteArrayView utf8, int kodowanie);

// UTF-8 text in code page kodowanie; each character it cannot hold becomes '?'. A byte-order
// mark at the start is dropped.
QByteArray ZUtf8(QByteArrayView utf8, int kodowanie);
// Text of code page kodowanie as UTF-8.
QByteArray DoUtf8(QByteArrayView tekst, int kodowanie);

}  // namespace shell::codepages
