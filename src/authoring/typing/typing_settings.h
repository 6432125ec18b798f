// The settings the typing aids read, with the program's defaults.
#pragma once

#include <array>

namespace shell {
struct Ustawienia;
}

namespace authoring {

inline constexpr int kIloscOpcjonalnych = 14;

struct UstawieniaPisania {
    bool autoZamykanie = true;  // Konf_AutoZamykanie: "/" after "<" closes the open element
    // Konf_POM_1 .. Konf_POM_14: the optional elements the completion closes too
    std::array<bool, kIloscOpcjonalnych> zamykaneOpcjonalne{true,  true, true,  false, false, false, false,
                                                            false, true, false, true,  false, true,  true};
    bool xhtml = false;  // XHTMLEnabled
    int wielkoscZnacznikow = 1;  // Konf_ZNC_Wielkie: 1 upper, 2 lower, else keep
    bool autoNawiasy = true;  // Konf_AutoNawiasy
    bool autoNawiasyHTML = true;  // Konf_AutoNawiasyHTML: no "<>" in an expression
    bool srednik = true;  // Konf_Srednik
    bool autoCudzyslowa = true;  // Konf_AutoCudzyslowa
    bool zawijanie = false;  // KonfZawijacW: hard wrap while typing
    int margines = 80;  // KonfPMargSize

    static UstawieniaPisania z(const shell::Ustawienia &u);
};

}  // namespace authoring
