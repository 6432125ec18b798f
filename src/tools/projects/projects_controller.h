// The projects: the open project's record, its ".prj" file, the "Projekty" menu, the items of
// "Plik" and of the context menu, the new-project dialog and the project window.
#pragma once

#include "tools/projects/project_record.h"

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;
struct TEdytor;

namespace shell {
class OknoGlowne;
}

namespace tools {

class ProjectsHost;
class TMProjekt;

struct MiejscaProjektow {
    QMenuBar *pasek = nullptr;  // "Projekty" goes before przed
    QAction *przed = nullptr;
    QMenu *nowyDokument = nullptr;  // "Nowy dokument": Nowyprojekt1
    QMenu *plik = nullptr;  // ZAMPRJ goes before zamknijPrzed
    QAction *zamknijPrzed = nullptr;
    QMenu *ekran = nullptr;  // PopupEkran: PR22
};

class ProjectsController : public QObject {
    Q_OBJECT
public:
    ProjectsController(shell::OknoGlowne &okno, std::unique_ptr<ProjectsHost> host, QObject *parent = nullptr);
    ~ProjectsController() override;

    void zbuduj(const MiejscaProjektow &miejsca);

    bool ProjektOtwarty() const { return !Projekt.Nazwa.isEmpty(); }
    void PR1Click();  // "Nowy projekt"
    void PR5Click();  // "Otwórz projekt"
    void ZAMPRJClick();  // "Zamknij projekt"
    void PR2Click();  // "Dodaj plik do projektu": the current document
    void PR3Click();  // "Właściwości": the project window
    // "Generuj HTML" of a template site: the current document saved, the pictures copied and
    // the pages written to the public folders.
    void GenerujHTML();
    void dodajPlik(const QString &sciezka);  // PR2Click's list step for a file by its path
    void ZapiszProjekt();
    // Program end: the project window's notes and the project saved.
    void koniecProgramu();
    void AktualizujMySQL();  // the project items by the open project
    // The loader's step for a ".prj" file: the project read, then its flagged files opened.
    void WczytajProjekt(const QString &sciezka);
    // PR22 shows for a saved document the project does not list.
    void pokazPR22(const TEdytor &dokument);
    // Where the file dialogs start: the project's page folder; empty without a project.
    QString katalogStartowy() const;

    TProjekt Projekt;
    QString PlikProjektu;  // where the ".prj" was read from or goes to
    bool BladOdczytu = false;  // the ".prj" did not read whole: it is never written over
    QPointer<TMProjekt> MProjekt;  // the project window, at most one
    QLocale Locale;  // the date and time texts of the generated pages

    QMenu *Projekty = nullptr;
    QAction *PR1 = nullptr;
    QAction *PR5 = nullptr;
    QAction *ZAMPRJ2 = nullptr;
    QAction *PR2 = nullptr;
    QAction *PR6 = nullptr;
    QAction *PR3 = nullptr;
    QAction *Nowyprojekt1 = nullptr;
    QAction *ZAMPRJ = nullptr;
    QAction *PR22 = nullptr;

private:
    // ZapiszProjekt's write: false (opis saying why) when the file could not be written.
    bool zapiszPlik(QString *opis);
    void ustawTytul();
    void zamknijOkno();

    shell::OknoGlowne &m_okno;
    std::unique_ptr<ProjectsHost> m_host;
};

}  // namespace tools
