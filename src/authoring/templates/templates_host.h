// What the page templates need of the main window beyond shell::OknoGlowne. The main window
// implements it.
#pragma once

#include <QString>

class QWidget;
struct TEdytor;

namespace authoring {

class TemplatesHost {
public:
    virtual ~TemplatesHost() = default;
    virtual QString sufiksXHTML() const = 0;  // SufiksXHTML
    virtual bool projektOtwarty() const = 0;  // ProjektOtwarty
    virtual QString nazwaProjektu() const = 0;  // the open project's name
    virtual QString autorProjektu() const = 0;  // the open project's author
    virtual void zmienTypPliku(int typ) = 0;  // Zmien_TypPliku
    virtual bool zapiszDokument(TEdytor &dokument) = 0;  // zapiszDokument
    virtual void analizaDokumentu() = 0;  // AnalizaDokumentu
    virtual void otworzDokument(const QString &sciezka) = 0;  // OtworzDokument
    virtual void wczytajPlik(const QString &sciezka) = 0;  // Wczytaj_plik
    virtual void zaladujJezyk(QWidget *okno) = 0;  // ZaladujJezyk
    virtual void oddajKodProjektu() = 0;  // leaves the design page, its HTML back in the editor
};

}  // namespace authoring
