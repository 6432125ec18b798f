/*
 * Builds the text toolbar, the submenu that cleans up lines, two paste-as submenus and the choice
 * of selection mode, and stores them in the window's fields. Captions, names and tags come mostly
 * from constant tables. Each action hands itself to a window command when triggered, so one
 * command can serve many items and tell them apart by object name or tag. The window's menus and
 * its edit and settings controllers have to be ready before zbudujPoleceniaTekstu() runs.
 */
#include "app/text_blocks/text_block_menus.h"

#include "shell/main_window/named_action.h"
#include "shell/main_window/tag.h"
#include "app/main_window/tmglowny.h"
#include "shell/editing/edit_controller.h"
#include "shell/settings/settings_controller.h"
#include "shell/text_blocks/paste_as.h"

#include <QActionGroup>
#include <QMenu>
#include <QToolBar>

namespace shell {

namespace {

// One toolbar button; the same text serves as its caption and its tooltip.
struct PrzyciskTekstu {
    int numer;
    const char *podpowiedz;  // UTF-8
};

// The numbers become part of the object names, such as OPCJA10, and numerPrzyciskuTekstu() reads
// them back. They are identifiers and not positions, so rows may be reordered, but a changed
// number changes what the commands receive.
const PrzyciskTekstu kPrzyciskiTekstu[] = {
    {1, "Wcięcie..."},
    {2, "Wyrównanie do lewej..."},
    {3, "Wyśrodkowanie..."},
    {4, "Wyrównanie do prawej..."},
    {5, "Justowanie"},
    {6, "Punktowanie..."},
    {7, "Numerowanie..."},
    {10, "Usuń duplikaty..."},
    {11, "Usuń puste linie..."},
};

// Must match the rows 10 and 11 above: these two buttons have commands of their own, while the
// others share OperacjeNaTekscie().
enum : int { PrzyciskDuplikaty = 10, PrzyciskPuste = 11 };

// One kind of pasting that appears in both menus. The two copies have different object names but
// the same tag, so the command acts alike from either.
struct PozycjaWklejJako {
    int tag;
    const char *wMenu;        // the Edit menu's item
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

// The flag kontekst only picks which of the two object names is used; captions, tags and order are
// the same in both menus.
QMenu *menuWklejJako(TMGlowny &okno, QWidget *rodzic, const char *nazwa, bool kontekst)
{
    auto *menu = new QMenu(QStringLiteral("Wklej jako"), rodzic);
    menu->setObjectName(QLatin1String(nazwa));
    for (const PozycjaWklejJako &p : kWklejJako) {
        QAction *pozycja = nazwanaAkcja(menu, QLatin1String(kontekst ? p.wKontekscie : p.wMenu),
                                        QString::fromUtf8(p.podpis));
        setTag(pozycja, p.tag);
        menu->addAction(pozycja);
        // The action is captured by pointer and passed as the sender, because its tag tells
        // WklejJakoElementy() what to insert. With the window as the context object, the
        // connection ends when the window is destroyed.
        QObject::connect(pozycja, &QAction::triggered, &okno, [&okno, pozycja] { okno.WklejJakoElementy(pozycja); });
    }
    return menu;
}

// Puts the submenu right after the paste item, or at the end when there is none.
void poWklej(QMenu *menu, QAction *wklej, QMenu *podmenu)
{
    const QList<QAction *> pozycje = menu->actions();
    const qsizetype i = pozycje.indexOf(wklej);
    // A null przed makes insertMenu() append. With paste at 3 of 6 actions the submenu goes before
    // the action at 4; with paste last, at 5, or not found, at -1, there is nothing to go before
    // and the submenu is added at the end.
    QAction *przed = i >= 0 && i + 1 < pozycje.size() ? pozycje[i + 1] : nullptr;
    menu->insertMenu(przed, podmenu);
}

}  // namespace

// Gives 0 for a null sender or one with another name, such as the menu item Usuduplikaty1. No
// button has that number, so 0 can stand for "not a toolbar button".
int numerPrzyciskuTekstu(const QObject *sender)
{
    if (!sender || !sender->objectName().startsWith(QLatin1String("OPCJA")))
        return 0;
    // Skips the five letters of the prefix: OPCJA10 leaves "10" and gives 10. If no valid number
    // follows, toInt() gives 0 as well.
    return sender->objectName().mid(5).toInt();
}

void zbudujPoleceniaTekstu(TMGlowny &okno)
{
    okno.PasekNarzedzi_Tekst = okno.addToolBar(QStringLiteral("Tekst"));
    okno.PasekNarzedzi_Tekst->setObjectName(QStringLiteral("PasekNarzedzi_Tekst"));
    for (const PrzyciskTekstu &p : kPrzyciskiTekstu) {
        const QString tekst = QString::fromUtf8(p.podpowiedz);
        // The name has to keep this form, prefix and number, or numerPrzyciskuTekstu() would
        // return 0 for the button.
        QAction *przycisk = nazwanaAkcja(okno.PasekNarzedzi_Tekst, QStringLiteral("OPCJA") + QString::number(p.numer), tekst);
        przycisk->setToolTip(tekst);
        okno.PasekNarzedzi_Tekst->addAction(przycisk);
        // The pointer and the number are copied into the lambda, because the loop's variables are
        // gone by the time the button is pressed.
        QObject::connect(przycisk, &QAction::triggered, &okno, [&okno, przycisk, numer = p.numer] {
            if (numer == PrzyciskDuplikaty)
                okno.UsuwanieDuplikaty(przycisk);
            else if (numer == PrzyciskPuste)
                okno.UsunPusteLinie(przycisk);
            else
                okno.OperacjeNaTekscie(przycisk);
        });
    }

    okno.GMN62 = new QMenu(QStringLiteral("Przetwórz"), okno.MEdycja);
    okno.GMN62->setObjectName(QStringLiteral("GMN62"));
    okno.Usuduplikaty1 = nazwanaAkcja(okno.GMN62, QStringLiteral("Usuduplikaty1"), QStringLiteral("Usuń identyczne linie"));
    okno.Usupustelinie1 = nazwanaAkcja(okno.GMN62, QStringLiteral("Usupustelinie1"), QStringLiteral("Usuń puste linie"));
    okno.GMN62->addActions({okno.Usuduplikaty1, okno.Usupustelinie1});
    okno.MEdycja->addSeparator();
    okno.MEdycja->addMenu(okno.GMN62);
    // These items run the same commands as buttons 10 and 11, but with senders whose names do not
    // begin with OPCJA.
    QObject::connect(okno.Usuduplikaty1, &QAction::triggered, &okno, [&okno] { okno.UsuwanieDuplikaty(okno.Usuduplikaty1); });
    QObject::connect(okno.Usupustelinie1, &QAction::triggered, &okno, [&okno] { okno.UsunPusteLinie(okno.Usupustelinie1); });

    okno.WklejJako2 = menuWklejJako(okno, okno.MEdycja, "WklejJako2", false);
    // OpcWklej is looked up in each menu separately, so one menu may have it and the other not;
    // the submenu is added in both cases.
    poWklej(okno.MEdycja, okno.edycja().OpcWklej, okno.WklejJako2);
    okno.WklejJako = menuWklejJako(okno, okno.PopupEkran, "WklejJako", true);
    poWklej(okno.PopupEkran, okno.edycja().OpcWklej, okno.WklejJako);

    okno.rybzaznaczenia1 = okno.konfiguracja().MOpcje->addMenu(QStringLiteral("Tryb zaznaczenia"));
    okno.rybzaznaczenia1->setObjectName(QStringLiteral("rybzaznaczenia1"));
    // A QActionGroup is exclusive by default, so choosing one mode clears the mark of the others.
    auto *grupa = new QActionGroup(okno.rybzaznaczenia1);
    const char *const tryby[] = {"Normalny", "Linia", "Kolumna"};
    // Points to the window's fields in the same order as the captions above, so both arrays have
    // to be changed together, along with the loop's limit of 3.
    QAction **pozycje[] = {&okno.TZ1, &okno.TZ2, &okno.TZ3};
    for (int i = 0; i < 3; ++i) {
        QAction *tryb = nazwanaAkcja(okno.rybzaznaczenia1, QStringLiteral("TZ") + QString::number(i + 1),
                                     QString::fromUtf8(tryby[i]));
        tryb->setCheckable(true);
        // The first mode starts out marked. setChecked() does not emit triggered(), so TZ1Click()
        // is not run while the menu is being built.
        tryb->setChecked(i == 0);
        // Names count from 1 and tags from 0: TZ1 has tag 0, TZ2 has 1 and TZ3 has 2.
        setTag(tryb, i);
        grupa->addAction(tryb);
        okno.rybzaznaczenia1->addAction(tryb);
        *pozycje[i] = tryb;
        // All three modes go to the one command, which gets the chosen action as the sender and
        // can read the mode from its tag.
        QObject::connect(tryb, &QAction::triggered, &okno, [&okno, tryb] { okno.TZ1Click(tryb); });
    }
}

}  // namespace shell
