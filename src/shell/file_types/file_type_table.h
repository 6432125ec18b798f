// The file types 0 to 16: their type-menu items, completion lists and the rules that follow
// from the type (XHTML mode, the function-hint table).
#pragma once

#include "shell/file_types/file_type_names.h"

#include <QByteArray>
#include <array>

namespace shell {

struct OpisTypuPliku {
    const char *pozycja;  // object name of the type-menu item
    const char *podpis;  // its caption (UTF-8)
    const char *autouzupelnianie;  // completion list below the program folder
};

// Row t describes type t.
const std::array<OpisTypuPliku, IloscTypowPlikow> &TypyPlikow();

// The type-menu items in menu order; -1 stands for a separator.
inline constexpr std::array<int, 19> KolejnoscMenuTypow = {
    0, -1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, -1, 10, 13, 12, 14, 15, 16,
};

inline constexpr bool PoprawnyTypPliku(int typ) { return typ >= 0 && typ < IloscTypowPlikow; }

// WML and XML force XHTML mode on.
inline constexpr bool WymuszaXHTML(int typ) { return typ == 2 || typ == 11; }

// "Dokument XHTML" can be switched for HTML, WMLScript, CSS, JavaScript and PHP; WML and XML
// force it on, the other types have no markup.
inline constexpr bool PrzelacznikXHTMLDostepny(int typ) { return typ == 1 || (typ >= 3 && typ <= 6); }

// The function-hint table of a type: 5 for the web types 1 to 6, the type's own number for
// 7 to 15, -1 (none) for plain text and INI.
inline constexpr int TablicaPodpowiedzi(int typ)
{
    if (typ >= 1 && typ <= 6)
        return 5;
    if (typ >= 7 && typ <= 15)
        return typ;
    return -1;
}

// The type named by a template's type line: a whole number from 0 to 16, anything else 0.
int TypZLinii(const QByteArray &linia);

}  // namespace shell
