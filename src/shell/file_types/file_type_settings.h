// The settings that decide how a file type is applied, under their settings names.
#pragma once

namespace shell {

struct UstawieniaTypowPlikow {
    bool Konf_KolorujI = true;  // HTML and WML get the multi-language highlighter
    bool Konf_ZaznBledy = true;  // highlighters mark invalid text
    bool Konf_Kolorowac = true;  // syntax highlighting at all
    bool Konf_ZmianaTypuPliku = true;  // the type detected on loading is applied
};

}  // namespace shell
