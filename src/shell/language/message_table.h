// The message table: the texts every window quotes by slot number (0 to 170). The main
// window's section of a language file refills it from slot 0; "O" entries of other windows'
// sections go above it, each window at the same slots every time it is shown.
#pragma once

#include "shell/language/language_file.h"
#include "shell/language/own_messages.h"

#include <QHash>
#include <QString>
#include <array>

namespace shell {

constexpr int kIloscSlotow = 171;
constexpr int kOstatniSlot = kIloscSlotow - 1;

class TablicaKomunikatow {
public:
    std::array<QString, kIloscSlotow> teksty;
    std::array<QString, kIloscWlasnych> wlasne;  // the own slots, from kPierwszyWlasny
    // The slot that the next "O" entry of a window not shown yet fills.
    int IloscKomunikatow = 0;

    TablicaKomunikatow() { ustawDomyslne(); }

    // Slots 0 to 162 get their Polish defaults, the others are emptied; then the table-wide pass.
    // The own slots get their Polish defaults.
    void ustawDomyslne();
    // The table-wide pass: the first "#13#10" of each of slots 0 to 169 becomes CR LF.
    void konwertuj();
    // The text of a slot; empty outside 0 to 170 and the own slots.
    QString tekst(int slot) const;
    // The "O" entries of a window's section, in file order. The main window's start at slot 0;
    // another window's start where its first showing put them, above the main window's and
    // never below slot 163. Once the counter reaches 170 further entries overwrite slot 170.
    void wpisz(const QString &window, const QList<TElement> &entries);
    // The own slots from the entries of a language file's [komunikaty] section: each "O" entry
    // fills the slot of its name; a slot without one gets its Polish default.
    void wpiszWlasne(const QList<TElement> &entries);

private:
    QHash<QString, int> m_slotyOkien;  // window name (lower case) -> its first slot
};

// Whether a window name (any case) is the main window's.
bool oknoGlowne(const QString &window);

}  // namespace shell
