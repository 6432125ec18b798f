// Writing one inspector row back into the tag at the caret: adding, replacing or removing an
// attribute. The attribute is found by its whole name outside quoted values.
#pragma once

#include "authoring/insertion/tag_case.h"

#include <QByteArray>

namespace authoring {

struct ZapisAtrybutu {
    QByteArray nazwa;  // the row's attribute (any case)
    QByteArray wartosc;  // the row's text
    bool takNie = false;  // a yes/no row: "tak" or "true" (any case) means yes
    bool slowoKluczowe = false;  // a choice or yes/no keyword, which takes the tag case
    WielkoscLiter wielkosc = WielkoscLiter::Bez;  // the tag case
};

struct WynikZapisu {
    QByteArray linia;
    int kursor = 1;  // the caret column, kept inside the tag
    bool zmieniono = false;
};

// The tag runs from the nearest "<" at or before the column before the caret to its first ">"
// (or the line's end). A line with no such tag is left as it is.
WynikZapisu zapiszAtrybut(const QByteArray &linia, int caretX, const ZapisAtrybutu &zapis);

// The place of an attribute name in a tag's text (0-based), or -1: a whole name after the tag
// name, outside quoted values.
int miejsceAtrybutu(const QByteArray &tag, const QByteArray &nazwa);

}  // namespace authoring
