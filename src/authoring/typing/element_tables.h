// The elements the "</" completion treats apart: empty ones, never closed, and optional ones,
// closed only while their switch (or XHTML mode) is on. Names are compared lower-cased.
#pragma once

#include "authoring/typing/typing_settings.h"

#include <QByteArrayView>
#include <array>

namespace authoring {

// HTML's void elements after the old list: embed, source, track and wbr have no end tag either.
inline constexpr std::array<const char *, 23> ZnacznikiPuste = {
    "br",     "meta",     "?",   "hr",       "link",   "img",     "input", "area",
    "base",   "basefont", "col", "colgroup", "frame",  "isindex", "param", "bgsound",
    "keygen", "spacer",   "!--", "embed",    "source", "track",   "wbr",
};

// Element n (from 1) goes with the setting "Konf_POM_" + n.
inline constexpr std::array<const char *, kIloscOpcjonalnych> ZnacznikiOpcjonalne = {
    "html", "head", "body", "dd", "li", "dt", "option", "tbody", "td", "tfoot", "th", "thead", "tr", "p",
};

bool elementPusty(QByteArrayView nazwa);
// The element's number in ZnacznikiOpcjonalne (from 1); 0 when it is not there.
int elementOpcjonalny(QByteArrayView nazwa);
// The completion passes over this element: it is empty, or optional and not closed. A name
// that does not begin with a letter is no element at all ("<!DOCTYPE", "<!--", "<?php", "<%").
bool elementPomijany(QByteArrayView nazwa, const UstawieniaPisania &u);

}  // namespace authoring
