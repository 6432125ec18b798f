// The elements the "</" completion treats apart: empty ones, never closed, and optional ones,
// closed only while their switch (or XHTML mode) is on. Names are compared lower-cased.
#pragma once

#include "authoring/typing/typing_settings.h"

#include <QByteArrayView>
#include <array>

namespace authoring {

inline constexpr std::array<const char *, 19> ZnacznikiPuste = {
    "br",  "meta",     "?",     "hr",      "link",  "img",     "input",  "area",   "base", "basefont",
    "col", "colgroup", "frame", "isindex", "param", "bgsound", "keygen", "spacer", "!--",
};

// Element n (from 1) goes with the setting "Konf_POM_" + n.
inline constexpr std::array<const char *, kIloscOpcjonalnych> ZnacznikiOpcjonalne = {
    "html", "head", "body", "dd", "li", "dt", "option", "tbody", "td", "tfoot", "th", "thead", "tr", "p",
};

bool elementPusty(QByteArrayView nazwa);
// The element's number in ZnacznikiOpcjonalne (from 1); 0 when it is not there.
int elementOpcjonalny(QByteArrayView nazwa);
// The completion passes over this element: it is empty, or optional and not closed.
bool elementPomijany(QByteArrayView nazwa, const UstawieniaPisania &u);

}  // namespace authoring
