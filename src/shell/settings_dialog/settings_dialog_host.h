// What the settings dialog needs of the main window beyond its core: the settings root, saving
// and loading the settings, the palette's pick, the optional closing tags and the highlighter
// colours.
#pragma once

#include "platform/registry/registry.h"

#include <QString>
#include <QStringList>

namespace shell::highlighting {
class ZestawKolorow;
}

namespace shell {

class SettingsDialogHost {
public:
    virtual ~SettingsDialogHost() = default;
    virtual platform::RegRoot kluczGlowny() const = 0;  // KluczGlowny
    // Zapisz_Ustawienia: false when saving failed, which it has reported itself.
    virtual bool zapiszUstawienia() = 0;
    virtual void wczytajUstawienia() = 0;  // Wczytaj_Ustawienia, which applies them
    // The palette, modal: the picked colour as "#RRGGBB", empty when nothing was picked.
    virtual QString wybierzKolor() = 0;
    // The optional closing tags with an auto-close switch, lower case, in Konf_POM order.
    virtual QStringList znacznikiOpcjonalne() const = 0;
    virtual highlighting::ZestawKolorow &koloryKolorowania() = 0;  // koloryKolorowania
};

}  // namespace shell
