// The body start tag of a page: read back, built from its fields, and put in place.
#pragma once

#include "authoring/page_sections/meta_section.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace authoring {

// The events of the body tag, as the list spells them.
const QStringList &zdarzeniaBODY();

struct PolaBODY {
    // 0 background, 1 bgcolor, 2 text, 3 link, 4 alink, 5 vlink; 11 + n the handler of event n.
    std::array<QString, 62> wartosci;
    bool znakWodny = false;  // bgproperties="fixed"
    // leftmargin, rightmargin, topmargin, bottommargin, marginwidth, marginheight.
    std::array<QString, 6> marginesy;
    QString reszta;  // attributes without a field, as written (" class=\"x\"" ...)
};

struct OdczytBODY {
    PolaBODY pola;
    bool znaleziono = false;
    ZakresTekstu pierwszy;  // the first body tag's span
};

// The body tags of tekst, read in order: the last one's values, the first one's span.
OdczytBODY odczytajBODY(const QByteArray &tekst, const std::function<QString(const QByteArray &)> &dekoduj);

// "<body ...>", tag case not yet applied.
QString znacznikBODY(const PolaBODY &pola);

// In place of the first body tag, else after the first "</head>" with CR LF around; od -1
// when neither is there (the tag goes to the caret).
ZamianaTekstu wstawienieBODY(const QByteArray &tekst, const OdczytBODY &odczyt, const QByteArray &znacznik);

}  // namespace authoring
