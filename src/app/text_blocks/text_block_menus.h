// The text toolbar "PasekNarzedzi_Tekst", the Edit menu's "Przetwórz" and "Wklej jako"
// submenus, the context menu's "Wklej jako" and the Options menu's "Tryb zaznaczenia".
#pragma once

class QObject;
class TMGlowny;

namespace shell {

// Builds them into the window (after its Edit, Options and context menus) and wires them to
// its commands.
void zbudujPoleceniaTekstu(TMGlowny &okno);

// The number n of a text toolbar button "OPCJA" + n; 0 for anything else.
int numerPrzyciskuTekstu(const QObject *sender);

}  // namespace shell
