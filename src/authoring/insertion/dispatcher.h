// The insertion dispatcher: one handler for the menu items and buttons of the insertion
// commands, where the command Tag selects a snippet, a list, a slot command or a window.
#pragma once

#include "authoring/insertion/tag_case.h"

#include <QByteArray>
#include <QString>

class QObject;
class QWidget;
struct TEdytor;

namespace shell {
class TekstySchowkow;
}

namespace authoring {

class StronaProjektu;

// What the commands need of the main window.
class KontekstPolecen {
public:
    virtual ~KontekstPolecen() = default;
    virtual TEdytor *dokument() = 0;  // the current document, or nullptr
    virtual WielkoscLiter wielkosc() const = 0;
    virtual QByteArray sufiks() const = 0;  // of empty elements: "" or " /"
    virtual bool zamykajElementyListy() const = 0;
    virtual StronaProjektu *stronaProjektu() = 0;  // where snippets go while the design page shows
    // The design page shows over a current document; it then runs its own editing commands.
    virtual bool projektWidoczny() = 0;
    virtual void polecenieProjektu(int numer) = 0;
    virtual shell::TekstySchowkow &schowki() = 0;
    // A window or tool command (3000 to 3044, 30151, 30221, 30330); false: it ended for lack of
    // a document and the focus stays.
    virtual bool polecenieOkna(int tag) = 0;
    virtual void paleta() = 0;  // the colour palette in its insertion mode
    virtual QWidget *rodzic() = 0;  // owner of the input boxes
};

// The Tag of a sender: a menu item's or button's, 0 for any other object.
int tagNadawcy(const QObject *nadawca);

// The design page's editing command a Tag runs there instead (align, bold, lists), or 0.
int polecenieStronyProjektu(int tag);

// Runs the command of the Tag; sender is the clicked component, which the PHP-variable items
// need. True when the focus goes back to the document's editor afterwards.
bool wykonajPolecenie(KontekstPolecen &kontekst, int tag, const QObject *nadawca);

// "Data i godzina": the clock's date and time as short date and long time, in the interface
// code page.
QByteArray dataIGodzina();

}  // namespace authoring
