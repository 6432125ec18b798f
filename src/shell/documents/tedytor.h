// One open document: its file, state, editor and tab page.
#pragma once

#include <QDateTime>
#include <QString>

class QAction;
class QWidget;
class TSynEdit;

namespace shell {
class WidokDokumentu;
}

struct TEdytor {
    TEdytor() = default;
    TEdytor(const TEdytor &) = delete;
    TEdytor &operator=(const TEdytor &) = delete;
    ~TEdytor() { FTPHaslo.fill(QChar(0)); }

    // OryginalneKodowanie of a document whose file was never loaded.
    static constexpr int NigdyNieWczytany = -3;

    QAction *MenuOkna = nullptr;  // item in the "Dokument" menu; its data() is the list index
    // NazwaPliku and Modyfikowany change through document_state.h, which keeps Widok in step.
    QString NazwaPliku;  // full path, or the untitled name (message slot 0, a blank, a number)
    QString NazwaTemp;  // preview copy, empty when none
    bool TylkoDoOdczytu = false;
    bool Modyfikowany = false;
    int TypPliku = 0;  // 0 to 16
    int Kodowanie = 0;  // code page of the text in the editor, 0 to 9
    int OryginalneKodowanie = NigdyNieWczytany;  // code page of the file as loaded
    int Czas = 0;  // seconds worked on
    int IloscZnakow = 0;  // characters typed
    bool KilkaKodowan = false;  // letters of several code pages found at load
    bool UTF8 = false;  // loaded as valid UTF-8: kept as it is, never converted
    int ZaznaczonaLinia = -1;  // error line, -1 none
    int AktywnaLinia = -1;  // active line, -1 none
    QString FTPSerwer;
    QString FTPUzytkownik;
    QString FTPHaslo;  // kept in memory only: never shown, logged or written
    QString FTPKonto;
    QString FTPSciezka;  // remote folder; not empty marks a document opened over FTP
    bool NieWyslany = false;  // its last save did not reach the server
    QDateTime CzasPliku;  // last-write time after the last load or save
    TSynEdit *Edytor = nullptr;  // owned by the tab page
    QWidget *Zakladka = nullptr;  // page in the documents' tab widget
    shell::WidokDokumentu *Widok = nullptr;  // the window's documents; null for a record of its own

    bool zFTP() const { return !FTPSciezka.isEmpty(); }
};
