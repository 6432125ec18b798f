// Creating and showing the windows of the command Tags, in the three ways the table names.
#pragma once

#include <QString>

class QWidget;

namespace authoring {

class KontekstOkien;
struct PolecenieOkna;

enum class WynikOkna {
    Brak,  // no window is registered for the Tag
    Pokazane,
    Odrzucone,  // a modal dialog shown and closed without its OK
    Blad,  // it failed to open (reported)
};

// Modal: created, shown modally, freed. The window of row.oknoTagu, made for row.tag.
WynikOkna pokazModalne(KontekstOkien &kontekst, const PolecenieOkna &row);
// Kept modal: the kept instance, made on first use, shown modally.
WynikOkna pokazStale(KontekstOkien &kontekst, const PolecenieOkna &row);
// Single modeless: the open one shown again, or a new one that frees itself when closed.
// nowe: set when it was created now.
WynikOkna pokazNiemodalne(KontekstOkien &kontekst, const PolecenieOkna &row, QWidget **okno, bool *nowe);
// The picture browser: one left open is used, else a new one; modal, freed afterwards.
WynikOkna pokazPrzegladarke(KontekstOkien &kontekst, const PolecenieOkna &row);

// The reduced forms of the link (30151) and picture (30221) dialogs, applied to a new window.
void ograniczOkno(QWidget &okno, int tag);

}  // namespace authoring
