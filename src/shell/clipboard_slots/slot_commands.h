// The slot commands by Tag: 8001 to 8010 copy the selection into slot 1 to 10, 8011 to 8020 cut
// it there, 8021 to 8030 paste the slot.
#pragma once

class TSynEdit;

namespace shell {

class Schowki;

constexpr int PolecenieKopiuj = 8000;
constexpr int PolecenieWytnij = 8010;
constexpr int PolecenieWklej = 8020;

enum class WynikPolecenia {
    Brak,        // not a slot command
    Wklejony,    // a slot was pasted
    Zmieniony,   // a slot was filled: its buttons need refreshing
};

// Runs command tag on the editor; with no editor a slot command does nothing.
WynikPolecenia wykonajPolecenieSchowka(Schowki &schowki, TSynEdit *edytor, int tag);

}  // namespace shell
