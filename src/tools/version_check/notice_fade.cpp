/*
 * Steps the notice through fade-in, countdown and fade-out; a close request before tag 2 is
 * refused and starts the fade-out.
 */
#include "tools/version_check/notice_fade.h"

namespace tools {

bool ZanikanieReklamy::krok()
{
    if (!zanikanie)
        return false;
    if (tag == 0) {
        przezroczystosc += kKrok;
        // Step 63 reaches 252, which goes back to 248 as the fade stops.
        if (przezroczystosc >= kPelna) {
            tag = 1;
            zanikanie = false;
            odliczanie = true;
            przezroczystosc -= kKrok;
        }
        return false;
    }
    przezroczystosc -= kKrok;
    if (przezroczystosc < kZgaszona) {
        przezroczystosc = 0;
        tag = 2;
        zanikanie = false;
        return true;
    }
    return false;
}

bool ZanikanieReklamy::sekunda()
{
    if (!odliczanie)
        return false;
    // True from tick 31 on.
    return ++sekundy > kSekundy;
}

bool ZanikanieReklamy::zamkniecie()
{
    if (tag == 2)
        return true;
    tag = 1;
    zanikanie = true;
    return false;
}

}  // namespace tools
