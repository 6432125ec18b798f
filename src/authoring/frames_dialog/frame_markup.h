// The frames dialog's markup: a frameset opening with its closing tag, a frame or an inline
// frame, and the four ready layouts with their "noframes" block.
#pragma once

#include <QString>
#include <QStringList>

namespace authoring {

// " style=... class=... id=..." for the values that are not empty.
QString parametryStylu(const QString &styl, const QString &klasa, const QString &id);

// The sizes of n equal frames: "33%,33%, *" for 3, " *" for 1. Empty when n is below 1.
QString rozmiaryRamek(int n);

// "<frameset cols=\"50%, *\" E></frameset>" from the typed count; false (and nothing) when
// the count is no number or below 1.
bool kodZestawu(const QString &liczba, bool wiersze, const QString &parametry, QString &kod);

struct OpisRamki {
    QString src, name, marginwidth, marginheight, style, klasa, id, scrolling;
    bool obramowanie = true;  // frameborder="1"
    bool staly = false;  // noresize
};

// "<frame ...>" or "<iframe ...>" (element), closed with sufiks (" /" in XHTML mode).
QString kodRamki(const QString &element, const OpisRamki &opis, const QString &sufiks);

// Layout 1 to 4, one line a tag, before the tag case; empty for another number.
QStringList ukladRamek(int numer, const QString &parametry, const QString &sufiks);

// The "noframes" block's two message lines, each ended with a line break element.
QStringList wierszeBezRamek(const QString &pierwszy, const QString &drugi, const QString &sufiks);

}  // namespace authoring
