// The font dialog's markup: a font element's start and end parts, or a base-font tag.
#pragma once

#include <QString>
#include <array>

namespace authoring {

struct OpisCzcionki {
    bool bazowa = false;  // basefont instead of font
    QString face;
    QString color;  // "#RRGGBB", or empty without a chosen colour
    QString size;
    QString style;
    QString klasa;
    QString id;
    std::array<bool, 6> wewnatrz{};  // b, u, i, strike, sup, sub
};

struct CzesciCzcionki {
    QString otwarcie;  // the start tag and the boxes' start tags, or the whole base font
    QString zamkniecie;  // the boxes' end tags and "</font>"; empty for a base font
};

CzesciCzcionki czesciCzcionki(const OpisCzcionki &opis, const QString &sufiks);

}  // namespace authoring
