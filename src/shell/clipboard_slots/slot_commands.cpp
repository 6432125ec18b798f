/*
 * Maps a command number to a slot and an action, runs it on the editor and tells the caller what
 * kind of command it was.
 */
#include "shell/clipboard_slots/slot_commands.h"

#include "shell/clipboard_slots/clipboard_slots.h"

namespace shell {

WynikPolecenia wykonajPolecenieSchowka(Schowki &schowki, TSynEdit *edytor, int tag)
{
    // Tag 8013 gives (8013 - 8000 - 1) % 10 + 1 = 3, cut into slot 3. The value means something
    // only once the range test below has passed.
    const int k = (tag - PolecenieKopiuj - 1) % Schowki::Ilosc + 1;
    if (tag <= PolecenieKopiuj || tag > PolecenieWklej + Schowki::Ilosc)
        return WynikPolecenia::Brak;
    if (!edytor)
        return tag > PolecenieWklej ? WynikPolecenia::Wklejony : WynikPolecenia::Zmieniony;
    if (tag > PolecenieWklej) {
        schowki.wklej(k, *edytor);
        return WynikPolecenia::Wklejony;
    }
    if (tag > PolecenieWytnij)
        schowki.wytnij(k, *edytor);
    else
        schowki.kopiuj(k, *edytor);
    return WynikPolecenia::Zmieniony;
}

}  // namespace shell
