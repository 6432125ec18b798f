// What the Help menu, the about box and the tips need of the main window beyond
// shell::OknoGlowne.
#pragma once

#include "platform/registry/registry.h"

#include <QString>

namespace shell {
struct TJvTipOfDay;
}

namespace tools {

class HelpHost {
public:
    virtual ~HelpHost() = default;
    virtual QString nazwaJezyka() const = 0;  // NazwaJezyka: "polski" for the built-in language
    virtual platform::RegRoot kluczGlowny() const = 0;  // KluczGlowny
    virtual shell::TJvTipOfDay &tipsy() = 0;  // JvTip
    virtual bool kreatorOtwarty() const = 0;  // the first-run wizard is open
    virtual bool plaskieIkony() const = 0;  // Konf_PlaskieIkony
};

}  // namespace tools
