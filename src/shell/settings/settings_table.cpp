/*
 * Builds the constant table that ties registry value names to fields of the settings record, with
 * their defaults, ranges and dialog controls. The row macros turn one field name into both the
 * value's name and a member pointer, from which opis works out the type and family size; the calls
 * chained to a row each return a changed copy. Renaming a field therefore renames its registry
 * value, and what was saved under the old name is no longer found. The names given to wlaczaneGdy
 * are plain text that the compiler does not check, so they must be changed by hand along with the
 * field.
 */
#include "shell/settings/settings_table.h"

#include "shell/settings/settings_record.h"

#include <type_traits>

namespace shell {

namespace {

// A plain field counts as a family of one, so the loops over k need no special case for it.
template <typename T>
struct Element {
    using Typ = T;
    static constexpr int ile = 1;
};
// An array field gives its element type and length: std::array<bool, 14> yields bool and 14.
// Changing kIloscPOM or kIloscPRG thus resizes the family in the table without touching its row.
template <typename T, std::size_t N>
struct Element<std::array<T, N>> {
    using Typ = T;
    static constexpr int ile = int(N);
};

// The row of the field Pole: its type and, for an array, the family size come from the field.
template <auto Pole>
constexpr OpisUstawienia opis(const char *nazwa, qint64 domyslnie, const char *tekst = "")
{
    using Pola = std::remove_cvref_t<decltype(std::declval<Ustawienia &>().*Pole)>;
    using T = typename Element<Pola>::Typ;
    // It must be a compile-time constant: the lambda below branches on it with if constexpr and
    // can use it without capturing it.
    constexpr int ile = Element<Pola>::ile;
    // The lambda captures nothing, which lets it convert to the plain function pointer a row
    // stores; the field is baked in through the template argument, so each field gets its own
    // function. A plain field ignores k. An array is indexed unchecked, so callers must keep k
    // from 0 to ile - 1. An array of length one would not compile, because the first branch would
    // return a pointer to the array, not to its element.
    constexpr auto pole = [](Ustawienia &u, int k) -> T * {
        if constexpr (ile == 1)
            return &(u.*Pole);
        else
            return &(u.*Pole)[std::size_t(k)];
    };
    // Whatever is not set below keeps the descriptor's own defaults: the full int range, no length
    // limit, every member reset and no dialog control. The chained calls of a row change only what
    // differs.
    OpisUstawienia o;
    o.nazwa = nazwa;
    o.ile = ile;
    // How this number is read depends on the field: a value for an integer, zero or non-zero for a
    // single flag, a bit mask for a family of flags. Text rows pass 0 and use domyslnyTekst
    // instead.
    o.domyslnie = domyslnie;
    o.domyslnyTekst = tekst;
    // Exactly one accessor is set. Loading and saving test them for null to choose how a value is
    // handled, and typ() takes a row with neither flaga nor liczba for a text, so a row without
    // any accessor would end in a call through a null pointer.
    if constexpr (std::is_same_v<T, bool>)
        o.flaga = pole;
    else if constexpr (std::is_same_v<T, int>)
        o.liczba = pole;
    else {
        // A field of any other type, say double, stops the build here. Supporting one needs a new
        // accessor in the descriptor and a new branch wherever the accessors are tested.
        static_assert(std::is_same_v<T, QString>);
        o.tekst = pole;
    }
    return o;
}

// The registry value's name is the field's name.
#define FLAGA(pole, domyslnie) opis<&Ustawienia::pole>(#pole, domyslnie)
#define LICZBA(pole, domyslnie) opis<&Ustawienia::pole>(#pole, qint64(domyslnie))
// The casts fold a colour with its top bit set into the signed range of the int field: 0xFF000005
// becomes -16777211, while 0x00FF8000 stays 16744448. Without them the default would be
// 4278190085, which does not fit an int.
#define KOLOR(pole, domyslnie) opis<&Ustawienia::pole>(#pole, qint64(qint32(quint32(domyslnie))))
// The 0 only fills the numeric default, which is not used for texts; the text goes in as UTF-8.
#define TEKST(pole, domyslnie) opis<&Ustawienia::pole>(#pole, 0, domyslnie)

// The first button matters: wGrupie takes it as the row's control, here RadioButton5, so the order
// is not free and the list must not be empty. The row keeps only a span, so the array has to
// outlive it, as it does at namespace scope.
constexpr PrzyciskRadia kWielkosc[] = {{"RadioButton5", 0}, {"RadioButton3", 1}, {"RadioButton4", 2}};
// The setting behind this group is a flag, so its two buttons stand for 1 (on) and 0 (off).
constexpr PrzyciskRadia kKonceLinii[] = {{"RadioButton1", 1}, {"RadioButton2", 0}};
// The items read horizontal, half, full, vertical, which is not the order of the caret codes: code
// 0 is the block, the third item, and code 2 the horizontal line, the first. A position in this
// list must not be stored as the code. Only half (1) and vertical (3) coincide.
constexpr const char *kKursory = "Poziomy|Połówkowy|Pełny|Pionowy";

// Members html, head, body, td, th, tr and p, that is bits 0, 1, 2, 8, 10, 12 and 13, or 0x3507.
// Konf_POM uses the mask twice, as its defaults and as its reset mask: a return to defaults
// switches these seven on and leaves the other seven, such as li, as the user set them.
constexpr quint64 kPOMWlaczone = czlonkowie({1, 2, 3, 9, 11, 13, 14});

// One row a line, in the order of reading.
const OpisUstawienia kUstawienia[] = {
    LICZBA(KonfOdsLinie, 1).wOknie("ComboBox4").jako(RodzajWiazania::Cyfry, "1|2|3|4|5|6|7|8|9|10", 1),
    TEKST(KonfCzcionka, "Courier new")
        .obciete(40)
        .wOknie("ComboBox12")
        .jako(RodzajWiazania::Czcionka)
        .wlaczaneGdy("Konf_Kolorowac"),
    LICZBA(KonfCzcionkaS, 10)
        .wOknie("ComboBox15")
        .jako(RodzajWiazania::Cyfry, "6|7|8|9|10|11|12|13|14|15|16|17", 10)
        .wlaczaneGdy("Konf_Kolorowac"),
    KOLOR(KonfMargMKolor, 0x00FF8000).wOknie("SpeedButton3").jako(RodzajWiazania::Kolor).wlaczaneGdy("KonfMargVis"),
    LICZBA(KonfMargCyfr, 4)
        .wOknie("ComboBox6")
        .jako(RodzajWiazania::Cyfry, "1|2|3|4|5|6|7|8|9|10", 4)
        .wlaczaneGdy("KonfMargVis"),
    LICZBA(KonfMargMarg, 4),
    FLAGA(KonfMargVis, true).wOknie("CheckBox2"),
    FLAGA(KonfMargNumer, true).wOknie("CheckBox3").wlaczaneGdy("KonfMargVis"),
    FLAGA(KonfMargOdZera, false).wOknie("CheckBox43").wlaczaneGdy("KonfMargVis"),
    FLAGA(KonfMargZeraW, false).wOknie("CheckBox16").wlaczaneGdy("KonfMargVis"),
    TEKST(KonfMargCzci, "Fixedsys").obciete(80),
    KOLOR(KonfMargKolor, 0x00FFFFFF).wOknie("SpeedButton4").jako(RodzajWiazania::Kolor).wlaczaneGdy("KonfMargVis"),
    LICZBA(KonfMargKursor1, 3).zakres(0, 3).wOknie("ComboBox2").jako(RodzajWiazania::Kursor, kKursory),
    LICZBA(KonfMargKursor2, 0).zakres(0, 3).wOknie("ComboBox1").jako(RodzajWiazania::Kursor, kKursory),
    LICZBA(KonfPMargSize, 80)
        .wOknie("ComboBox5")
        .jako(RodzajWiazania::Cyfry, "10|20|30|40|50|60|70|80|90|100|110|120|130", 80)
        .wlaczaneGdy("KonfPMargVis"),
    KOLOR(KonfPMargKolor, 0x00C0C0C0).wOknie("SpeedButton5").jako(RodzajWiazania::Kolor).wlaczaneGdy("KonfPMargVis"),
    FLAGA(KonfPMargVis, false).bezResetu().wOknie("CheckBox14").wlaczaneGdy("Konf_Kolorowac"),
    FLAGA(KonfPasHint, true).wOknie("CheckBox5"),
    FLAGA(KonfPrzeciagnij, true).wOknie("CheckBox44"),
    FLAGA(KonfZawijacW, false).wOknie("CheckBox45"),
    KOLOR(KonfSelTlo, 0x00FF0000).wOknie("SpeedButton8").jako(RodzajWiazania::Kolor),
    KOLOR(KonfSelKolor, 0x0000FFFF).wOknie("SpeedButton7").jako(RodzajWiazania::Kolor),
    LICZBA(KonfTab, 8).wOknie("ComboBox8").jako(RodzajWiazania::Cyfry, "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16", 8),
    KOLOR(KonfKolor, 0x00FFFFFF).wOknie("SpeedButton6").jako(RodzajWiazania::Kolor),
    KOLOR(KonfKolorAktL, 0x00FFFFFF).wOknie("SpeedButton19").jako(RodzajWiazania::Kolor),
    LICZBA(KonfMargSize, 10).wOknie("ComboBox20").jako(RodzajWiazania::Cyfry, "6|7|8|9|10|12|14|16|20|24"),
    FLAGA(Konf_KolorujI, true).wOknie("CheckBox72").wlaczaneGdy("Konf_Kolorowac"),
    FLAGA(Konf_Otwieranie, true).wOknie("CheckBox59"),
    FLAGA(Konf_NaWierzchu, false).wOknie("CheckBox4"),
    FLAGA(Konf_NaSrodku, true).wOknie("CheckBox25"),
    FLAGA(Konf_Minimize, false).wOknie("CheckBox8"),
    FLAGA(Konf_Wyrownanie, false),
    FLAGA(Konf_PrawyPanel, false).oznaczone(WedlugEkranu),
    FLAGA(Konf_PasekStatus, true).wOknie("CheckBox9"),
    FLAGA(Konf_Menu, true),
    LICZBA(Konf_Kodowanie, 1).zakres(0, 9).wOknie("ComboBox3").jako(RodzajWiazania::NazwaKodowania),
    FLAGA(Konf_RozpoznajKod, true).wOknie("CheckBox17").wlaczaneGdy("Konf_Kolorowac"),
    FLAGA(Konf_SzybkiPodglad, false).wOknie("CheckBox18").wlaczaneGdy("Konf_Kolorowac"),
    LICZBA(Konf_SzybkiPodgladT, 1000)
        .wOknie("ComboBox7")
        .jako(RodzajWiazania::Lista, "200|400|600|800|1000|1200|1400|1600|1800|2000|3000|4000")
        .wlaczaneGdy("Konf_SzybkiPodglad"),
    FLAGA(Konf_Kolorowac, true).wOknie("CheckBox10"),
    FLAGA(Konf_PrzeciagnijWklej, true).wOknie("CheckBox24"),
    FLAGA(Konf_ZmianaTypuPliku, true).wOknie("CheckBox15"),
    FLAGA(Konf_AutoNawiasy, true).wOknie("CheckBox11"),
    FLAGA(Konf_AutoNawiasyHTML, true).wOknie("CheckBox7").wlaczaneGdy("Konf_AutoNawiasy"),
    FLAGA(Konf_AutoCudzyslowa, true).wOknie("CheckBox12"),
    FLAGA(Konf_AutoZamykanie, true).wOknie("CheckBox13"),
    FLAGA(Konf_AutoLITD, true).wOknie("CheckBox27"),
    FLAGA(Konf_UaktualniacMETA, false).wOknie("CheckBox28"),
    FLAGA(Konf_AutoAnaliza, true).wOknie("CheckBox29"),
    FLAGA(Konf_AutoAnalizaGl, true).wOknie("CheckBox30").wlaczaneGdy("Konf_AutoAnaliza"),
    FLAGA(Konf_Podpowiedzi, true).wOknie("CheckBox6"),
    FLAGA(Konf_PodpowiedziPHP, true).wOknie("CheckBox32").wlaczaneGdy("Konf_Podpowiedzi"),
    FLAGA(Konf_PodpowiedziJS, true).wOknie("CheckBox33").wlaczaneGdy("Konf_Podpowiedzi"),
    FLAGA(Konf_PodpowiedziHTML, true).wOknie("CheckBox34").wlaczaneGdy("Konf_Podpowiedzi"),
    LICZBA(Konf_PodpowiedziReak, 1500)
        .wOknie("ComboBox9")
        .jako(RodzajWiazania::Lista, "100|200|300|400|500|600|800|1000|1300|1600|2000|2500")
        .pisane(Pisanie::Cyfry)
        .wlaczaneGdy("Konf_Podpowiedzi|Konf_PokazywacTAG"),
    TEKST(Konf_Slownik, "polski").wOknie("ComboBox11").jako(RodzajWiazania::TekstListy),
    FLAGA(Konf_AutoKorekta, true).wOknie("CheckBox21"),
    FLAGA(Konf_UsunPodwojneSpc, true).wOknie("CheckBox31"),
    FLAGA(Konf_IgnorujWyrazyW, true).wOknie("CheckBox42"),
    TEKST(Konf_PathPHP, "").wOknie("Edit1"),
    TEKST(Konf_PathPERL, "").wOknie("Edit7"),
    TEKST(Konf_PathAPACHE, "").wOknie("Edit2"),
    TEKST(Konf_PathMYSQL, "").wOknie("Edit3"),
    TEKST(Konf_ApacheStart, "apache2ctl start").oznaczone(BezProfilu),
    TEKST(Konf_ApacheStop, "apache2ctl stop").oznaczone(BezProfilu),
    TEKST(Konf_MySQLStart, "mysqld_safe").oznaczone(BezProfilu),
    TEKST(Konf_MySQLStop, "mysqladmin shutdown").oznaczone(BezProfilu),
    TEKST(Konf_MySQLKlient, "mariadb").oznaczone(BezProfilu),
    TEKST(Konf_WywolaniePodglad, "%s").wOknie("Edit4"),
    FLAGA(Konf_PoAnalizeIE, false).wOknie("CheckBox19"),
    FLAGA(Konf_PoAnalizieWew, true).wOknie("CheckBox35"),
    FLAGA(Konf_PoAnalizieCookie, false).wOknie("CheckBox36"),
    FLAGA(Konf_PokazDodatki, false).oznaczone(WedlugEkranu).wOknie("CheckBox20"),
    TEKST(Konf_Wlasne1Path, "").wOknie("Edit5"),
    TEKST(Konf_Wlasne2Path, "").wOknie("Edit6"),
    FLAGA(Konf_ZapiszDOSLinux, true).wGrupie(kKonceLinii),
    LICZBA(Konf_ZapiszKonwertuj, 0).zakres(-1, 10).wOknie("ComboBox16").jako(RodzajWiazania::IndeksPlusJeden),
    LICZBA(Konf_CzytajKonwertuj, 2).zakres(-1, 9).wOknie("ComboBox17").jako(RodzajWiazania::IndeksPlusJeden),
    FLAGA(Konf_NoweWersje, true).wOknie("CheckBox50"),
    FLAGA(Konf_JednoUruchom, true).wOknie("CheckBox49"),
    FLAGA(Konf_ZapamietajWDok, true).wOknie("CheckBox48"),
    FLAGA(Konf_Wizytowka, true).wOknie("CheckBox1"),
    FLAGA(Konf_CSS_Komentarz, false).wOknie("CheckBox53"),
    FLAGA(Konf_CSS_Formatuj, false).wOknie("CheckBox52"),
    LICZBA(Konf_ZNC_Wielkie, 1).wGrupie(kWielkosc),
    FLAGA(Konf_WcieciaR, true).wOknie("CheckBox54"),
    FLAGA(Konf_DynPod, true).wOknie("CheckBox55"),
    FLAGA(Konf_DynPodStart, true).wOknie("CheckBox56").wlaczaneGdy("Konf_DynPod"),
    FLAGA(Konf_PokazywacTAG, true).wOknie("CheckBox57"),
    FLAGA(Konf_AutoENTER, true).wOknie("CheckBox60"),
    FLAGA(Konf_Srednik, true).wOknie("CheckBox61").wlaczaneGdy("Konf_AutoNawiasy"),
    FLAGA(PasekCUT, false).oznaczone(WedlugEkranu),
    FLAGA(Konf_MaleLitery, true).wOknie("CheckBox62"),
    TEKST(Konf_AdresWWW, "").oznaczone(BezProfilu),
    TEKST(Konf_HasloAnonymous, "anonymous@").oznaczone(BezProfilu),
    TEKST(Konf_SerwerAktualizacji, "").oznaczone(BezProfilu),
    TEKST(Konf_AdresUwag, "").oznaczone(BezProfilu),
    FLAGA(Konf_KursorKoniec, false).wOknie("CheckBox51"),
    FLAGA(Konf_Zamykanie, false).wOknie("CheckBox64"),
    FLAGA(Konf_XPStyle, false).wOknie("CheckBox65"),
    FLAGA(Konf_XPStyleEx, false).wOknie("CheckBox66").wlaczaneGdy("Konf_XPStyle"),
    FLAGA(XHTMLEnabled, false),
    LICZBA(Update, 0).bezResetu().oznaczone(BezProfilu),
    LICZBA(IDProgramu, 0).bezResetu().oznaczone(BezProfilu),
    FLAGA(Konf_PaskiNarzedzi, false),
    FLAGA(Konf_PlaskieIkony, false).wOknie("CheckBox69").wlaczaneGdy("Konf_StyleXP"),
    FLAGA(Konf_StyleXP, true).wOknie("CheckBox68"),
    FLAGA(Konf_StyleXPFade, true),
    FLAGA(Konf_KontNawias, true).wOknie("CheckBox67"),
    FLAGA(Konf_ZaznBledy, true).wOknie("CheckBox58"),
    // Seconds a script may run: up to an hour; 0 and below wait the shortest time.
    LICZBA(Konf_CzasPrzerwij, 10)
        .zakres(1, 3600)
        .oznaczone(PonizejNaMinimum)
        .wOknie("ComboBox18")
        .jako(RodzajWiazania::Cyfry, "5|6|7|8|9|10|11|12|13|14|15", 10),
    LICZBA(Konf_CzasKopia, 360)
        .zakres(0, INT_MAX)
        .oznaczone(PonizejNaMinimum)
        .wOknie("ComboBox19")
        .jako(RodzajWiazania::Cyfry, "0|5|10|15|20|30|60|120|180|270|360|600", 360),
    FLAGA(Konf_POM, kPOMWlaczone).resetujTylko(kPOMWlaczone).oznaczone(BezProfilu),
    TEKST(Konf_PRGN, "").oznaczone(BezProfilu),
    TEKST(Konf_PRGP, "").oznaczone(BezProfilu),
    FLAGA(XKonf_PoleHint_Ctl3D, false),
    FLAGA(XKonf_PoleHint_Sorted, false),
    KOLOR(XKonf_PoleHint_Color, 0xFF000005),
    KOLOR(XKonf_PoleHint_FontColor, 0),
    LICZBA(XKonf_PoleHint_FontSize, 8),
    KOLOR(XKonf_Status_Color, 0xFF00000F),
    KOLOR(XKonf_Status_FontColor, 0xFF000012),
    KOLOR(XKonf_sPasek2_Color, 0xFF00000F),
    KOLOR(XKonf_sPasek1_Color, 0xFF00000F),
    KOLOR(XKonf_sPasek3_Color, 0xFF00000F),
    TEKST(XKonf_PoleHint_FontFace, "MS Sans Serif"),
    KOLOR(XKonf_Color, 0xFF00000F),
    KOLOR(XKonf_Popup_End, 0),
    KOLOR(XKonf_Popup_Start, 0x00FF8000),
    KOLOR(XKonf_Hint_ColorArrow, 0),
    KOLOR(XKonf_Hint_ColorArrowBG, 0x00FF8000),
    KOLOR(XKonf_Hint_ColorBorder, 0),
    KOLOR(XKonf_Hint_BG, 0x00FFFFFF),
    KOLOR(XKonf_sPasek3_ArrowColor, 0x00800000),
    KOLOR(XKonf_sPasek2_ArrowColor, 0x00800000),
    KOLOR(XKonf_sPasek1_ArrowColor, 0x00800000),
};

#undef FLAGA
#undef LICZBA
#undef KOLOR
#undef TEKST

}  // namespace

QString OpisUstawienia::nazwaWartosci(int k) const
{
    const QString name = QString::fromLatin1(nazwa);
    // Members count from 0 in code but from 1 in the registry, without padding: k = 13 of Konf_POM
    // gives "Konf_POM_14". A plain setting ignores k.
    return ile == 1 ? name : name + u'_' + QString::number(k + 1);
}

// The span points into a static array, so it and pointers to its rows stay valid after the call.
std::span<const OpisUstawienia> opisyUstawien() { return kUstawienia; }

const OpisUstawienia *opisUstawienia(const QString &nazwa, int *k)
{
    for (const OpisUstawienia &o : kUstawienia) {
        for (int i = 0; i < o.ile; ++i) {
            // Case is ignored, so "konf_pom_3" finds the Konf_POM row with index 2. The bare
            // prefix "Konf_POM" matches nothing, nor does "Konf_POM_15", since only complete
            // member names are compared.
            if (o.nazwaWartosci(i).compare(nazwa, Qt::CaseInsensitive) == 0) {
                // The index is written only on a match; when nullptr is returned, the caller's
                // variable keeps its old value.
                if (k)
                    *k = i;
                return &o;
            }
        }
    }
    return nullptr;
}

}  // namespace shell
