// The operation codes by method: KodFormShow is what TMGlowny.FormShow stores while it runs.
// Names and numbers are one table, operation_codes.def.
#pragma once

namespace shell {

enum KodOperacjiOkna : int {
#define VORNIK_KOD(metoda, numer) Kod##metoda = numer,
#include "shell/language/operation_codes.def"
#undef VORNIK_KOD
};

}  // namespace shell
