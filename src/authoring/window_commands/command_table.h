// The window and tool commands by Tag: the window each opens, whether it needs an open
// document and how the window is shown.
#pragma once

#include <span>

namespace authoring {

enum class Pokaz {
    Modalne,  // created, shown modally, freed when it closes
    ModalneStale,  // created on first use and kept, shown modally each time
    Niemodalne,  // single modeless: shows the open one or creates it; frees itself on close
    Przegladarka,  // the picture browser: one left open is used, then freed
    Kreator,  // the skeleton wizard, then the META and BODY dialogs
    WMiejscu,  // no window: the command does its job in place
};

struct PolecenieOkna {
    int tag;
    bool dokument;  // does nothing without a current document
    Pokaz pokaz;
    const char *klasa;  // the window class ("" for in-place commands)
    int oknoTagu;  // the Tag whose factory makes the window (itself but for reduced forms)
};

// The row of a Tag, or nullptr for a number no command uses.
const PolecenieOkna *polecenieOkna(int tag);
std::span<const PolecenieOkna> tabelaPolecenOkien();

}  // namespace authoring
