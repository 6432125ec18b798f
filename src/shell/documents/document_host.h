// What the document controller needs of the main window. The main window implements it;
// tests use a fake. The hooks with a body stand for steps of other parts of the window and
// do nothing until the window fills them in.
#pragma once

#include "shell/documents/editor_settings.h"

#include <QIcon>
#include <QString>
#include <array>

class QAction;
class QMenu;
class QWidget;
struct TEdytor;

namespace platform {
class TStatusBar;
}

namespace shell {

// The window's components the document controller switches itself (none owned; any may be
// missing).
struct ElementyDokumentow {
    QWidget *OgolnaZak = nullptr;  // the pages under the documents
    QWidget *PanelAnaliza = nullptr;  // the analyser's statistics panel
    QWidget *Ramka = nullptr;  // the tag inspector's rows
    QAction *GMN97 = nullptr;  // "Dokument XHTML"
    QAction *OpcNowy = nullptr;
    QAction *OpcTylkoDoOdczytu = nullptr;
    std::array<QAction *, 3> TZ{};  // the selection modes TZ1 to TZ3
};

class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    // The main window: parent of the questions and root of the named menu items, actions,
    // tool buttons, toolbars and panels ("GMN12", "OpcKopiuj", "PasekNarzedzi_HTML", "Ramka" ...).
    virtual QWidget *okno() = 0;
    virtual int &kodOperacji() = 0;  // KodOperacji
    virtual QString komunikat(int slot) const = 0;  // message table
    virtual platform::TStatusBar *pasekStatusu() = 0;  // Status
    virtual UstawieniaEdytora ustawieniaEdytora() const = 0;
    virtual int kodowanieNowych() const = 0;  // Konf_Kodowanie
    virtual bool pasekStatusuWlaczony() const = 0;  // Konf_PasekStatus
    virtual QString nazwaTypu(int typPliku) const = 0;  // with " (XHTML)" where it applies
    virtual QString nazwaKodowania(int kodowanie) const = 0;
    // Zapisz_plik of this document: true when the file was written (false when it failed or its
    // dialog was cancelled).
    virtual bool zapiszPlik(TEdytor &dokument, const QString &sciezka) = 0;

    virtual QIcon obrazek(int) const { return {}; }  // the window's image list
    virtual QMenu *menuEkranu() { return nullptr; }  // PopupEkran
    virtual bool zapiszDokument(TEdytor &) { return false; }  // OpcZapiszExecute on it
    virtual bool projektOtwarty() const { return false; }
    virtual void dodajDoProjektu() {}  // PR2Click
    virtual void dodajPlikDoProjektu(const QString &) {}  // a file by its path joins the project
    virtual void zamknijProjekt() {}  // ZAMPRJClick
    virtual bool testujPlik(const QString &) { return false; }  // TestujPlik: taken over
    virtual void wczytajPlik(const QString &) {}  // Wczytaj_plik
    virtual void usunTemp(TEdytor &) {}  // UsunTemp
    virtual void dokumentZamykany(TEdytor &) {}  // the document is about to go
    virtual bool wysylanieTrwa() const { return false; }  // an FTP upload is running
    virtual bool schowekPusty(int) const { return true; }  // clipboard slot 1 to 10
    virtual void blokadaAnalizy(bool) {}  // the analyser's blocking flag
    virtual void analizaDokumentu() {}  // AnalizaDokumentu
    virtual void ustawFocus() {}  // UstawFocus
    // A new editor: bind its events to the window's handlers.
    virtual void edytorUtworzony(TEdytor &) {}
    // Document n became current: completion target, code page and type applied, live preview,
    // XHTML mode, inline previews hidden, the side panel's file name.
    virtual void dokumentAktywny(TEdytor &) {}
    // The status bar was filled; the size text for the side panel.
    virtual void rozmiarDokumentu(const QString &) {}
    // A document was created: timer tick count, autocorrection, re-layout, statistics fields,
    // the insertion buttons enabled.
    virtual void dokumentUtworzony() {}
    // The last document was closed: the insertion buttons disabled.
    virtual void brakDokumentow() {}
    virtual ElementyDokumentow elementy() const { return {}; }
};

}  // namespace shell
