// The main window's eight toolbars: their names, captions, the View menu's items that show and
// hide them, and whether a layout without a record for them shows them.
#pragma once

#include <array>

namespace shell {

struct PasekNarzedzi {
    const char *nazwa;  // the toolbar's object name
    const char *tytul;  // its caption, which a floating window shows
    const char *pozycja;  // the item of "Paski narzędzi"
    const char *podpis;  // the item's caption
    int tag;  // the item's Tag
    bool widoczny;  // shown when the layout file does not place it
};

// In the menu's order.
inline constexpr std::array<PasekNarzedzi, 8> kPaskiNarzedzi{{
    {"PasekNarzedzi_Glowny", "Pasek narzędzi", "G1", "Główny", 0, true},
    {"PasekNarzedzi_HTML", "HTML", "G2", "Kod HTML", 1, true},
    {"PasekNarzedzi_HTML2", "HTML 2", "G3", "Kod HTML2", 2, false},
    {"PasekNarzedzi_WML", "WML", "G9", "Kod WML", 9, false},
    {"PasekNarzedzi_JS", "JavaScript", "G5", "Kod JavaScript", 4, false},
    {"PasekNarzedzi_PHP", "PHP", "G6", "Kod PHP", 5, false},
    {"PasekNarzedzi_Tekst", "Tekst", "G7", "Tekst", 6, false},
    {"PasekNarzedzi_Schowki", "Schowki", "G8", "Schowki", 7, false},
}};

// The order in which the toolbars outside both dock sites are written.
inline constexpr std::array<const char *, 8> kKolejnoscReszty{
    "PasekNarzedzi_Glowny", "PasekNarzedzi_HTML", "PasekNarzedzi_HTML2",   "PasekNarzedzi_WML",
    "PasekNarzedzi_JS",     "PasekNarzedzi_PHP",  "PasekNarzedzi_Schowki", "PasekNarzedzi_Tekst",
};

// The dock sites' Tags: Kontener_Gorny is the window's top toolbar area, Kontener_Dol its bottom
// one, Kontener_Gorax the hidden holder of toolbars that belong nowhere.
constexpr int KontenerGorny = 1;
constexpr int KontenerDol = 2;
constexpr int KontenerGorax = 5;
constexpr int Plywajacy = 0;

// The entry of a toolbar by its object name, or nullptr.
const PasekNarzedzi *pasekNarzedzi(const char *nazwa);

}  // namespace shell
