// The descriptor table of the settings: one row a registry value (or a family of them) with its
// type, default, field and how profiles, the defaults and the settings dialog treat it.
#pragma once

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

    constexpr OpisUstawienia zakres(int od, int doWlacznie) const
    {
        OpisUstawienia o = *this;
        o.min = od;
        o.max = doWlacznie;
        return o;
    }
    constexpr OpisUstawienia obciete(int znaki) const
    {
        OpisUstawienia o = *this;
        o.dlugosc = znaki;
        return o;
    }
    constexpr OpisUstawienia oznaczone(unsigned c) const
    {
        OpisUstawienia o = *this;
        o.cechy |= c;
        return o;
    }
    constexpr OpisUstawienia resetujTylko(quint64 maska) const
    {
        OpisUstawienia o = *this;
        o.resetowane = maska;
        return o;
    }
    constexpr OpisUstawienia bezResetu() const { return resetujTylko(0); }
    constexpr OpisUstawienia wOknie(const char *objectName) const
    {
        OpisUstawienia o = *this;
        o.kontrolka = objectName;
        return o;
    }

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
