// The outside browsers the preview offers: for each browser Tag (1 to 4) the program the
// settings give it, or else the first program of its slot that the PATH holds.
#pragma once

#include <QString>
#include <array>

namespace tools {

// [Tag - 1]: the program of browser Tag 1 to 4; empty when none was set nor found.
using ZnalezionePrzegladarki = std::array<QString, 4>;

// ustawione: Konf_PRGP_1, Konf_PRGP_2, Konf_PRGP_3 and Konf_PRGP_18.
ZnalezionePrzegladarki znajdzPrzegladarki(const ZnalezionePrzegladarki &ustawione);

// A browser is there: one of the four, or the program the BROWSER variable names.
bool jestPrzegladarka(const ZnalezionePrzegladarki &znalezione);

}  // namespace tools
