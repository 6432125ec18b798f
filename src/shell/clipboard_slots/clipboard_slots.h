// The ten private clipboards shared by all documents: their texts (document bytes) and which
// of them changed in this run. The slot commands reach them through TekstySchowkow.
#pragma once

#include "shell/clipboard_slots/slot_texts.h"

#include <QByteArray>
#include <array>
#include <functional>

namespace shell {

class Schowki : public TekstySchowkow {
public:
    static constexpr int Ilosc = 10;

    // Slot k, 1 to 10; another k answers an empty text.
    QByteArray tekst(int k) const override;
    bool pusty(int k) const { return tekst(k).isEmpty(); }
    // A new text for slot k; the slot counts as changed when the text differs, and the
    // change is reported.
    void ustaw(int k, const QByteArray &text) override;
    // The text read from slot k's file: the slot does not count as changed.
    void wczytany(int k, const QByteArray &text);
    // Changed in this run: only these are written back at the end.
    bool zmieniony(int k) const;
    // Every slot empty and unchanged (start-up).
    void oproznij();
    // Called after every change of a slot (the toolbar's refresh).
    void poZmianie(std::function<void()> zmiana) { m_poZmianie = std::move(zmiana); }

private:
    static bool poprawny(int k) { return k >= 1 && k <= Ilosc; }
    std::array<QByteArray, Ilosc> m_teksty;
    std::array<bool, Ilosc> m_zmienione{};
    std::function<void()> m_poZmianie;
};

}  // namespace shell
