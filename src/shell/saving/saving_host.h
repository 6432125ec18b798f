// What the saving needs of the main window beyond shell::OknoGlowne. The main window implements it.
#pragma once

#include <QString>

class QLineEdit;

namespace shell {

class SavingHost {
public:
    virtual ~SavingHost() = default;
    virtual void rejestruj(const QString &sciezka) = 0;  // Rejestruj
    virtual void dokumentyZmienione() = 0;  // emits dokumentyZmienione
    virtual QLineEdit *adres() = 0;  // the preview page's Adres
    virtual QString folderProjektu() const = 0;  // the open project's page folder; empty without one
};

}  // namespace shell
