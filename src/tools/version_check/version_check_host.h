// What the version check and its 2 s timer need of the main window beyond shell::OknoGlowne.
#pragma once

#include <QString>

namespace shell {
struct TJvTipOfDay;
}

namespace tools {

class VersionCheckHost {
public:
    virtual ~VersionCheckHost() = default;
    virtual bool &sprawdzanieWersji() = 0;  // SprawdzanieWersji: a check runs
    virtual int uruchomien() const = 0;  // Uruchomien
    virtual QString nazwaJezyka() const = 0;  // NazwaJezyka
    virtual shell::TJvTipOfDay &tipsy() = 0;  // JvTip
    virtual void pokazTipsy() = 0;  // Pokaoknoztipsami1Click
    virtual bool tipsyWylaczone() const = 0;  // "Tipsy" of the settings key; missing is false
};

}  // namespace tools
