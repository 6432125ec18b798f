/*
 * Builds the text toolbar and the menus of the text commands and wires their items to the
 * TextBlocksController handlers. The tables give numbers, tags, object names and captions;
 * zbudujPoleceniaTekstu turns them into actions and keeps the menus and several of the actions in
 * the controller's public fields. A handler learns what was chosen from the action it receives:
 * toolbar buttons carry their number in the object name, which numerPrzyciskuTekstu reads back,
 * and the paste and selection-mode items carry it as a tag.
 */
#include "shell/text_blocks/text_block_menus.h"

#include "shell/forms/form_builder.h"
#include "shell/main_window/tag.h"
#include "shell/text_blocks/paste_as.h"
#include "shell/text_blocks/text_blocks_controller.h"

#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

namespace shell {

namespace {

struct PrzyciskTekstu {
    int numer;
    const char *podpowiedz;  // UTF-8
};

const PrzyciskTekstu kPrzyciskiTekstu[] = {
    {1, "Wcięcie..."},           {2, "Wyrównanie do lewej..."}, {3, "Wyśrodkowanie..."}, {4, "Wyrównanie do prawej..."},
    {5, "Justowanie"},           {6, "Punktowanie..."},         {7, "Numerowanie..."},   {10, "Usuń duplikaty..."},
    {11, "Usuń puste linie..."},
};

// These must stay equal to the numbers of the two removal buttons in kPrzyciskiTekstu, since the
// click handler uses them to tell those commands from the block operations.
enum : int { PrzyciskDuplikaty = 10, PrzyciskPuste = 11 };

struct PozycjaWklejJako {
    int tag;
    const char *wMenu;  // the Edit menu's item
    const char *wKontekscie;  // the context menu's item
    const char *podpis;
};

// Both menus show what goes in: print( is what Tag 3 inserts from either.
const PozycjaWklejJako kWklejJako[] = {
    {WklejCudzyslow, "echo2", "N17", "\" \""},
    {WklejEcho, "echo3", "echo1", "echo \" \";"},
    {WklejPrint, "print1", "printf1", "print(\" \");"},
    {WklejDocumentWrite, "documentwrite2", "documentwrite1", "document.write(\" \");"},
    {WklejAlert, "alert2", "alert1", "alert(\" \");"},
    {WklejHtmlNaTekst, "HTMLTXT1", "HTMLTXT2", "HTML->TXT"},
    {WklejTekstNaHtml, "XTHTML1", "XTHTML2", "TXT->HTML"},
};

// Puts the submenu right after the paste item, or at the end when there is none.
void poWklej(QMenu *menu, QAction *wklej, QMenu *podmenu)
{
    const QList<QAction *> pozycje = menu->actions();
    const qsizetype i = pozycje.indexOf(wklej);
    // insertMenu appends when given nullptr, so a missing paste item (index -1) and one in last
    // place both lead to the end. With paste at index 2 of 5 the submenu goes before the action at
    // index 3.
    QAction *przed = i >= 0 && i + 1 < pozycje.size() ? pozycje[i + 1] : nullptr;
    menu->insertMenu(przed, podmenu);
}

}  // namespace

QMenu *TextBlocksController::menuWklejJako(QWidget *rodzic, const char *nazwa, bool kontekst)
{
    QMenu *menu = nazwaneMenu(rodzic, QLatin1String(nazwa), QStringLiteral("Wklej jako"));
    for (const PozycjaWklejJako &p : kWklejJako) {
        QAction *pozycja = nazwanaAkcja(menu, QLatin1String(kontekst ? p.wKontekscie : p.wMenu),
                                        QString::fromUtf8(p.podpis));
        setTag(pozycja, p.tag);
        menu->addAction(pozycja);
        // The action itself is captured because WklejJakoElementy reads the tag set above to
        // choose the conversion.
        connect(pozycja, &QAction::triggered, this, [this, pozycja] { WklejJakoElementy(pozycja); });
    }
    return menu;
}

int numerPrzyciskuTekstu(const QObject *sender)
{
    if (!sender || !sender->objectName().startsWith(QLatin1String("OPCJA")))
        return 0;
    // OPCJA10 gives 10 from the characters after the five-letter prefix. A remainder that is no
    // number makes toInt return 0, the same answer as for a foreign sender.
    return sender->objectName().mid(5).toInt();
}

void TextBlocksController::zbudujPoleceniaTekstu(QMainWindow *okno, QMenu *menuEdycji, QMenu *menuOpcji,
                                                 QMenu *menuEkranu, QAction *wklej)
{
    PasekNarzedzi_Tekst = pasekOkna(okno, "PasekNarzedzi_Tekst", QStringLiteral("Tekst"));
    for (const PrzyciskTekstu &p : kPrzyciskiTekstu) {
        const QString tekst = QString::fromUtf8(p.podpowiedz);
        QAction *przycisk = nazwanaAkcja(PasekNarzedzi_Tekst, QStringLiteral("OPCJA") + QString::number(p.numer),
                                         tekst);
        przycisk->setToolTip(tekst);
        PasekNarzedzi_Tekst->addAction(przycisk);
        // numer is copied into the lambda to pick the handler, while OperacjeNaTekscie works its
        // number out again from the button's name, so the name and the table must agree.
        connect(przycisk, &QAction::triggered, this, [this, przycisk, numer = p.numer] {
            if (numer == PrzyciskDuplikaty)
                UsuwanieDuplikaty(przycisk);
            else if (numer == PrzyciskPuste)
                UsunPusteLinie(przycisk);
            else
                OperacjeNaTekscie(przycisk);
        });
    }

    GMN62 = nazwaneMenu(menuEdycji, QStringLiteral("GMN62"), QStringLiteral("Przetwórz"));
    Usuduplikaty1 = nazwanaAkcja(GMN62, QStringLiteral("Usuduplikaty1"), QStringLiteral("Usuń identyczne linie"));
    Usupustelinie1 = nazwanaAkcja(GMN62, QStringLiteral("Usupustelinie1"), QStringLiteral("Usuń puste linie"));
    GMN62->addActions({Usuduplikaty1, Usupustelinie1});
    menuEdycji->addSeparator();
    menuEdycji->addMenu(GMN62);
    connect(Usuduplikaty1, &QAction::triggered, this, [this] { UsuwanieDuplikaty(Usuduplikaty1); });
    connect(Usupustelinie1, &QAction::triggered, this, [this] { UsunPusteLinie(Usupustelinie1); });

    WklejJako2 = menuWklejJako(menuEdycji, "WklejJako2", false);
    poWklej(menuEdycji, wklej, WklejJako2);
    WklejJako = menuWklejJako(menuEkranu, "WklejJako", true);
    poWklej(menuEkranu, wklej, WklejJako);

    rybzaznaczenia1 = podmenu(menuOpcji, "rybzaznaczenia1", QStringLiteral("Tryb zaznaczenia"));
    // A QActionGroup is exclusive by default, so checking one mode unchecks the others.
    auto *grupa = new QActionGroup(rybzaznaczenia1);
    const char *const tryby[] = {"Normalny", "Linia", "Kolumna"};
    QAction **pozycje[] = {&TZ1, &TZ2, &TZ3};
    for (int i = 0; i < 3; ++i) {
        QAction *tryb = nazwanaAkcja(rybzaznaczenia1, QStringLiteral("TZ") + QString::number(i + 1),
                                     QString::fromUtf8(tryby[i]));
        tryb->setCheckable(true);
        tryb->setChecked(i == 0);
        // The tag is the zero-based mode that TZ1Click casts to the selection mode, one less than
        // the number in the name: TZ3 has tag 2, Kolumna.
        setTag(tryb, i);
        grupa->addAction(tryb);
        rybzaznaczenia1->addAction(tryb);
        *pozycje[i] = tryb;
        connect(tryb, &QAction::triggered, this, [this, tryb] { TZ1Click(tryb); });
    }
}

}  // namespace shell
