// How a document's text is turned into the bytes of its file or of its preview copy: the
// code page it is converted to and the line ends it gets.
#pragma once

#include "shell/documents/tedytor.h"

#include <QByteArray>
#include <QByteArrayView>

namespace shell {

// What the conversion looks at in a document.
struct StanKodowania {
    int Kodowanie = 0;  // code page of the text in the editor
    int OryginalneKodowanie = TEdytor::NigdyNieWczytany;  // code page of the file as loaded
    bool KilkaKodowan = false;  // letters of several code pages found at load
    bool UTF8 = false;  // valid UTF-8: written as it stands
};

enum class CelZapisu { Plik, KopiaPodgladu };

// The code page the text goes to, or -1 when it is written as it stands.
// konfZapiszKonwertuj: -1 none, 0 back to the code page it was loaded in, n > 0 code page n - 1.
// A document never loaded is saved unconverted; a text of several code pages goes back to
// its original one neither in a file nor in a preview copy, nor (in a preview copy) to code
// page n - 1. An original code page of 0 counts as the document's own.
int kodowanieZapisu(const StanKodowania &stan, int konfZapiszKonwertuj, CelZapisu cel);

struct FormaZapisu {
    int zrodlo = 0;  // the text's code page
    int cel = -1;  // kodowanieZapisu, -1 none
    bool zUtf8 = false;  // the text is UTF-8: cel is reached from it
    QByteArray koniecLinii = "\r\n";
    bool bezUkosnika = false;  // every " />" becomes ">"
    int ostatniaLinia = -1;  // lines 0 to this one; -1 all
};

// The conversion of a document's text: a code page's text as kodowanieZapisu says; a UTF-8
// text stays as it is, but for a file when the setting names code page n - 1 (n > 0).
FormaZapisu formaZapisu(const StanKodowania &stan, int konfZapiszKonwertuj, CelZapisu cel);

// The editor's text (any line ends) as the file's bytes: each line converted and followed by
// the line end, the last one included. A converted text's declared charset names its new code
// page.
QByteArray tekstZapisu(QByteArrayView tekst, const FormaZapisu &forma);

}  // namespace shell
