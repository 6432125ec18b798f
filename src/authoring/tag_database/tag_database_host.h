// What the tag database and its tree need of the main window beyond shell::OknoGlowne. The
// main window implements it.
#pragma once

#include <QString>

class TSynEdit;

namespace shell::highlighting {
class ZestawKolorow;
}

namespace authoring {

class StronaProjektu;

class TagDatabaseHost {
public:
    virtual ~TagDatabaseHost() = default;
    virtual shell::highlighting::ZestawKolorow &koloryKolorowania() = 0;  // koloryKolorowania()
    virtual TSynEdit *podpowiedz() = 0;  // Podpowiedz: the one-line hint pane
    virtual StronaProjektu *stronaProjektu() = 0;  // StronaProjektu, nullptr when none
    virtual QString sciezka(const QString &plik) = 0;  // Sciezka
};

}  // namespace authoring
