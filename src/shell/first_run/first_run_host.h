// What the first-run wizard needs of the main window: its core and the settings dialog's host
// for the hidden dialog, the return to defaults, the standard profile and the splash.
#pragma once

#include "platform/registry/registry.h"

namespace shell {

class OknoGlowne;
class SettingsDialogHost;

class FirstRunHost {
public:
    virtual ~FirstRunHost() = default;
    virtual OknoGlowne &okno() = 0;
    virtual SettingsDialogHost &hostUstawien() = 0;
    virtual platform::RegRoot kluczGlowny() const = 0;
    virtual void domyslneUstawienia() = 0;  // Domyslne_Ustawienia
    virtual void importujStandard() = 0;  // ImportujUstawienia without a sender: silent
    // Frees the splash once it has faded; nothing while there is none.
    virtual void zwolnijWizytowke() = 0;
};

}  // namespace shell
