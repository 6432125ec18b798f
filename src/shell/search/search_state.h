// What the find and replace commands remember between runs: kept by the main window for the
// whole run, shared by every document, never stored.
#pragma once

#include <QString>

namespace shell {

struct StanSzukania {
    bool SzukajWstecz = false;
    bool SzukajWielkoscLiter = false;
    bool SzukajOdKursora = false;
    bool SzukajWZaznaczeniu = false;
    bool SzukajCaleWyrazy = false;
    QString TekstSzukany;
    QString HistoriaSzukania;  // up to 10 entries joined by CR LF, newest first
    QString TekstZamiany;
    QString HistoriaZamiany;
    bool SzukajDalej = false;  // the next search goes on from the caret; false: the whole text
};

}  // namespace shell
