/*
 * Turns a slot Tag into an operation and a slot number, then moves bytes between the editor's
 * selection and the slot store. Text is converted on its way into a slot and again on its way out.
 * When pasting, the selection is merged in only after that conversion, so both sides are in one
 * encoding.
 */
#include "authoring/insertion/clipboard_slot_commands.h"

#include "authoring/insertion/design_page.h"
#include "authoring/insertion/insertion_target.h"
#include "authoring/insertion/text_insertion.h"
#include "platform/editor/synedit.h"
#include "shell/clipboard_slots/slot_form.h"
#include "shell/documents/tedytor.h"

namespace authoring {

QByteArray SchowkiWPamieci::tekst(int slot) const
{
    // Slots count from 1 and the array from 0; a number outside the range reads as empty text.
    return slot >= 1 && slot <= int(m_sloty.size()) ? m_sloty[slot - 1] : QByteArray();
}

void SchowkiWPamieci::ustaw(int slot, const QByteArray &text)
{
    if (slot >= 1 && slot <= int(m_sloty.size()))
        m_sloty[slot - 1] = text;
}

QByteArray wklejenieSchowka(const QByteArray &slot, const QByteArray &zaznaczenie)
{
    static const QByteArray znacznik = "%PASTE%";
    // toUpper keeps the length, so a position found in the upper-case copy also holds in the
    // original.
    const int gdzie = int(slot.toUpper().indexOf(znacznik));
    if (gdzie < 0)
        return slot;
    QByteArray wynik = slot;
    return wynik.replace(gdzie, znacznik.size(), zaznaczenie);
}

bool polecenieSchowka(int tag, TEdytor &dokument, Schowki &schowki, StronaProjektu *projekt)
{
    if (tag < PierwszySlot || tag > OstatniSlot || !dokument.Edytor)
        return false;
    TSynEdit &edytor = *dokument.Edytor;
    // Tag 8015 with a first Tag of 8001 leaves 14: group 1, cut, and slot 5.
    const int grupa = (tag - PierwszySlot) / 10;  // 0 copy, 1 cut, 2 paste
    const int slot = (tag - PierwszySlot) % 10 + 1;
    if (grupa < 2) {
        // The slot is filled before anything is deleted; where the document may not change, a cut
        // still copies.
        schowki.ustaw(slot, shell::tekstDoSchowka(edytor, edytor.selText()));
        // Cutting changes the document: only where insertion may change it.
        if (grupa == 1 && edytorDoWstawiania(&dokument) && edytor.selAvail())
            edytor.setSelText(QByteArray());
        return true;
    }
    if (projekt && projekt->widoczna()) {
        // The design page takes Windows-1250 text.
        wstawTresc(&dokument,
                   wklejenieSchowka(shell::schowekWindows1250(schowki.tekst(slot)), projekt->zaznaczonyHTML()),
                   projekt);
        return true;
    }
    // The slot and the selection meet in the document's bytes.
    wstawBajty(&dokument, wklejenieSchowka(shell::tekstZeSchowka(edytor, schowki.tekst(slot)), edytor.selText()));
    return true;
}

}  // namespace authoring
