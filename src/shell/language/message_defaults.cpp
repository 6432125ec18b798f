/*
 * Expands the slot list into an array indexed by slot, built once on the first call, and answers
 * from it after a range check.
 */
#include "shell/language/message_defaults.h"

#include <array>

namespace shell {

namespace {

struct Komunikat {
    int slot;
    const char *tekst;  // UTF-8, "#13#10" still unconverted
};

const Komunikat kKomunikaty[] = {
#define VORNIK_SLOT(nazwa, numer, tekst) {numer, tekst},
#include "shell/language/message_slots.def"
#undef VORNIK_SLOT
};

}  // namespace

QString domyslnyKomunikat(int slot)
{
    // Slots absent from the list stay empty. The fill itself has no range check, so the numbers in
    // message_slots.def must stay within 0 to 163.
    static const std::array<QString, kIloscDomyslnych> tabela = [] {
        std::array<QString, kIloscDomyslnych> t;
        for (const Komunikat &k : kKomunikaty)
            t[k.slot] = QString::fromUtf8(k.tekst);
        return t;
    }();
    return slot >= 0 && slot < kIloscDomyslnych ? tabela[slot] : QString();
}

}  // namespace shell
