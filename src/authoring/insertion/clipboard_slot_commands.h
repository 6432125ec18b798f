// The commands of the ten private clipboard slots (Tags 8001 to 8030): copy the selection into
// a slot, cut it into a slot, paste a slot. The slots are kept behind an interface; the
// clipboard-slot bar provides the real store.
#pragma once

#include "shell/clipboard_slots/slot_texts.h"

#include <QByteArray>
#include <array>

struct TEdytor;

namespace authoring {

class StronaProjektu;

using Schowki = shell::TekstySchowkow;

// Slots held in memory with nothing to refresh: what the main window has until the bar is built.
class SchowkiWPamieci : public Schowki {
public:
    QByteArray tekst(int slot) const override;
    void ustaw(int slot, const QByteArray &text) override;

private:
    std::array<QByteArray, 10> m_sloty;
};

using shell::OstatniSlot;
using shell::PierwszySlot;

// Runs a slot command on the document. The pasted text replaces the selection, and its first
// "%PASTE%" (any case) is replaced by the selection first. No tag case. False for another Tag.
bool polecenieSchowka(int tag, TEdytor &dokument, Schowki &schowki, StronaProjektu *projekt = nullptr);

// The slot text with its first "%PASTE%" (any case) replaced by the selection.
QByteArray wklejenieSchowka(const QByteArray &slot, const QByteArray &zaznaczenie);

}  // namespace authoring
