// The user's programs of the "Dodatk&i" menu: its items, the path each Tag starts, and the
// start itself.
#pragma once

#include <QString>
#include <span>

namespace shell {
struct Ustawienia;
}

namespace tools {

struct PozycjaDodatkow {
    const char *nazwa;
    const char *podpis;  // empty for the two user programs, whose captions the settings give
    int tag;  // 0: a separator
};

// The menu's items in their order, separators included.
std::span<const PozycjaDodatkow> pozycjeDodatkow();

// The program of a Tag: 5 "Konf_PRGP_4", or "Konf_PRGP_5" when that is empty; 6 to 18
// "Konf_PRGP_n"; -1 and -2 the user's own two. Empty for any other Tag.
QString sciezkaProgramu(const shell::Ustawienia &u, int tag);

// An executable (a path, or a name found along PATH) starts detached; any other file or
// address opens with the desktop's handler; an empty path does nothing. False when nothing
// was started.
bool uruchomProgramUzytkownika(const QString &sciezka);

}  // namespace tools
