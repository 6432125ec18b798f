// The ten private clipboards shared by all documents: their texts (document bytes), which of
// them changed in this run, and the copy, cut and paste of one slot on an editor.
#pragma once

#include <QByteArray>
#include <array>

class TSynEdit;

namespace shell {

class Schowki {
public:
    static constexpr int Ilosc = 10;

    // Slot k, 1 to 10; another k answers an empty text.
    const QByteArray &tekst(int k) const;
    bool pusty(int k) const { return tekst(k).isEmpty(); }
    // A new text for slot k; the slot counts as changed when the text differs.
    void ustaw(int k, const QByteArray &text);
    // The text read from slot k's file: the slot does not count as changed.
    void wczytany(int k, const QByteArray &text);
    // Changed in this run: only these are written back at the end.
    bool zmieniony(int k) const;
    // Every slot empty and unchanged (start-up).
    void oproznij();

    // The editor's selection becomes slot k (an empty selection empties it).
    void kopiuj(int k, const TSynEdit &edytor);
    // As kopiuj, then the selection is deleted as one undoable step.
    void wytnij(int k, TSynEdit &edytor);
    // Slot k in place of the selection, as one undoable step; nothing for an empty slot.
    void wklej(int k, TSynEdit &edytor) const;

private:
    static bool poprawny(int k) { return k >= 1 && k <= Ilosc; }
    std::array<QByteArray, Ilosc> m_teksty;
    std::array<bool, Ilosc> m_zmienione{};
};

// The text a slot pastes over a selection: its first "%PASTE%" (in any case) becomes the
// selection, so the slot wraps it; further markers stay as they are.
QByteArray tekstWklejany(const QByteArray &slot, const QByteArray &zaznaczenie);

}  // namespace shell
