/*
 * Looks up own messages in a constant table expanded from the same list as the SlotWlasny enum,
 * which keeps slots, names and texts in step.
 */
#include "shell/language/own_messages.h"

#include <array>

namespace shell {

namespace {

struct Wlasny {
    const char *nazwa;
    const char *tekst;  // UTF-8, "#13#10" still unconverted
};

// The position is the slot minus kPierwszyWlasny: slot 1000 reads entry 0.
const std::array<Wlasny, kIloscWlasnych> kWlasne = {{
#define VORNIK_WLASNY(nazwa, tekst) {#nazwa, tekst},
#include "shell/language/own_message_slots.def"
#undef VORNIK_WLASNY
}};

// Both lookups ask this first, as the table index is not checked otherwise.
bool wlasny(int slot) { return slot >= kPierwszyWlasny && slot < SlotZaWlasnymi; }

}  // namespace

QString nazwaWlasnego(int slot)
{
    return wlasny(slot) ? QString::fromLatin1(kWlasne[size_t(slot - kPierwszyWlasny)].nazwa) : QString();
}

QString domyslnyWlasny(int slot)
{
    return wlasny(slot) ? QString::fromUtf8(kWlasne[size_t(slot - kPierwszyWlasny)].tekst) : QString();
}

}  // namespace shell
