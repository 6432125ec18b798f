// Command 3012, "Kreator dokumentu HTML": the skeleton wizard, then the META and the BODY
// dialogs, one after the other; started by the project commands, the new page is saved as the
// project's index.html. A step closed without OK ends it.
#pragma once

namespace authoring {

class KontekstOkien;

// zNadawca: from a menu item (the page stays where it is), not from the project commands.
// Nothing while the wizard's window does not exist.
void kreatorDokumentu(KontekstOkien &kontekst, bool zNadawca);

}  // namespace authoring
