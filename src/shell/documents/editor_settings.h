// The settings every document's editor takes, under their settings names. Colours are kept as
// the settings store holds them: 0x00BBGGRR.
#pragma once

#include <QColor>
#include <QString>

namespace shell {

struct UstawieniaEdytora {
    int KonfOdsLinie = 1;          // extra line spacing, pixels
    QString KonfCzcionka = QStringLiteral("Courier new");
    int KonfCzcionkaS = 10;
    int KonfMargMKolor = 0x00FF8000;  // gutter
    int KonfMargCyfr = 4;
    int KonfMargMarg = 4;
    bool KonfMargVis = true;
    bool KonfMargNumer = true;
    bool KonfMargOdZera = false;   // leading zeros
    bool KonfMargZeraW = false;    // numbering from 0
    QString KonfMargCzci = QStringLiteral("Fixedsys");
    int KonfMargKolor = 0x00FFFFFF;
    int KonfMargSize = 10;
    int KonfMargKursor1 = 3;       // caret in insert mode: 0 block, 1 half block, 2 line below, 3 bar
    int KonfMargKursor2 = 0;       // caret in overwrite mode
    bool KonfPasHint = true;
    bool KonfPrzeciagnij = true;
    int KonfTab = 8;
    bool KonfPMargVis = false;     // right edge
    int KonfPMargSize = 80;
    int KonfPMargKolor = 0x00C0C0C0;
    int KonfKolor = 0x00FFFFFF;    // editor background
    int KonfSelTlo = 0x00FF0000;
    int KonfSelKolor = 0x0000FFFF;
};

// 0x00BBGGRR as a colour.
inline QColor kolorUstawien(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

}  // namespace shell
