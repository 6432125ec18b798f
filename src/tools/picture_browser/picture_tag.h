// The img tag the picture browser inserts for the picture on show.
#pragma once

#include <QString>

namespace tools {

// "<img src alt width height border="0"" + the empty-element suffix + ">", each attribute a
// blank, its name, "=" and the value in double quotes; a '"' in the address (a file name may
// hold one) is written "&quot;".
QString znacznikPrzegladarki(const QString &adres, int szerokosc, int wysokosc, const QString &sufiks);

}  // namespace tools
