// The main window's Edit and "Dokument" menus and the editors' context menu.
#include "app/main_window/tmglowny.h"

#include "shell/code_pages/code_pages_controller.h"
#include "shell/main_window/named_action.h"

#include <QMenu>
#include <QMenuBar>

using shell::nazwanaAkcja;

void TMGlowny::zbudujMenuEdycji()
{
    MEdycja = new QMenu(QStringLiteral("&Edycja"), this);
    MEdycja->setObjectName(QStringLiteral("Edycja1"));
    OpcCofnij = nazwanaAkcja(this, "OpcCofnij", "Cofnij", QKeySequence(Qt::CTRL | Qt::Key_Z));
    OpcPowtorz = nazwanaAkcja(this, "OpcPowtorz", "Powtórz", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    OpcWytnij = nazwanaAkcja(this, "OpcWytnij", "Wytnij", QKeySequence(Qt::CTRL | Qt::Key_X));
    OpcKopiuj = nazwanaAkcja(this, "OpcKopiuj", "Kopiuj", QKeySequence(Qt::CTRL | Qt::Key_C));
    OpcWklej = nazwanaAkcja(this, "OpcWklej", "Wklej", QKeySequence(Qt::CTRL | Qt::Key_V));
    OpcUsun = nazwanaAkcja(this, "OpcUsun", "Usuń", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    OpcTylkoDoOdczytu = nazwanaAkcja(this, "OpcTylkoDoOdczytu", "Tylko do odczytu", QKeySequence(Qt::CTRL | Qt::Key_I));
    OpcTylkoDoOdczytu->setCheckable(true);
    MEdycja->addActions({OpcCofnij, OpcPowtorz});
    MEdycja->addSeparator();
    MEdycja->addActions({OpcWytnij, OpcKopiuj, OpcWklej, OpcUsun});
    zbudujMenuSzukania();
    MEdycja->addAction(GMN55);
    MEdycja->addSeparator();
    MEdycja->addActions({OpcZnajdz, OpcZastap, GMN64, GMN100});
    MEdycja->addSeparator();
    MEdycja->addAction(GMN66);
    MEdycja->addMenu(GMN60);
    MEdycja->addSeparator();
    MNZmienLitery = m_kodowania->zbudujMenuKonwersji(MEdycja, QStringLiteral("MNZmienLitery"), false);
    MEdycja->addMenu(MNZmienLitery);
    MEdycja->addSeparator();
    MEdycja->addAction(OpcTylkoDoOdczytu);
    connect(OpcCofnij, &QAction::triggered, this, &TMGlowny::OpcCofnijExecute);
    connect(OpcPowtorz, &QAction::triggered, this, &TMGlowny::OpcPowtorzExecute);
    connect(OpcWytnij, &QAction::triggered, this, &TMGlowny::OpcWytnijExecute);
    connect(OpcKopiuj, &QAction::triggered, this, &TMGlowny::OpcKopiujExecute);
    connect(OpcWklej, &QAction::triggered, this, &TMGlowny::OpcWklejExecute);
    connect(OpcUsun, &QAction::triggered, this, &TMGlowny::OpcUsunExecute);
    connect(OpcTylkoDoOdczytu, &QAction::triggered, this, &TMGlowny::OpcTylkoDoOdczytuExecute);
}

void TMGlowny::zbudujMenuDokumentu()
{
    // The documents' items are put at the top as they open.
    MDokument = new QMenu(QStringLiteral("&Dokument"), this);
    MDokument->setObjectName(QStringLiteral("Dokument"));
    MDokument->addSeparator();
    GMN57 = nazwanaAkcja(this, "GMN57", "Podgląd dynamiczny", QKeySequence(Qt::CTRL | Qt::Key_L));
    GMN57->setCheckable(true);
    MDokument->addAction(GMN57);
    zbudujMenuTypow();
    MDokument->addMenu(GMN58);
    m_kodowania->zbudujMenuKodowan(MDokument);
    // The command inverts the check mark itself: undo the toggle the trigger made.
    connect(GMN57, &QAction::triggered, this, [this](bool checked) {
        GMN57->setChecked(!checked);
        GMN57Click();
    });
}

void TMGlowny::zbudujMenuEkranu()
{
    PopupEkran = new QMenu(this);
    PopupEkran->setObjectName(QStringLiteral("PopupEkran"));
    PopupEkran->addActions({OpcCofnij, OpcPowtorz});
    PopupEkran->addSeparator();
    PopupEkran->addActions({OpcWytnij, OpcKopiuj, OpcWklej, OpcUsun});
    PopupEkran->addSeparator();
    MNZmienLitery2 = m_kodowania->zbudujMenuKonwersji(PopupEkran, QStringLiteral("MNZmienLitery2"), true);
    PopupEkran->addMenu(MNZmienLitery2);
    MN_Zakladka1 = zbudujMenuZakladek(PopupEkran, QStringLiteral("MN_Zakladka1"));
    PopupEkran->addMenu(MN_Zakladka1);
}
