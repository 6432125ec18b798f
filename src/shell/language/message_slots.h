// The message table's slots by name: SlotBezNazwy is slot 0. Names, numbers and Polish default
// texts are one table, message_slots.def.
#pragma once

namespace shell {

enum SlotKomunikatu : int {
#define VORNIK_SLOT(nazwa, numer, tekst) Slot##nazwa = numer,
#include "shell/language/message_slots.def"
#undef VORNIK_SLOT
};

}  // namespace shell
