// The open documents in tab order and the current one. A plain model: the tab widget and the
// "Dokument" menu follow it.
#pragma once

#include "shell/documents/tedytor.h"

#include <QKeySequence>
#include <QString>
#include <memory>
#include <vector>

namespace shell {

// New-document modes of TrybNowego.
enum TrybNowegoDokumentu {
    TrybBezczynny = 0,
    TrybAnulowano = 1,  // a close was cancelled: closing all stops
    TrybPrzeladuj = 3,  // reuse the current document's record, tab and editor
    TrybNowyZPytaniem = 5,  // new document, with the project question
    TrybNowyBezPytania = 9,  // new document, without the project question
    TrybNic = 10,  // create nothing (a project file is about to be loaded)
};

// A name counts as untitled when it begins with the untitled text (message slot 0).
bool bezNazwy(const QString &nazwaPliku, const QString &tekstBezNazwy);
// The same path whatever its spelling: absolute, cleaned, links resolved when the file exists.
QString normalizujSciezke(const QString &sciezka);

class DocumentList {
public:
    static constexpr int MaksDokumentow = 101;
    static constexpr int OstatniSkrot = 10;  // Ctrl+1 .. Ctrl+9 and Ctrl+0 are given

    int TrybNowego = TrybBezczynny;
    QString NazwaNowego;

    int IloscDokumentow() const { return static_cast<int>(m_dokumenty.size()); }
    int AktualnyIndeks() const { return m_aktualny; }
    TEdytor *AktualnyDokument() const { return m_aktualnyDokument; }
    int LicznikDokumentow() const { return m_licznik; }
    TEdytor *Dokument(int indeks) const;
    // Index of the record in the list, -1 when it is not there (any more).
    int indeks(const TEdytor *dokument) const;
    bool pelna() const { return IloscDokumentow() >= MaksDokumentow; }

    // Counts one more document created since start and answers its number for the names.
    int nastepnyNumer() { return ++m_licznik; }
    // The name of a new document: the file-name part of NazwaNowego, or the untitled text,
    // a blank and the number of documents open.
    QString nazwaNowego(const QString &tekstBezNazwy) const;

    // Appends the record at the end; answers its index, or -1 when the list is full.
    int dodaj(std::unique_ptr<TEdytor> dokument);
    // Takes the record out; later ones move down and their menu items get their new index.
    // The current index then names the one that moved into its place, or the one before when
    // the last was taken (-1 when none is left). Answers the record, null for a bad index.
    std::unique_ptr<TEdytor> usun(int indeks);
    // Makes document n current (none when the list is empty or n is out of range).
    void ustawAktualny(int indeks);

    // The first document key number (1 to 10) no open document's menu item carries; 0 when all are.
    int wolnySkrot() const;
    // Index of the open document of this file, comparing whole normalised paths; -1 none.
    int znajdz(const QString &sciezka) const;

private:
    std::vector<std::unique_ptr<TEdytor>> m_dokumenty;
    int m_aktualny = -1;
    TEdytor *m_aktualnyDokument = nullptr;
    int m_licznik = 0;
};

// The key of document number 1 to 10, as the menu items carry it: Ctrl+1 ... Ctrl+9, Ctrl+0. A
// desktop takes Alt+F1 ... Alt+F10 first, and Alt with a digit is the private slots' key.
QKeySequence skrotDokumentu(int numer);

}  // namespace shell
