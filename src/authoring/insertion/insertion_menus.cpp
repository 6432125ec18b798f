/*
 * Builds the insertion menus, the insertion toolbars and the ASCII table's pop-up from constant
 * tables, and wires them to one InsertionController. polecenie() turns a command row into a
 * QAction that carries the Tag and passes itself to WstawElement when clicked, so a menu item and
 * a tool button with the same Tag ask for the same insertion. The menus have to be built before
 * the toolbars, because the date button shows the items of a menu that zbudujMenuWstawiania()
 * returns. The ASCII table has its own handlers for a pop-up choice, a double click and a change
 * of focus. Finished menus and toolbars are left in the controller's members.
 */
#include "authoring/insertion/insertion_menus.h"

#include "authoring/insertion/dispatcher.h"
#include "authoring/insertion/insertion_controller.h"
#include "shell/forms/form_builder.h"
#include "shell/main_window/tag.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QTreeWidget>
#include <vector>

namespace authoring {

namespace {

// Tells zbudujMenuWstawiania() what to do with a row. Menu and Koniec change which menu is open;
// the other kinds add to the innermost open menu, so they may stand only between a Menu and its
// Koniec.
enum Rodzaj : unsigned char {
    Menu,  // a menu (top level when no menu is open), up to its End
    Koniec,
    Pozycja,  // an item; unnamed items are named "MWst" + Tag
    Separator,
    ZmiennePHP,  // the PHP variables, each an item with Tag 1065 named nazwa + its number
    Zawartosc,  // "Zawartość pliku"
};

// One step in building the menu bar. The tag is read for Pozycja alone, since dodajZmiennePHP()
// gives its items 1065 by itself. The nazwa becomes the object name of a Menu or Zawartosc row and
// the name prefix of a ZmiennePHP row; a Pozycja may leave it null.
struct Wiersz {
    Rodzaj rodzaj;
    int tag;
    const char *tytul;
    const char *nazwa = nullptr;
    // Set on the four top rows, MHTML, MJS, MPHP and MWML. A submenu leaves it null and is reached
    // through its parent or its object name.
    QMenu *InsertionController::*gorne = nullptr;  // a top menu's member
};

// Read once from top to bottom, so the order here is the order on screen, and each Menu needs its
// own Koniec. Tags 1000 and 1001 stand both under HTML and under WML; the WML rows carry a name of
// their own because the default would give two actions called "MWst1000" and two called
// "MWst1001". Titles are decoded as UTF-8, names as Latin-1, so names should stay plain ASCII.
const Wiersz kMenu[] = {
    {Menu, 0, "HT&ML", "MHTML", &InsertionController::MHTML},
    {Pozycja, 1000, "Nowa linia"},
    {Pozycja, 1001, "Twarda spacja"},
    {Pozycja, 1002, "Nowy akapit"},
    {Pozycja, 1050, "Hiperłącze"},
    {Pozycja, 1051, "Rysunek"},
    {Pozycja, 1053, "Pozioma linia"},
    {Pozycja, 1052, "Wcięcie"},
    {Pozycja, 1047, "Komentarz"},
    {Pozycja, 1054, "Paleta kolorów"},
    {Pozycja, 1128, "Data i godzina"},
    {Zawartosc, 0, "Zawartość pliku", "GMN14"},
    {Separator, 0, ""},
    {Menu, 0, "Wyrównanie", "MHTMLWyrownanie"},
    {Pozycja, 1003, "Do lewej"},
    {Pozycja, 1004, "Do środka"},
    {Pozycja, 1005, "Do prawej"},
    {Pozycja, 1006, "Justowanie"},
    {Koniec, 0, ""},
    {Menu, 0, "Czcionka", "MHTMLCzcionka"},
    {Pozycja, 1007, "Czcionka"},
    {Separator, 0, ""},
    {Pozycja, 1008, "Pogrubiona"},
    {Pozycja, 1009, "Podkreślona"},
    {Pozycja, 1010, "Pochylona"},
    {Pozycja, 1011, "Przekreślona"},
    {Pozycja, 1012, "Czcionka powiększona"},
    {Pozycja, 1013, "Czcionka pomniejszona"},
    {Pozycja, 1014, "Indeks górny"},
    {Pozycja, 1015, "Indeks dolny"},
    {Separator, 0, ""},
    {Pozycja, 1016, "Wyróżniony"},
    {Pozycja, 1017, "Mocno wyróżniony"},
    {Pozycja, 1018, "Cytat"},
    {Pozycja, 1019, "Definicja"},
    {Pozycja, 1020, "Kod programu"},
    {Pozycja, 1021, "Tekst z klawiatury"},
    {Pozycja, 1022, "Zmienna"},
    {Koniec, 0, ""},
    {Menu, 0, "Nagłówki", "MHTMLNaglowki"},
    {Pozycja, 1023, "Stopień 1"},
    {Pozycja, 1024, "Stopień 2"},
    {Pozycja, 1025, "Stopień 3"},
    {Pozycja, 1026, "Stopień 4"},
    {Pozycja, 1027, "Stopień 5"},
    {Pozycja, 1028, "Stopień 6"},
    {Koniec, 0, ""},
    {Menu, 0, "Listy", "MHTMLListy"},
    {Pozycja, 2000, "Punktowanie"},
    {Pozycja, 2001, "Numerowanie"},
    {Pozycja, 1048, "Element listy"},
    {Koniec, 0, ""},
    {Menu, 0, "Formularze", "MHTMLFormularze"},
    {Pozycja, 1029, "Szkielet formularza"},
    {Separator, 0, ""},
    {Pozycja, 1030, "Pole tekstowe"},
    {Pozycja, 1031, "Pole hasła"},
    {Pozycja, 1032, "Pole ukryte"},
    {Pozycja, 1033, "Pole wyboru"},
    {Pozycja, 1034, "Pole radiowe"},
    {Pozycja, 1035, "Pole MEMO"},
    {Pozycja, 1036, "Pole SELECT"},
    {Pozycja, 1151, "Pole FILE"},
    {Separator, 0, ""},
    {Pozycja, 1037, "Przycisk SUBMIT"},
    {Pozycja, 1038, "Przycisk RESET"},
    {Koniec, 0, ""},
    {Menu, 0, "Tabele", "MHTMLTabele"},
    {Pozycja, 1039, "Tabela"},
    {Pozycja, 1040, "Wiersz"},
    {Pozycja, 1041, "Tytuł"},
    {Pozycja, 1042, "Komórka"},
    {Separator, 0, ""},
    {Pozycja, 1043, "Nagłowek"},
    {Pozycja, 1045, "Zawartość"},
    {Pozycja, 1046, "Stopka"},
    {Koniec, 0, ""},
    {Menu, 0, "Ramki", "MHTMLRamki"},
    {Pozycja, 1147, "<FRAMESET>"},
    {Pozycja, 1148, "<FRAME>"},
    {Pozycja, 1149, "<NOFRAMES>"},
    {Pozycja, 1150, "<IFRAME>"},
    {Koniec, 0, ""},
    {Menu, 0, "META", "MHTMLMeta"},
    {Pozycja, 1130, "<meta name=\"Author\"..."},
    {Pozycja, 1131, "<meta name=\"Keywords\"..."},
    {Pozycja, 1132, "<meta name=\"Description\"..."},
    {Pozycja, 1133, "<meta name=\"Generator\"..."},
    {Pozycja, 1134, "<meta name=\"Pragma\"..."},
    {Pozycja, 1135, "<meta name=\"Copyright\"..."},
    {Pozycja, 1136, "<meta name=\"Distribution\"..."},
    {Pozycja, 1137, "<meta name=\"Robots\"..."},
    {Pozycja, 1138, "<meta name=\"Revisit-after\"..."},
    {Pozycja, 1139, "<meta name=\"Classification\"..."},
    {Separator, 0, ""},
    {Pozycja, 1140, "<meta http-equiv=\"Reply-to\"..."},
    {Pozycja, 1141, "<meta http-equiv=\"Creation-Date\"..."},
    {Pozycja, 1142, "<meta http-equiv=\"Refresh\"..."},
    {Pozycja, 1143, "<meta http-equiv=\"Page-Enter\"..."},
    {Pozycja, 1144, "<meta http-equiv=\"Expires\"..."},
    {Koniec, 0, ""},
    {Menu, 0, "Znaki specjalne", "MHTMLZnaki"},
    {Pozycja, 1112, "Większe niż"},
    {Pozycja, 1113, "Mniejsze niż"},
    {Pozycja, 1114, "Cudzysłow"},
    {Pozycja, 1115, "Ampersand"},
    {Pozycja, 1116, "Copyright"},
    {Pozycja, 1117, "Reserved"},
    {Pozycja, 1118, "Paragraf"},
    {Pozycja, 1119, "Plus/Minus"},
    {Pozycja, 1120, "Indeks 2"},
    {Pozycja, 1121, "Indeks 3"},
    {Pozycja, 1122, "Mikro"},
    {Pozycja, 1123, "Ułamek 1/2"},
    {Pozycja, 1124, "Ułamek 1/4"},
    {Pozycja, 1125, "Ułamek 3/4"},
    {Pozycja, 1126, "Symbol Euro"},
    {Pozycja, 1127, "Łącznik"},
    {Koniec, 0, ""},
    {Koniec, 0, ""},

    {Menu, 0, "&JavaScript", "MJS", &InsertionController::MJS},
    {Pozycja, 1066, "Szablon"},
    {Pozycja, 1100, "Blok NOSCRIPT"},
    {Separator, 0, ""},
    {Menu, 0, "Instrukcje", "MJSInstrukcje"},
    {Pozycja, 1067, "Funkcja"},
    {Pozycja, 1068, "if {}"},
    {Pozycja, 1069, "if {} else {}"},
    {Pozycja, 1070, "if {} else if {}"},
    {Pozycja, 1071, "switch: case:"},
    {Pozycja, 1072, "switch: case: default:"},
    {Pozycja, 1073, "for {}"},
    {Pozycja, 1074, "while {}"},
    {Pozycja, 1075, "do {} while"},
    {Koniec, 0, ""},
    {Menu, 0, "Okno", "MJSOkno"},
    {Pozycja, 1076, "Otwórz"},
    {Pozycja, 1077, "Zamknij"},
    {Pozycja, 1078, "Lokalizuj"},
    {Separator, 0, ""},
    {Pozycja, 1079, "Alarmujące"},
    {Pozycja, 1080, "Potwierdzające"},
    {Pozycja, 1081, "Wprowadzające"},
    {Separator, 0, ""},
    {Pozycja, 1101, "Okienko ALERT"},
    {Pozycja, 1102, "Okienko CONFIRM"},
    {Pozycja, 1103, "Okienko INPUT"},
    {Koniec, 0, ""},
    {Menu, 0, "Dokument", "MJSDokument"},
    {Pozycja, 1082, "Otwórz"},
    {Pozycja, 1083, "Zamknij"},
    {Pozycja, 1084, "Napisz"},
    {Pozycja, 1085, "Napisz linię"},
    {Pozycja, 1086, "Wyczyść"},
    {Koniec, 0, ""},
    {Menu, 0, "Historia", "MJSHistoria"},
    {Pozycja, 1087, "Idź"},
    {Pozycja, 1088, "Do przodu"},
    {Pozycja, 1089, "Do tyłu"},
    {Koniec, 0, ""},
    {Menu, 0, "Data", "MJSData"},
    {Pozycja, 1090, "Ustaw datę"},
    {Pozycja, 1091, "Ustaw Czas"},
    {Separator, 0, ""},
    {Pozycja, 1092, "Datę"},
    {Pozycja, 1093, "Czas"},
    {Pozycja, 1094, "Rok"},
    {Pozycja, 1095, "Miesiąc"},
    {Pozycja, 1096, "Dzień"},
    {Pozycja, 1097, "Godzinę"},
    {Pozycja, 1098, "Minutę"},
    {Pozycja, 1099, "Sekundę"},
    {Koniec, 0, ""},
    {Koniec, 0, ""},

    {Menu, 0, "P&HP", "MPHP", &InsertionController::MPHP},
    {Pozycja, 1055, "Szablon"},
    {Separator, 0, ""},
    {Menu, 0, "Instrukcje", "MPHPInstrukcje"},
    {Pozycja, 1056, "Funkcja"},
    {Pozycja, 1057, "if {}"},
    {Pozycja, 1058, "if {} else {}"},
    {Pozycja, 1059, "if {} else if {}"},
    {Pozycja, 1060, "switch: case:"},
    {Pozycja, 1061, "switch: case: default:"},
    {Pozycja, 1062, "for {}"},
    {Pozycja, 1063, "while {}"},
    {Pozycja, 1064, "do {} while"},
    {Koniec, 0, ""},
    {Menu, 0, "Zmienne", "MPHPZmienne"},
    {ZmiennePHP, 1065, "", "ZmiennaPHP"},
    {Koniec, 0, ""},
    {Menu, 0, "MySQL", "MPHPMySQL"},
    {Pozycja, 1105, "Połącz z bazą danych"},
    {Pozycja, 1106, "Rozłącz z bazą danych"},
    {Pozycja, 1173, "Wybierz bazę"},
    {Pozycja, 1107, "Utwórz bazę danych"},
    {Pozycja, 1108, "Usuń bazę danch"},
    {Separator, 0, ""},
    {Pozycja, 1160, "Zapytanie SELECT"},
    {Pozycja, 1161, "Zapytanie UPDATE"},
    {Pozycja, 1162, "Zapytanie INSERT"},
    {Pozycja, 1176, "Zapytanie DELETE"},
    {Pozycja, 1175, "Losowy rekord"},
    {Pozycja, 1109, "Wykonaj zapytanie"},
    {Separator, 0, ""},
    {Pozycja, 1110, "Liczba odpowiedzi"},
    {Pozycja, 1111, "Wiersz odpowiedzi"},
    {Pozycja, 1163, "Pętla odpowiedzi"},
    {Pozycja, 1174, "ID dodanego rekordu"},
    {Pozycja, 1164, "Zwolnienie pamięci"},
    {Pozycja, 1165, "Komunikat błędu"},
    {Koniec, 0, ""},
    {Menu, 0, "Przydatne", "MPHPPrzydatne"},
    {Pozycja, 1166, "Czas działania skryptu"},
    {Pozycja, 1167, "Raportowanie błędów PHP"},
    {Pozycja, 1168, "WIN-1250 => ISO8859-2"},
    {Pozycja, 1169, "ISO8859-2 => WIN-1250"},
    {Pozycja, 1170, "Sprawdzanie poprawności e-maila"},
    {Pozycja, 1171, "Wysyłanie maila"},
    {Pozycja, 1172, "Pomiar czasu wykonania skryptu"},
    {Koniec, 0, ""},
    {Koniec, 0, ""},

    {Menu, 0, "&WML", "MWML", &InsertionController::MWML},
    {Pozycja, 1145, "Nowa karta"},
    {Pozycja, 1000, "Nowa linia", "MWMLNowaLinia"},
    {Pozycja, 1001, "Twarda spacja", "MWMLSpacja"},
    {Koniec, 0, ""},
};

// The PHP variables as their items show them; the name is also what goes into the code.
const char *const kZmiennePHP[] = {
    "$_GET",
    "$_POST",
    "$_COOKIE",
    "$_FILES",
    "$_FILES['userfile']['name']",
    "$_FILES['userfile']['tmp_name']",
    "$_FILES['userfile']['error']",
    "$PHP_SELF",
    "$HTTP_HOST",
    "$HTTP_REFERER",
    "$HTTP_USER_AGENT",
    "$HTTP_GET_VARS",
    "$HTTP_POST_VARS",
    "$HTTP_POST_FILES",
    "$HTTP_COOKIE_VARS",
    "$HTTP_SESSION_VARS",
    "$QUERY_STRING",
    "$REMOTE_ADDR",
    "$REMOTE_HOST",
};

// Tool buttons: "OPCJA" + number, in the toolbar named before them. OPCJA1 to 11 are the text
// toolbar's.
struct Przycisk {
    // For a button it makes the action's name, so it must differ from row to row: Tag 1000 has two
    // buttons, OPCJA12 on the HTML toolbar and OPCJA91 on the WML one.
    int numer;  // 0: a toolbar ("PasekNarzedzi_" + nazwa)
    int tag;
    const char *podpowiedz;
    const char *nazwa = nullptr;  // the toolbar's name, or the pop-up menu of a Tag-0 button
    bool daty = false;  // the pop-up shows the items of "MJSData"; else the PHP variables
    // Required on each row with numer 0, because zbudujPaskiWstawiania() writes through it without
    // a test. Button rows leave it null and never use it.
    QToolBar *InsertionController::*pasek = nullptr;  // a toolbar's member
};

// A button goes to the toolbar row last seen above it, so the table must begin with a toolbar row
// and a button changes toolbar when its row is moved. The gaps between the numbers have no effect
// on the building.
const Przycisk kPrzyciski[] = {
    {0, 0, "HTML", "HTML", false, &InsertionController::PasekNarzedzi_HTML},
    {12, 1000, "Nowa linia"},
    {13, 1001, "Twarda spacja"},
    {14, 1002, "Nowy akapit"},
    {15, 1003, "Do lewej"},
    {16, 1004, "Do środka"},
    {17, 1005, "Do prawej"},
    {18, 1006, "Justowanie"},
    {19, 1008, "Pogrubiona"},
    {20, 1010, "Pochylona"},
    {21, 1009, "Podkreślona"},
    {22, 2000, "Punktowanie"},
    {23, 2001, "Numerowanie"},
    {24, 1050, "Hiperłącze"},
    {25, 1051, "Rysunek"},
    {26, 1053, "Pozioma linia"},
    {27, 1047, "Komentarz"},
    {28, 1054, "Paleta kolorów"},

    {0, 0, "HTML 2", "HTML2", false, &InsertionController::PasekNarzedzi_HTML2},
    {30, 1029, "Szkielet formularza"},
    {31, 1030, "Pole tekstowe"},
    {32, 1031, "Pole hasła"},
    {33, 1032, "Pole ukryte"},
    {34, 1033, "Pole wyboru"},
    {35, 1034, "Pole radiowe"},
    {36, 1035, "Pole MEMO"},
    {37, 1036, "Pole SELECT"},
    {38, 1151, "Pole FILE"},
    {39, 1037, "Przycisk SUBMIT"},
    {40, 1038, "Przycisk RESET"},
    {41, 1039, "Tabela"},
    {42, 1040, "Wiersz"},
    {43, 1042, "Komórka"},
    {44, 1147, "<FRAMESET>"},
    {45, 1148, "<FRAME>"},
    {46, 1150, "<IFRAME>"},
    {47, 1146, "Styl CSS"},

    {0, 0, "JavaScript", "JS", false, &InsertionController::PasekNarzedzi_JS},
    {50, 1066, "Szablon JavaScript"},
    {51, 1100, "Blok NOSCRIPT"},
    {52, 1101, "Okienko ALERT"},
    {53, 1102, "Okienko CONFIRM"},
    {54, 1103, "Okienko INPUT"},
    {55, 1067, "Funkcja"},
    {56, 1068, "if {}"},
    {57, 1069, "if {} else {}"},
    {58, 1073, "for {}"},
    {59, 1074, "while {}"},
    {60, 0, "Kreator daty", "PopupDaty", true},

    {0, 0, "PHP", "PHP", false, &InsertionController::PasekNarzedzi_PHP},
    {70, 1055, "Szablon PHP"},
    {71, 0, "Wstaw zmienną PHP...", "PopupZmiennePHP"},
    {72, 1056, "Funkcja"},
    {73, 1057, "if {}"},
    {74, 1058, "if {} else {}"},
    {75, 1062, "for {}"},
    {76, 1063, "while {}"},
    {77, 1105, "Połącz z bazą danych"},
    {78, 1160, "Zapytanie SELECT"},
    {79, 1109, "Wykonaj zapytanie"},
    {80, 1111, "Wiersz odpowiedzi"},

    {0, 0, "WML", "WML", false, &InsertionController::PasekNarzedzi_WML},
    {90, 1145, "Nowa karta"},
    {91, 1000, "Nowa linia"},
    {92, 1001, "Twarda spacja"},
};

// Fills a menu with one action per PHP variable, named nazwa plus a number counted from 1: with
// "ZmiennaPHP" the first is "ZmiennaPHP1" for $_GET and the last "ZmiennaPHP19" for $REMOTE_HOST.
// It serves both the PHP menu and the tool button's pop-up, and the two callers pass different
// prefixes to keep the object names apart.
void dodajZmiennePHP(InsertionController &wstawianie, QMenu *menu, const QString &nazwa)
{
    int n = 0;
    for (const char *zmienna : kZmiennePHP) {
        const QString tekst = QString::fromUtf8(zmienna);
        QAction *akcja = polecenie(wstawianie, menu, nazwa + QString::number(++n), tekst, 1065);
        // The 19 actions share Tag 1065, so the Tag cannot tell them apart; the data holds the
        // plain variable name.
        akcja->setData(tekst);
        menu->addAction(akcja);
    }
}

// Keeps the window's inspector-focus flag while the ASCII table has the focus.
class FokusTabeli : public QObject {
public:
    // The controller is the parent, so the filter is deleted together with the object its
    // reference points to and needs no other owner.
    explicit FokusTabeli(InsertionController &wstawianie) : QObject(&wstawianie), m_wstawianie(wstawianie) {}
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        // Only the two focus events are acted on; whatever else reaches the table passes through
        // untouched.
        if (zdarzenie->type() == QEvent::FocusIn)
            m_wstawianie.Tree3Enter();
        else if (zdarzenie->type() == QEvent::FocusOut)
            m_wstawianie.Tree3Exit();
        // The base class answers false, which lets the event go on to the table. Answering true
        // for a focus event would keep the table from handling its own focus.
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    InsertionController &m_wstawianie;
};

}  // namespace

// Creates the action under rodzic but puts it in no menu or toolbar: the caller still has to add
// it. The Tag is stored on the action itself, and WstawElement receives that action, so one
// handler can serve all the commands.
QAction *polecenie(InsertionController &wstawianie, QObject *rodzic, const QString &nazwa, const QString &tytul,
                   int tag)
{
    QAction *akcja = shell::nazwanaAkcja(rodzic, nazwa, tytul);
    shell::setTag(akcja, tag);
    // The controller is the context object of the connection, so Qt drops the connection when the
    // controller goes and the captured reference is not used after that.
    QObject::connect(akcja, &QAction::triggered, &wstawianie, [&wstawianie, akcja] {
        // Qt has already flipped a checkable action by the time triggered arrives. Flipping it
        // again undoes the click: an unchecked button arrives checked and is set back to
        // unchecked. setChecked() emits toggled but not triggered, so this handler does not call
        // itself.
        if (akcja->isCheckable())  // the state is the design page's, not the click's
            akcja->setChecked(!akcja->isChecked());
        // Runs after the check is restored, so the controller sees the state from before the
        // click.
        wstawianie.WstawElement(akcja);
    });
    return akcja;
}

// Walks kMenu with a stack of open menus, which lets one flat table describe nested ones. For
// example, the MHTML row puts the first menu on the bar, MHTMLWyrownanie opens inside it and takes
// the items 1003 to 1006, and its Koniec makes MHTML current again, so MHTMLCzcionka becomes its
// neighbour and not its child.
QMenu *zbudujMenuWstawiania(InsertionController &wstawianie, QWidget *rodzic, QMenuBar *pasek)
{
    // Stays null if no row is named "MJSData"; zbudujPaskiWstawiania() accepts that and leaves the
    // date pop-up empty.
    QMenu *menuDaty = nullptr;
    std::vector<QMenu *> otwarte;
    for (const Wiersz &w : kMenu) {
        const QString tytul = QString::fromUtf8(w.tytul);
        // The innermost open menu, or null at the top level. Only the Menu case tests for null;
        // the cases that add something rely on the table to have a menu open.
        QMenu *menu = otwarte.empty() ? nullptr : otwarte.back();
        switch (w.rodzaj) {
        case Menu: {
            // QMenuBar::addMenu() and QMenu::addMenu() do not take ownership of the menu they are
            // given, so the parent is chosen here: the enclosing menu for a submenu, rodzic for a
            // top one.
            QMenu *nowe = shell::nazwaneMenu(menu ? static_cast<QWidget *>(menu) : rodzic, QString::fromLatin1(w.nazwa),
                                             tytul);
            if (menu)
                menu->addMenu(nowe);
            else
                pasek->addMenu(nowe);
            // The test matters because submenu rows have no member, and writing through a null
            // member pointer is undefined.
            if (w.gorne)
                wstawianie.*w.gorne = nowe;
            // Recognised by its object name, so renaming the row in kMenu without changing this
            // text would leave the date button with no items.
            if (nowe->objectName() == QLatin1String("MJSData"))
                menuDaty = nowe;
            // Pushed only after it has been attached, since the code above still needs the
            // enclosing menu. From the next row on, this is the menu that receives the items.
            otwarte.push_back(nowe);
            break;
        }
        case Koniec:
            // Needs an open menu: popping an empty vector is undefined, so a surplus Koniec in the
            // table must not occur.
            otwarte.pop_back();
            break;
        case Pozycja:
            // A row without a name gets one from its Tag, so 1050 becomes "MWst1050".
            menu->addAction(
                polecenie(wstawianie, menu,
                          w.nazwa ? QString::fromLatin1(w.nazwa) : QStringLiteral("MWst") + QString::number(w.tag),
                          tytul, w.tag));
            break;
        case Separator:
            menu->addSeparator();
            break;
        case ZmiennePHP:
            // The row's empty title is not used; each item takes its text from the variable it
            // stands for.
            dodajZmiennePHP(wstawianie, menu, QString::fromLatin1(w.nazwa));
            break;
        case Zawartosc:
            // This action carries no Tag and does not go through polecenie(): its click runs
            // GMN14Click directly. It is also the one single item whose pointer the controller
            // keeps.
            wstawianie.GMN14 = shell::nazwanaAkcja(menu, QString::fromLatin1(w.nazwa), tytul);
            QObject::connect(wstawianie.GMN14, &QAction::triggered, &wstawianie, &InsertionController::GMN14Click);
            menu->addAction(wstawianie.GMN14);
            break;
        }
    }
    return menuDaty;
}

// Goes through kPrzyciski once, opening a toolbar at each row with numer 0 and adding the buttons
// that follow to it. Pass the result of zbudujMenuWstawiania() as menuDaty, after that function
// has filled the menu, because its actions are copied into the pop-up as they stand at this
// moment.
void zbudujPaskiWstawiania(InsertionController &wstawianie, QMainWindow &okno, QMenu *menuDaty)
{
    // Null until the first toolbar row has been handled; the button code below does not test it.
    QToolBar *pasek = nullptr;
    for (const Przycisk &p : kPrzyciski) {
        const QString tekst = QString::fromUtf8(p.podpowiedz);
        if (p.numer == 0) {
            // The joined name is a temporary that lasts to the end of this statement, so the
            // pointer from constData() is valid for the call and no longer.
            pasek = shell::pasekOkna(&okno, (QByteArrayLiteral("PasekNarzedzi_") + p.nazwa).constData(), tekst);
            wstawianie.*p.pasek = pasek;
            continue;
        }
        QAction *akcja = polecenie(wstawianie, pasek, QStringLiteral("OPCJA") + QString::number(p.numer), tekst, p.tag);
        akcja->setToolTip(tekst);
        // May be set after polecenie() has connected the action, because the handler there asks
        // isCheckable() at each click and not when it is connected.
        akcja->setCheckable(polecenieStronyProjektu(p.tag) != 0);  // the design page shows them pressed
        if (p.nazwa) {  // a Tag-0 button opening a menu of insertions
            // Owned by the toolbar, since QAction::setMenu() does not take ownership.
            QMenu *menu = shell::nazwaneMenu(pasek, QString::fromLatin1(p.nazwa), tekst);
            if (p.daty) {
                // The pop-up shares the very QAction objects of "MJSData", separator included, so
                // a choice made here runs the same connection as in the menu bar. They still
                // belong to that menu and vanish from the pop-up if it is deleted.
                if (menuDaty)
                    menu->addActions(menuDaty->actions());
            } else {
                // Here new actions are made, named "PopupZmiennePHP1" and so on, so they do not
                // clash with those of the PHP menu.
                dodajZmiennePHP(wstawianie, menu, menu->objectName());
            }
            // The button itself keeps Tag 0 and its connection to WstawElement; the useful Tags
            // sit on the pop-up's items.
            akcja->setMenu(menu);
        }
        pasek->addAction(akcja);
    }
}

// Meant to be called once for a table: a second call would add another set of connections and a
// second focus filter, and each event would be handled twice.
void podlaczTabeleAscii(InsertionController &wstawianie, QTreeWidget *tabela)
{
    // Without a table nothing is wired and PopupHex keeps its earlier value.
    if (!tabela)
        return;
    wstawianie.PopupHex = shell::nazwaneMenu(tabela, QStringLiteral("PopupHex"));
    QMenu *popup = wstawianie.PopupHex;
    const char *const wybory[] = {"Jako HTML", "DEC", "HEX"};
    int tag = 0;
    for (const char *wybor : wybory) {
        // The counter is raised here, before setTag() below reads it, so name and Tag agree: HEX1
        // with Tag 1 is "Jako HTML", HEX2 is "DEC" and HEX3 is "HEX".
        QAction *akcja = shell::nazwanaAkcja(popup, QStringLiteral("HEX") + QString::number(++tag),
                                             QString::fromLatin1(wybor));
        shell::setTag(akcja, tag);
        // All three choices share one handler, which receives the chosen action and can tell them
        // apart by its Tag.
        QObject::connect(akcja, &QAction::triggered, &wstawianie,
                         [&wstawianie, akcja] { wstawianie.HEX1Click(akcja); });
        popup->addAction(akcja);
    }
    // Qt emits customContextMenuRequested only under this policy; with the default one the pop-up
    // below would not open.
    tabela->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(tabela, &QWidget::customContextMenuRequested, &wstawianie, [popup, tabela](const QPoint &gdzie) {
        // A click below the last row finds no item, and then no menu is shown.
        if (QTreeWidgetItem *pozycja = tabela->itemAt(gdzie)) {
            // Made current before the pop-up opens, because HEX1Click gets the action and not the
            // item the user pointed at.
            tabela->setCurrentItem(pozycja);
            // For a scrolling view the position is relative to the viewport, so it is the viewport
            // that maps it to the screen. Mapping through the table would shift the menu by the
            // header and frame.
            popup->popup(tabela->viewport()->mapToGlobal(gdzie));
        }
    });
    // The signal also passes the column, which the lambda leaves out: a double click counts for
    // the whole row.
    QObject::connect(tabela, &QTreeWidget::itemDoubleClicked, &wstawianie,
                     [&wstawianie](QTreeWidgetItem *pozycja) { wstawianie.Tree3DblClick(pozycja); });
    tabela->installEventFilter(new FokusTabeli(wstawianie));
}

}  // namespace authoring
