// The outside browsers of the preview: which program gets which address for a menu Tag.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

class QUrl;

namespace tools {

// The browser Tags of the outside-preview items.
enum PrzegladarkaTag : int {
    PrzegladarkaDomyslna = 0,  // the desktop's default browser
    PrzegladarkaIE = 1,  // "Internet Explorer": opened like the default one
    PrzegladarkaNetscape = 2,  // Konf_PRGP_2
    PrzegladarkaOpera = 3,  // Konf_PRGP_3
    PrzegladarkaMozilla = 4,  // Konf_PRGP_18
};

struct WywolaniePrzegladarki {
    bool domyslna = false;  // open the address with the desktop's handler
    QString program;  // otherwise start this program ...
    QStringList argumenty;  // ... with the address as its one argument
    bool operator==(const WywolaniePrzegladarki &) const = default;
};

// What the Tag runs for the address: nothing (an empty program) when the browser's path is not
// set. programy are Konf_PRGP_2, Konf_PRGP_3 and Konf_PRGP_18.
WywolaniePrzegladarki wywolaniePrzegladarki(int tag, const QUrl &adres, const std::array<QString, 3> &programy);

// Carries the call out through the launcher; false when nothing was started.
bool uruchomPrzegladarke(const WywolaniePrzegladarki &wywolanie);

}  // namespace tools
