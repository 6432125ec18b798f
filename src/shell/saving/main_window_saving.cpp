// The main window's saving commands: each hands over to the saving units.
#include "shell/main_window/tmglowny.h"

#include "platform/services/errors.h"
#include "shell/documents/tedytor.h"
#include "shell/saving/preview_copy.h"

namespace {

// Operation codes.
enum : int {
    KodUsunTemp = 10027,
    KodZapiszTemp = 10028,
};

// The text of this message marks an unnamed document: zapiszTemp compares the start of NazwaPliku
// with it.
constexpr int SlotBezNazwy = 0;

}  // namespace

bool TMGlowny::ZapiszTemp(TEdytor *dokument, int lastLine, bool dropSlash)
{
    // Tested before the operation code is set, so a call without a document returns without
    // touching KodOperacji.
    if (!dokument)
        return false;
    platform::OperationCode code(KodOperacji, KodZapiszTemp);
    return shell::zapiszTemp(*dokument, Komunikat(SlotBezNazwy), Konf_ZapiszKonwertuj, lastLine, dropSlash);
}

void TMGlowny::UsunTemp(TEdytor *dokument)
{
    if (!dokument)
        return;
    // Lives until the method returns, so it covers the removal.
    platform::OperationCode code(KodOperacji, KodUsunTemp);
    shell::usunKopiePodgladu(*dokument);
}
