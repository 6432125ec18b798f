// The bulleted and numbered list commands: the selected lines become list items between the
// list's tags, or the empty list tags go in at the caret.
#pragma once

#include "authoring/insertion/tag_case.h"

struct TEdytor;

namespace authoring {

class StronaProjektu;

struct Lista {
    bool numerowana = false;  // <ol> instead of <ul>
    bool zamykajElementy = false;  // "</li>" after each item (auto-close of list items, XHTML)
    WielkoscLiter wielkosc = WielkoscLiter::Bez;
};

// One undo step; nothing in a read-only document. False when nothing went in.
bool wstawListe(TEdytor *dokument, const Lista &lista, StronaProjektu *projekt = nullptr);

}  // namespace authoring
