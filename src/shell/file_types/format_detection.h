// What a loaded file is: its type from its name or, failing that, its content; its code page
// from the start and the end of its text; and whether it is UTF-8.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace shell {

// The type by the extensions found anywhere in the lower-cased file name (folders are not
// looked at); the last extension of the table that occurs wins. 0 when none occurs.
int TypZNazwy(const QString &sciezka);

// The type by the text: 1 when it holds "<html>" or "<br>" in any case, else 6 when it holds
// "<?", else 0.
int TypZTresci(QByteArrayView tekst);

// Valid UTF-8 holding at least one character beyond ASCII.
bool JestUtf8(QByteArrayView tekst);

struct WynikRozpoznania {
    int TypPliku = 0;
    int Kodowanie = 0;  // 0 to 9
    bool KilkaKodowan = false;  // letters of several code pages found
    bool UTF8 = false;  // kept as it is: code page 0, nothing converted
};

// The whole detection of a file loaded as sciezka with this text; kodowanieNowych stands in for
// a text without Polish letters.
WynikRozpoznania RozpoznajFormat(const QString &sciezka, QByteArrayView tekst, int kodowanieNowych);

}  // namespace shell
