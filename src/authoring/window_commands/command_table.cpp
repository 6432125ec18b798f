/*
 * Holds the fixed facts about each window command and hands them out by Tag, so that the code for
 * menus, availability and showing windows reads the same row. The table is constant and lives as
 * long as the program, so the returned pointers and the span stay valid and nobody has to free
 * them.
 */
#include "authoring/window_commands/command_table.h"

namespace authoring {

namespace {

constexpr bool D = true;  // needs a document
constexpr bool N = false;

// The last column differs from the Tag where a command borrows another's window: 3030 uses the
// factory of 3029, 3033 and 30330 that of 3032, 30151 that of 3015 and 30221 that of 3022. The
// rows 3010, 3011 and 3012 have to stay, because the skeleton wizard dereferences them without a
// null check.
constexpr PolecenieOkna kTabela[] = {
    {3000, D, Pokaz::Modalne, "TActiveX", 3000},
    {3001, D, Pokaz::Modalne, "TFiltry", 3001},
    {3002, D, Pokaz::Modalne, "TDzwiek", 3002},
    {3003, D, Pokaz::Modalne, "TFPHPDolacz", 3003},
    {3004, D, Pokaz::Modalne, "TFPHPPliki", 3004},
    {3005, D, Pokaz::Modalne, "TMapaRysunku", 3005},
    {3006, D, Pokaz::Modalne, "TPoziomaLinia", 3006},
    {3007, N, Pokaz::Modalne, "TSchowek", 3007},
    {3008, D, Pokaz::Modalne, "TStyle", 3008},
    {3009, D, Pokaz::Modalne, "TWstawCzcionka", 3009},
    {3010, D, Pokaz::Modalne, "TSekcjaBODY", 3010},
    {3011, D, Pokaz::Modalne, "TSekcjaMETA", 3011},
    {3012, N, Pokaz::Kreator, "TSzybkiStart", 3012},
    {3013, D, Pokaz::ModalneStale, "TSprawdzanie", 3013},
    {3014, N, Pokaz::Modalne, "TKonwerter", 3014},
    {3015, D, Pokaz::Modalne, "TOdnosnik", 3015},
    {3016, D, Pokaz::Modalne, "TTabelaO", 3016},
    {3017, N, Pokaz::WMiejscu, "", 3017},
    {3018, N, Pokaz::WMiejscu, "", 3018},
    {3019, N, Pokaz::WMiejscu, "", 3019},
    {3020, N, Pokaz::WMiejscu, "", 3020},
    {3021, D, Pokaz::Modalne, "TFormatuj", 3021},
    {3022, D, Pokaz::Modalne, "TWstawRysunek", 3022},
    {3023, D, Pokaz::WMiejscu, "", 3023},
    {3024, N, Pokaz::WMiejscu, "", 3024},
    {3025, D, Pokaz::Modalne, "TKompresor", 3025},
    {3026, N, Pokaz::Przegladarka, "TPrzegladarka", 3026},
    {3027, N, Pokaz::Modalne, "TAdministruj", 3027},
    {3028, D, Pokaz::Modalne, "TAnalizator", 3028},
    {3029, D, Pokaz::Niemodalne, "TSortowanieD", 3029},
    {3030, D, Pokaz::Niemodalne, "TSortowanieD", 3029},
    {3032, N, Pokaz::Niemodalne, "TFunkcjePHP", 3032},
    {3033, N, Pokaz::Niemodalne, "TFunkcjePHP", 3032},
    {3034, D, Pokaz::Modalne, "TKreatorKlas", 3034},
    {3040, D, Pokaz::Modalne, "TSkrypt", 3040},
    {3041, N, Pokaz::Modalne, "TUwagi", 3041},
    {3042, D, Pokaz::Modalne, "TRamki", 3042},
    {3043, N, Pokaz::Niemodalne, "TInterpreter", 3043},
    {3044, D, Pokaz::Modalne, "TFlash", 3044},
    {30151, D, Pokaz::Modalne, "TOdnosnik", 3015},
    {30221, D, Pokaz::Modalne, "TWstawRysunek", 3022},
    {30330, N, Pokaz::Niemodalne, "TFunkcjePHP", 3032},
};

}  // namespace

// A linear search where the first match wins, so a Tag should stand in one row only; the order of
// the rows does not matter to it. Callers with an arbitrary Tag have to test for nullptr.
const PolecenieOkna *polecenieOkna(int tag)
{
    for (const PolecenieOkna &p : kTabela)
        if (p.tag == tag)
            return &p;
    return nullptr;
}

std::span<const PolecenieOkna> tabelaPolecenOkien() { return kTabela; }

}  // namespace authoring
