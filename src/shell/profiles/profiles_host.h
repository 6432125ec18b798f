// What the profile commands need of the main window beyond its core and its settings: the
// highlighters' colours and the image list. The main window implements it.
#pragma once

#include <QIcon>

namespace shell {

namespace highlighting {
class ZestawKolorow;
}

class ProfilesHost {
public:
    virtual ~ProfilesHost() = default;
    virtual highlighting::ZestawKolorow &koloryKolorowania() = 0;  // koloryKolorowania
    virtual QIcon obrazek(int indeks) const = 0;  // the window's image list
};

}  // namespace shell
