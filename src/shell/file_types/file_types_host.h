// What the file-type controller needs of the main window beyond shell::OknoGlowne. The main window
// implements it.
#pragma once

class QAction;
class QLineEdit;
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
    virtual QAction *przelacznikXHTML() = 0;  // GMN97
    virtual QLineEdit *poleRodzaju() = 0;  // ANR3 while the analysis page shows, else nullptr
};

}  // namespace shell
