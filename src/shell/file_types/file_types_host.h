// What the file-type controller needs of the main window beyond shell::OknoGlowne. The main
// window implements it; tests may use a fake.
#pragma once

class QString;
class TSynAutoComplete;

namespace shell {

class FileTypesHost {
public:
    virtual ~FileTypesHost() = default;
    virtual void zmienKodowanie(int kodowanie) = 0;  // Zmien_Kodowanie
    virtual TSynAutoComplete *autouzupelnianie() = 0;  // Autouzupelnianie
    virtual QString &sufiksXHTML() = 0;  // SufiksXHTML
    virtual void zaladujHintPomoc(int typPliku) = 0;  // ZaladujHintPomoc
    virtual void ustawieniaOkna(int index) = 0;  // UstawieniaOkna
};

}  // namespace shell
