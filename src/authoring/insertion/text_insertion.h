// Putting generated text into a document: as it stands at the caret, or wrapped around the
// selection with the caret placed afterwards. Each insertion is one undo step; a read-only
// document gets nothing.
#pragma once

#include "authoring/insertion/tag_case.h"

#include <QByteArray>

struct TEdytor;

namespace authoring {

class StronaProjektu;

// The text in the tag case, or "" when the document takes no insertion.
QByteArray kodZnacznik(const TEdytor *dokument, const QByteArray &text, WielkoscLiter wielkosc);

// Replaces the selection, or inserts at the caret; into the design page while it shows. The
// text is Windows-1250: its Polish letters go in as the document's code page writes them.
// False when nothing went in.
bool wstawTresc(TEdytor *dokument, const QByteArray &text, StronaProjektu *projekt = nullptr);
// The same with text already in the document's bytes (UTF-8 in a UTF-8 document).
bool wstawBajty(TEdytor *dokument, const QByteArray &bajty, StronaProjektu *projekt = nullptr);

struct Polecenie {
    QByteArray otwarcie;  // open text
    QByteArray zamkniecie;  // close text
    int kolumna = 0;  // caret column offset from the caret before
    int cofnij = 0;  // characters back from the end of the insertion; 0: use the offsets
    int linia = 0;  // caret line offset from the caret before
    bool bajtyDokumentu = false;  // open and close are the document's bytes, not Windows-1250
};

// Open and close (in the tag case) around the selection or at the caret. A column block has
// each of its lines wrapped, or is refused when either text spans lines. False when nothing
// went in.
bool wstawPolecenie(TEdytor *dokument, const Polecenie &polecenie, WielkoscLiter wielkosc,
                    StronaProjektu *projekt = nullptr);

}  // namespace authoring
