// What the projects need of the main window beyond shell::OknoGlowne. The main window
// implements it.
#pragma once

#include <QString>

namespace tools {

class ProjectsHost {
public:
    virtual ~ProjectsHost() = default;
    virtual void zapiszBiezacy() = 0;  // OpcZapiszExecute
    // TagPolecenia := 3012, then WstawElement without a sender: the document wizard, whose page
    // is saved into the open project.
    virtual void kreatorDokumentu() = 0;
    virtual void wczytajPlik(const QString &sciezka) = 0;  // Wczytaj_plik
    virtual void rejestruj(const QString &sciezka) = 0;  // Rejestruj
    virtual void aktualizujMySQL() = 0;  // the main window's Tools refresh, after a new project
};

}  // namespace tools
