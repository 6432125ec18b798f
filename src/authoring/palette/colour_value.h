// Colours in the program's integer form: blue x 65536 + green x 256 + red.
#pragma once

#include <QColor>
#include <QString>

namespace authoring {

int wartoscKoloru(int czerwony, int zielony, int niebieski);
int wartoscKoloru(const QColor &kolor);
QColor kolorWartosci(int wartosc);
// "#RRGGBB", upper-case.
QString PobierzKolor(int wartosc);
// The preview writes its text in white on colours below #A1A0B0 in the integer form.
bool napisBialy(int wartosc);

}  // namespace authoring
