// The main window's Edit and "Dokument" menus and the editors' context menu.
#include "app/main_window/tmglowny.h"

#include "shell/code_pages/code_pages_controller.h"
#include "shell/editing/edit_controller.h"
#include "shell/file_types/file_types_controller.h"
#include "shell/forms/form_builder.h"
#include "shell/main_window/tag.h"
#include "shell/search/search_controller.h"

#include <QMenu>
#include <QMenuBar>

using shell::nazwanaAkcja;

// Fills the menu but does not put it on the bar; zbudujMenu does that afterwards, which fixes its
// place. kodowania() must already be built, so the constructor runs zbudujKodowania before the
// menus.
void TMGlowny::zbudujMenuEdycji()
{
    MEdycja = shell::Formularz(this).nowy<QMenu>("Edycja1", QStringLiteral("&Edycja"));
    zbudujEdycje();
    // Created here but added only at the end of the function, after the search items and the
    // letter conversions, so it closes the menu.
    OpcTylkoDoOdczytu = nazwanaAkcja(this, "OpcTylkoDoOdczytu", "Tylko do odczytu", QKeySequence(Qt::CTRL | Qt::Key_I));
    OpcTylkoDoOdczytu->setCheckable(true);
    zbudujMenuSzukania();
    MEdycja->addSeparator();
    MNZmienLitery = kodowania().zbudujMenuKonwersji(MEdycja, QStringLiteral("MNZmienLitery"), false);
    MEdycja->addMenu(MNZmienLitery);
    MEdycja->addSeparator();
    MEdycja->addAction(OpcTylkoDoOdczytu);
    connect(OpcTylkoDoOdczytu, &QAction::triggered, this, &TMGlowny::OpcTylkoDoOdczytuExecute);
}

void TMGlowny::zbudujMenuDokumentu()
{
    // The documents' items are put at the top as they open.
    MDokument = shell::Formularz(this).nowy<QMenu>("Dokument", QStringLiteral("&Dokument"));
    // The separator is the lower edge of the document list: items put in above it stay apart from
    // the fixed commands below.
    MDokument->addSeparator();
    GMN57 = nazwanaAkcja(this, "GMN57", "Podgląd dynamiczny", QKeySequence(Qt::CTRL | Qt::Key_L));
    GMN57->setCheckable(true);
    MDokument->addAction(GMN57);
    typyPlikow().zbudujMenuTypow(MDokument);
    kodowania().zbudujMenuKodowan(MDokument);
    // The command inverts the check mark itself: undo the toggle the trigger made.
    connect(GMN57, &QAction::triggered, this, [this](bool checked) {
        // Say the item is off: the click turns it on and sends triggered(true), this line sets it
        // back to off, and GMN57Click then does the real inversion. setChecked does not emit
        // triggered, so the slot is not entered again.
        GMN57->setChecked(!checked);
        GMN57Click();
    });
}

// Must run after zbudujMenuEdycji, because the edit and search controllers add their own entries
// to this popup.
void TMGlowny::zbudujMenuEkranu()
{
    PopupEkran = shell::Formularz(this).nowy<QMenu>("PopupEkran");
    edycja().zbudujMenuEkranu(PopupEkran);
    PopupEkran->addSeparator();
    MNZmienLitery2 = kodowania().zbudujMenuKonwersji(PopupEkran, QStringLiteral("MNZmienLitery2"), true);
    PopupEkran->addMenu(MNZmienLitery2);
    szukanie().zbudujMenuEkranu(PopupEkran);
}
