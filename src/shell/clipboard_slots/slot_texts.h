// What the slot commands see of the ten private clipboards: a text per slot, 1 to 10.
#pragma once

#include <QByteArray>

namespace shell {

// The slot commands' Tags: 8001 to 8010 copy into slot 1 to 10, 8011 to 8020 cut, 8021 to 8030 paste.
inline constexpr int PierwszySlot = 8001;
inline constexpr int OstatniSlot = 8030;

class TekstySchowkow {
public:
    virtual ~TekstySchowkow() = default;
    virtual QByteArray tekst(int slot) const = 0;  // slot 1 to 10
    // Stores the text and refreshes the slot display.
    virtual void ustaw(int slot, const QByteArray &text) = 0;
};

}  // namespace shell
