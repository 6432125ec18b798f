// The loading steps a file's bytes go through before they reach the editor: a page template's
// head, the hard wrap, the width, type and code-page detection and the conversion on load.
#pragma once

#include "shell/file_types/format_detection.h"

#include <QByteArray>
#include <QString>

namespace shell {

struct UstawieniaWczytania {
    bool KonfZawijacW = false;
    int KonfPMargSize = 80;
    int Konf_CzytajKonwertuj = -1;  // -1 none, else the code page to convert to
    int Konf_Kodowanie = 2;  // code page of texts without Polish letters
    bool Konf_RozpoznajKod = true;
};

struct WczytanyTekst {
    QByteArray tekst;  // what goes into the editor
    bool szablon = false;  // a ".thtm" page template
    int typSzablonu = 0;  // its second line
    int MaxLeftChar = 1174;
    WynikRozpoznania rozpoznanie;  // the detection (not run for templates)
    int Kodowanie = 0;  // the document's code page afterwards
    int OryginalneKodowanie = 0;
    bool ostrzezKilka = false;  // tell that mixed code pages are not converted
    bool konwertowany = false;
};

// True when ".thtm" occurs in the lower-cased path.
bool JestSzablonem(const QString &sciezka);

// kodowanie is the document's code page before loading (kept when detection is off).
WczytanyTekst PrzygotujTekst(QByteArray bajty, const QString &sciezka, int kodowanie, const UstawieniaWczytania &u);

}  // namespace shell
