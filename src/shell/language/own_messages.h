// The program's own messages beside the message table's slots: slots of their own from
// kPierwszyWlasny, named in own_message_slots.def, filled by name from a language file.
#pragma once

#include <QString>

namespace shell {

constexpr int kPierwszyWlasny = 1000;

enum SlotWlasny : int {
    SlotPrzedWlasnymi = kPierwszyWlasny - 1,
#define VORNIK_WLASNY(nazwa, tekst) Slot##nazwa,
#include "shell/language/own_message_slots.def"
#undef VORNIK_WLASNY
    SlotZaWlasnymi
};

constexpr int kIloscWlasnych = SlotZaWlasnymi - kPierwszyWlasny;

// The name of an own slot as language files give it ("RejestrNieZwykly"); empty for another slot.
QString nazwaWlasnego(int slot);
// The Polish default of an own slot, "#13#10" unconverted; empty for another slot.
QString domyslnyWlasny(int slot);

// The section of a language file that holds the own messages.
inline constexpr const char *kSekcjaWlasnych = "komunikaty";

}  // namespace shell
