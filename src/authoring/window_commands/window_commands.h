// The window and tool commands of the insertion dispatcher (Tags 3000 to 3044, 30151, 30221,
// 30330): each opens its window as the command table says, or does its small job in place.
#pragma once

#include "authoring/insertion/tag_case.h"

#include <QByteArray>
#include <QString>

class QWidget;
struct TEdytor;

namespace authoring {

// The open project, as command 3012 needs it; an empty name means none.
struct ProjektOkien {
    QString nazwa;
    QString katalog;  // the project's folder
    QString katalogStron;  // its page folder
};

// What the commands need of the main window.
class KontekstOkien {
public:
    virtual ~KontekstOkien() = default;
    virtual QWidget *wlasciciel() = 0;  // owner of the windows
    virtual TEdytor *dokument() = 0;  // the current document, or nullptr
    virtual QString komunikat(int slot) const = 0;
    virtual WielkoscLiter wielkosc() const = 0;  // the configured tag case
    virtual QString wciecie() const = 0;  // indent prefix of generated code
    virtual QString sufiks() const = 0;  // of empty elements: "" or " /"
    // 3017 to 3020: the tag case of the whole current document.
    virtual void wielkoscTagow(bool wielkie, bool cudzyslowy) = 0;
    virtual QString filtrOtwierania() const = 0;  // the open dialog's filter, "|" form
    // 3014: the preview page shows; its browser is then refreshed instead.
    virtual bool podgladWidoczny() = 0;
    virtual void odswiezPodglad() = 0;
    // 3012.
    virtual ProjektOkien projekt() = 0;
    virtual bool zapiszDokument(TEdytor &dokument, const QString &sciezka) = 0;
    virtual void dodajDoProjektu() = 0;  // the current document joins the open project
    virtual void ulozWkrotce() = 0;  // the window re-lays itself out on one of the next ticks
};

// Runs a window or tool command; zNadawca: it came from a menu item or button, not from a
// plug-in or the project commands. False when it ended for lack of a document.
bool wykonajPolecenieOkna(KontekstOkien &kontekst, int tag, bool zNadawca);

// Shown when a window fails to open: a beep and message slot 4.
void bladOtwarciaOkna(KontekstOkien &kontekst);

}  // namespace authoring
