// The preview's screen-width choice: the page's body wrapped in a table of the chosen width.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tools {

// The items of the resolution list, "--------------" (no wrap) first.
QStringList pozycjeRozdzielczosci();

// The width an item stands for ("800x600" gives "800"); empty for an item beginning with "-".
QString szerokoscRozdzielczosci(const QString &pozycja);

// The text with its body wrapped in a table `szerokosc` pixels wide: the marker comment and the
// table's start directly behind the first "<body ...>", its end directly before the first
// "</body>" behind that. A text without "<body" (any case) is returned unchanged.
QByteArray zawinDoSzerokosci(const QByteArray &tekst, const QString &szerokosc);

}  // namespace tools
