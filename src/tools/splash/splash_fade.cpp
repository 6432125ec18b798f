/*
 * Moves the splash's fade on by one tick and reports when to close.
 */
#include "tools/splash/splash_fade.h"

namespace tools {

namespace {
constexpr int kZanikniete = 5;
constexpr int kKrokZanikania = 5;
constexpr int kNajwiecejTykniec = 2000;
}  // namespace

bool ZanikanieWizytowki::krok()
{
    ++licznik;
    if (przezroczystosc < kZanikniete) {
        Tag = 1;
    } else {
        if (przezroczystosc > 190 && przezroczystosc < 200)
            etykieta = false;
        przezroczystosc -= kKrokZanikania;
    }
    // Taken before the limit test below: tick 2001 allows closing, tick 2002 reports it.
    const bool zamknij = przezroczystosc < kZanikniete && zamykanieWolne;
    if (licznik > kNajwiecejTykniec)
        zamykanieWolne = true;
    return zamknij;
}

}  // namespace tools
