// The descriptor table of the settings: one row a registry value (or a family of them) with its
// type, default, field and how profiles, the defaults and the settings dialog treat it.
#pragma once

#include "shell/settings/setting_control.h"

#include <QString>
#include <climits>
#include <span>

namespace shell {

struct Ustawienia;

enum class TypUstawienia { Flaga, Liczba, Tekst };

enum CechaUstawienia : unsigned {
    BezProfilu = 1,  // not carried in profiles
    WedlugEkranu = 2,  // default: on when the screen is wider than 640 pixels
    PonizejNaMinimum = 4,  // below the range reads as its lower end (above it: the default)
};

// Bits of the family members 1..n (bit n - 1), for family defaults and reset masks.
constexpr quint64 czlonkowie(std::initializer_list<int> numery)
{
    quint64 maska = 0;
    for (int n : numery)
        maska |= quint64(1) << (n - 1);
    return maska;
}

// What typing a kind of control lets through unless its row says otherwise: digits into a digits
// box, nothing into a list whose text is chosen.
constexpr Pisanie pisanieRodzaju(RodzajWiazania rodzaj)
{
    switch (rodzaj) {
    case RodzajWiazania::Cyfry:
        return Pisanie::Cyfry;
    case RodzajWiazania::Kursor:
    case RodzajWiazania::IndeksPlusJeden:
    case RodzajWiazania::TekstListy:
    case RodzajWiazania::Czcionka:
        return Pisanie::Brak;
    default:
        return Pisanie::Dowolne;
    }
}

struct OpisUstawienia {
    const char *nazwa = nullptr;  // the registry value; a family: the prefix of nazwa + "_" + n
    int ile = 1;  // a family: its size
    // The field (a family: its element k, from 0); exactly one of the three is set.
    bool *(*flaga)(Ustawienia &, int) = nullptr;
    int *(*liczba)(Ustawienia &, int) = nullptr;
    QString *(*tekst)(Ustawienia &, int) = nullptr;
    qint64 domyslnie = 0;  // a boolean family: the members on (czlonkowie)
    const char *domyslnyTekst = "";  // UTF-8
    quint64 resetowane = ~quint64(0);  // members the return to defaults sets (bit k)
    unsigned cechy = 0;
    int min = INT_MIN;  // integers: the range a read value must lie in
    int max = INT_MAX;
    int dlugosc = 0;  // strings: longest text kept, 0 no limit
    const char *kontrolka = nullptr;  // objectName of the settings dialog's control
    RodzajWiazania wiazanie = RodzajWiazania::Klasa;
    const char *pozycje = "";  // the control's fixed items, "|" between them (UTF-8)
    int zapas = kBezZmiany;  // digits: the value stored for text that is no number
    std::span<const PrzyciskRadia> radia = {};  // a radio group: its buttons, the first one kontrolka
    Pisanie pisanie = Pisanie::Dowolne;
    const char *gdy = "";  // enabled when the box of one of these settings is checked, "|" between

    // The row with one field changed: the table is built of such calls.
    template <auto Pole, class T>
    constexpr OpisUstawienia z(T wartosc) const
    {
        OpisUstawienia o = *this;
        o.*Pole = wartosc;
        return o;
    }
    constexpr OpisUstawienia zakres(int od, int doWlacznie) const
    {
        return z<&OpisUstawienia::min>(od).z<&OpisUstawienia::max>(doWlacznie);
    }
    constexpr OpisUstawienia obciete(int znaki) const { return z<&OpisUstawienia::dlugosc>(znaki); }
    constexpr OpisUstawienia oznaczone(unsigned c) const { return z<&OpisUstawienia::cechy>(cechy | c); }
    constexpr OpisUstawienia resetujTylko(quint64 maska) const { return z<&OpisUstawienia::resetowane>(maska); }
    constexpr OpisUstawienia bezResetu() const { return resetujTylko(0); }
    constexpr OpisUstawienia wOknie(const char *objectName) const { return z<&OpisUstawienia::kontrolka>(objectName); }
    // The control's kind, with its fixed items and its fallback for text that is no number.
    constexpr OpisUstawienia jako(RodzajWiazania rodzaj, const char *elementy = "", int naInnyTekst = kBezZmiany) const
    {
        return z<&OpisUstawienia::wiazanie>(rodzaj)
            .z<&OpisUstawienia::pozycje>(elementy)
            .z<&OpisUstawienia::zapas>(naInnyTekst)
            .z<&OpisUstawienia::pisanie>(pisanieRodzaju(rodzaj));
    }
    // A radio group, shown by the first of its buttons.
    constexpr OpisUstawienia wGrupie(std::span<const PrzyciskRadia> przyciski) const
    {
        return wOknie(przyciski.front().przycisk).jako(RodzajWiazania::Radio).z<&OpisUstawienia::radia>(przyciski);
    }
    constexpr OpisUstawienia pisane(Pisanie p) const { return z<&OpisUstawienia::pisanie>(p); }
    constexpr OpisUstawienia wlaczaneGdy(const char *ustawienia) const { return z<&OpisUstawienia::gdy>(ustawienia); }

    TypUstawienia typ() const
    {
        return flaga ? TypUstawienia::Flaga : liczba ? TypUstawienia::Liczba : TypUstawienia::Tekst;
    }
    bool resetowany(int k) const { return (resetowane >> k) & 1; }
    // The registry value of member k: nazwa, or nazwa + "_" + (k + 1) in a family.
    QString nazwaWartosci(int k = 0) const;
};

// Every setting, in the order in which it is read.
std::span<const OpisUstawienia> opisyUstawien();
// The row of that registry value name (a family member's too); nullptr when there is none.
const OpisUstawienia *opisUstawienia(const QString &nazwa, int *k = nullptr);

}  // namespace shell
