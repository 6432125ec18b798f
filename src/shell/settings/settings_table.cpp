#include "shell/settings/settings_table.h"

#include "shell/settings/settings_record.h"

#include <type_traits>

namespace shell {

namespace {

template <typename T>
struct Element {
    using Typ = T;
    static constexpr int ile = 1;
};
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
    constexpr int ile = Element<Pola>::ile;
    constexpr auto pole = [](Ustawienia &u, int k) -> T * {
        if constexpr (ile == 1)
            return &(u.*Pole);
        else
            return &(u.*Pole)[std::size_t(k)];
    };
    OpisUstawienia o;
    o.nazwa = nazwa;
    o.ile = ile;
    o.domyslnie = domyslnie;
    o.domyslnyTekst = tekst;
    if constexpr (std::is_same_v<T, bool>)
        o.flaga = pole;
    else if constexpr (std::is_same_v<T, int>)
        o.liczba = pole;
    else {
        static_assert(std::is_same_v<T, QString>);
        o.tekst = pole;
    }
    return o;
}

// The registry value's name is the field's name.
#define FLAGA(pole, domyslnie) opis<&Ustawienia::pole>(#pole, domyslnie)
#define LICZBA(pole, domyslnie) opis<&Ustawienia::pole>(#pole, qint64(domyslnie))
#define KOLOR(pole, domyslnie) opis<&Ustawienia::pole>(#pole, qint64(qint32(quint32(domyslnie))))
#define TEKST(pole, domyslnie) opis<&Ustawienia::pole>(#pole, 0, domyslnie)

constexpr quint64 kPOMWlaczone = czlonkowie({1, 2, 3, 9, 11, 13, 14});

// One row a line, in the order of reading.
const OpisUstawienia kUstawienia[] = {
    LICZBA(KonfOdsLinie, 1),
    TEKST(KonfCzcionka, "Courier new").obciete(40),
    LICZBA(KonfCzcionkaS, 10),
    KOLOR(KonfMargMKolor, 0x00FF8000),
    LICZBA(KonfMargCyfr, 4),
    LICZBA(KonfMargMarg, 4),
    FLAGA(KonfMargVis, true),
    FLAGA(KonfMargNumer, true),
    FLAGA(KonfMargOdZera, false),
    FLAGA(KonfMargZeraW, false),
    TEKST(KonfMargCzci, "Fixedsys").obciete(80),
    KOLOR(KonfMargKolor, 0x00FFFFFF),
    LICZBA(KonfMargKursor1, 3).zakres(0, 3),
    LICZBA(KonfMargKursor2, 0).zakres(0, 3),
    LICZBA(KonfPMargSize, 80),
    KOLOR(KonfPMargKolor, 0x00C0C0C0),
    FLAGA(KonfPMargVis, false).bezResetu(),
    FLAGA(KonfPasHint, true),
    FLAGA(KonfPrzeciagnij, true),
    FLAGA(KonfZawijacW, false),
    KOLOR(KonfSelTlo, 0x00FF0000),
    KOLOR(KonfSelKolor, 0x0000FFFF),
    LICZBA(KonfTab, 8),
    KOLOR(KonfKolor, 0x00FFFFFF),
    KOLOR(KonfKolorAktL, 0x00FFFFFF),
    LICZBA(KonfMargSize, 10),
    FLAGA(Konf_KolorujI, true),
    FLAGA(Konf_Otwieranie, true),
    FLAGA(Konf_NaWierzchu, false),
    FLAGA(Konf_NaSrodku, true),
    FLAGA(Konf_Minimize, false),
    FLAGA(Konf_Wyrownanie, false),
    FLAGA(Konf_PrawyPanel, false).oznaczone(WedlugEkranu),
    FLAGA(Konf_PasekStatus, true),
    FLAGA(Konf_Menu, true),
    LICZBA(Konf_Kodowanie, 1).zakres(0, 9),
    FLAGA(Konf_RozpoznajKod, true),
    FLAGA(Konf_SzybkiPodglad, false),
    LICZBA(Konf_SzybkiPodgladT, 1000),
    FLAGA(Konf_Kolorowac, true),
    FLAGA(Konf_PrzeciagnijWklej, true),
    FLAGA(Konf_ZmianaTypuPliku, true),
    FLAGA(Konf_AutoNawiasy, true),
    FLAGA(Konf_AutoNawiasyHTML, true),
    FLAGA(Konf_AutoCudzyslowa, true),
    FLAGA(Konf_AutoZamykanie, true),
    FLAGA(Konf_AutoLITD, true),
    FLAGA(Konf_UaktualniacMETA, false),
    FLAGA(Konf_AutoAnaliza, true),
    FLAGA(Konf_AutoAnalizaGl, true),
    FLAGA(Konf_Podpowiedzi, true),
    FLAGA(Konf_PodpowiedziPHP, true),
    FLAGA(Konf_PodpowiedziJS, true),
    FLAGA(Konf_PodpowiedziHTML, true),
    LICZBA(Konf_PodpowiedziReak, 1500),
    TEKST(Konf_Slownik, "polski"),
    FLAGA(Konf_AutoKorekta, true),
    FLAGA(Konf_UsunPodwojneSpc, true),
    FLAGA(Konf_IgnorujWyrazyW, true),
    TEKST(Konf_PathPHP, ""),
    TEKST(Konf_PathPERL, ""),
    TEKST(Konf_PathAPACHE, ""),
    TEKST(Konf_PathMYSQL, ""),
    TEKST(Konf_ApacheStart, "apache2ctl start").oznaczone(BezProfilu),
    TEKST(Konf_ApacheStop, "apache2ctl stop").oznaczone(BezProfilu),
    TEKST(Konf_MySQLStart, "mysqld_safe").oznaczone(BezProfilu),
    TEKST(Konf_MySQLStop, "mysqladmin shutdown").oznaczone(BezProfilu),
    TEKST(Konf_MySQLKlient, "mariadb").oznaczone(BezProfilu),
    TEKST(Konf_WywolaniePodglad, "%s"),
    FLAGA(Konf_PoAnalizeIE, false),
    FLAGA(Konf_PoAnalizieWew, true),
    FLAGA(Konf_PoAnalizieCookie, false),
    FLAGA(Konf_PokazDodatki, false).oznaczone(WedlugEkranu),
    TEKST(Konf_Wlasne1Path, ""),
    TEKST(Konf_Wlasne2Path, ""),
    FLAGA(Konf_ZapiszDOSLinux, true),
    LICZBA(Konf_ZapiszKonwertuj, 0).zakres(-1, 10),
    LICZBA(Konf_CzytajKonwertuj, 2).zakres(-1, 9),
    FLAGA(Konf_NoweWersje, true),
    FLAGA(Konf_JednoUruchom, true),
    FLAGA(Konf_ZapamietajWDok, true),
    FLAGA(Konf_Wizytowka, true),
    FLAGA(Konf_CSS_Komentarz, false),
    FLAGA(Konf_CSS_Formatuj, false),
    LICZBA(Konf_ZNC_Wielkie, 1),
    FLAGA(Konf_WcieciaR, true),
    FLAGA(Konf_DynPod, true),
    FLAGA(Konf_DynPodStart, true),
    FLAGA(Konf_PokazywacTAG, true),
    FLAGA(Konf_AutoENTER, true),
    FLAGA(Konf_Srednik, true),
    FLAGA(PasekCUT, false).oznaczone(WedlugEkranu),
    FLAGA(Konf_MaleLitery, true),
    TEKST(Konf_AdresWWW, "").oznaczone(BezProfilu),
    TEKST(Konf_HasloAnonymous, "anonymous@").oznaczone(BezProfilu),
    TEKST(Konf_SerwerAktualizacji, "").oznaczone(BezProfilu),
    TEKST(Konf_AdresUwag, "").oznaczone(BezProfilu),
    FLAGA(Konf_KursorKoniec, false),
    FLAGA(Konf_Zamykanie, false),
    FLAGA(Konf_XPStyle, false),
    FLAGA(Konf_XPStyleEx, false),
    FLAGA(XHTMLEnabled, false),
    LICZBA(Update, 0).bezResetu().oznaczone(BezProfilu),
    LICZBA(IDProgramu, 0).bezResetu().oznaczone(BezProfilu),
    FLAGA(Konf_PaskiNarzedzi, false),
    FLAGA(Konf_PlaskieIkony, false),
    FLAGA(Konf_StyleXP, true),
    FLAGA(Konf_StyleXPFade, true),
    FLAGA(Konf_KontNawias, true),
    FLAGA(Konf_ZaznBledy, true),
    LICZBA(Konf_CzasPrzerwij, 10),
    LICZBA(Konf_CzasKopia, 360).zakres(0, INT_MAX).oznaczone(PonizejNaMinimum),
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
    return ile == 1 ? name : name + u'_' + QString::number(k + 1);
}

std::span<const OpisUstawienia> opisyUstawien() { return kUstawienia; }

const OpisUstawienia *opisUstawienia(const QString &nazwa, int *k)
{
    for (const OpisUstawienia &o : kUstawienia) {
        for (int i = 0; i < o.ile; ++i) {
            if (o.nazwaWartosci(i).compare(nazwa, Qt::CaseInsensitive) == 0) {
                if (k)
                    *k = i;
                return &o;
            }
        }
    }
    return nullptr;
}

}  // namespace shell
