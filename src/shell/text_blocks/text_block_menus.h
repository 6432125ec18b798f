// The text toolbar "PasekNarzedzi_Tekst", the Edit menu's "Przetwórz" and "Wklej jako"
// submenus, the context menu's "Wklej jako" and the Options menu's "Tryb zaznaczenia": they are
// built by TextBlocksController::zbudujPoleceniaTekstu.
#pragma once

class QObject;

namespace shell {

// The number n of a text toolbar button "OPCJA" + n; 0 for anything else.
int numerPrzyciskuTekstu(const QObject *sender);

}  // namespace shell
