// The converter window's folder walk: the files of a folder and its subfolders that match a
// mask, converted between code pages byte for byte (line ends kept), each written all or
// nothing and only when its bytes change.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace tools {

enum class WynikPliku {
    Zmieniony,  // converted and written
    BezZmian,  // nothing to convert: not rewritten
    Binarny,  // holds a NUL byte: left alone
    Utf8,  // UTF-8 text: left alone (its bytes would read as letters of a code page)
    Blad,  // could not be read or written: the old file is whole
};

// Converts one file from zrodlo (0 to 9, or -1: detected in the file) to cel.
WynikPliku konwertujPlik(const QString &sciezka, int zrodlo, int cel, QString *opis = nullptr);

struct WynikKatalogu {
    int licznik = 0;  // files handled, converted or not
    int utf8 = 0;  // UTF-8 files left alone
    QStringList bledy;  // files that could not be read or written, with the reason
};

struct KonwersjaKatalogu {
    int zrodlo = -1;
    int cel = 1;
    std::function<bool()> dzialaj;  // false: enter no further folder
    std::function<void(const QString &plik)> naPlik;  // before each file (the caption, events)
};

// Walks katalog (its files matching maska, then its subfolders whose names hold no ".",
// depth first; symbolic links to folders are not entered). A file is handled when its name
// holds ".".
void SzukajPRG(const QString &katalog, const QString &maska, const KonwersjaKatalogu &k, WynikKatalogu &wynik);

}  // namespace tools
