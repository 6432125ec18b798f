/*
 * Builds the actions of the window commands from one table. Each row's place is resolved to a
 * menu, a submenu made on demand or a toolbar; the row then becomes an action carrying its Tag,
 * enabled or not by the command table and the window registry, and is attached there. The
 * insertion controller's menus and toolbars are read when the build runs, so they have to be made
 * before it. A row whose place is null is left out, and the returned list holds only the actions
 * that were attached.
 */
#include "authoring/window_commands/command_items.h"

#include "authoring/insertion/insertion_controller.h"
#include "authoring/insertion/insertion_menus.h"
#include "authoring/window_commands/command_table.h"
#include "authoring/window_commands/window_registry.h"
#include "shell/forms/form_builder.h"

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace authoring {

namespace {

// These values are the keys of the menu and toolbar hashes in zbudujPozycjePolecen; a new place
// needs an entry in one of them or a row in kPodmenu, otherwise its items are skipped.
enum Miejsce : unsigned char {
    Plik,
    Wstaw,
    Style,  // "Style" under "Wstaw"
    Html,
    Js,
    Php,
    Narzedzia,
    TagiDuze,  // "TAGI duże" under "Narzędzia"
    TagiMale,  // "TAGI małe" under "Narzędzia"
    PasekGlowny,
    PasekHtml2,
    PasekJs,
    PasekWml,
};

struct Pozycja {
    Miejsce miejsce;
    int tag;
    const char *tytul;
    const char *nazwa;
    QKeyCombination skrot = {};
    bool separator = false;  // a separator before it
};

// Fills the shortcut's position in rows that have none but must reach the separator flag behind
// it; it equals the default of skrot.
constexpr QKeyCombination Bez{};

// Rows of one place are appended in this order, so moving a row moves its item. A Tag may stand in
// several places, as 3012 does in Plik and Wstaw, but each row has an object name of its own.
const Pozycja kPozycje[] = {
    {Plik, 3012, "Kreator dokumentu WWW", "MPlikKreator"},
    {Wstaw, 3015, "Hiperłącze", "MPol3015", Qt::CTRL | Qt::SHIFT | Qt::Key_K},
    {Wstaw, 3022, "Rysunek", "MPol3022", Qt::CTRL | Qt::SHIFT | Qt::Key_G},
    {Wstaw, 3016, "Tabela", "MPol3016", Qt::CTRL | Qt::SHIFT | Qt::Key_T},
    {Wstaw, 3006, "Pozioma linia", "MPol3006"},
    {Wstaw, 3009, "Czcionka", "MPol3009"},
    {Wstaw, 3005, "Mapa rysunku", "MPol3005"},
    {Wstaw, 3002, "Dźwięk", "MPol3002"},
    {Wstaw, 3044, "Film FLASH", "MPol3044"},
    {Wstaw, 3000, "Kontrolka ActiveX", "MPol3000"},
    {Wstaw, 3042, "Ramki", "MPol3042"},
    {Wstaw, 3011, "Sekcja META", "MPol3011", Bez, true},
    {Wstaw, 3010, "Sekcja BODY", "MPol3010"},
    {Wstaw, 3012, "Kreator dokumentu HTML", "MPol3012"},
    {Style, 3008, "Definiuj style", "MPol3008"},
    {Style, 3001, "Filtry", "MPol3001"},
    {Style, 3023, "Wstaw plik ze stylami", "MPol3023"},
    {Html, 3033, "Lista znaczników", "MPol3033", Bez, true},
    {Js, 3040, "Skrypt JavaScript", "MPol3040", Bez, true},
    {Js, 30330, "Elementy JS", "MPol30330"},
    {Php, 3003, "Dołacz plik", "MPol3003", Bez, true},
    {Php, 3004, "Kreator obsługi pliku", "MPol3004"},
    {Php, 3034, "Kreator klas", "MPol3034"},
    {Php, 3032, "Lista funkcji", "MPol3032"},
    {Narzedzia, 3013, "Sprawdzanie pisowni", "MPol3013", Qt::Key_F7, true},
    {Narzedzia, 3014, "Konwerter polskich znaków", "MPol3014"},
    {Narzedzia, 3021, "Formatuj HTML", "MPol3021"},
    {Narzedzia, 3025, "Kompresor HTML", "MPol3025"},
    {Narzedzia, 3028, "Analizator HTML", "MPol3028"},
    {Narzedzia, 3029, "Sortuj rosnąco", "MPol3029"},
    {Narzedzia, 3030, "Sortuj malejąco", "MPol3030"},
    {Narzedzia, 3026, "Przeglądarka grafiki", "MPol3026"},
    {Narzedzia, 3024, "Konwerter BMP-->WBMP", "MPol3024"},
    {Narzedzia, 3027, "Administruj MySQL", "MPol3027"},
    {Narzedzia, 3041, "Uwagi do autora", "MPol3041"},
    {TagiDuze, 3017, "W cudzysłowach", "MPol3017"},
    {TagiDuze, 3018, "Bez cudzysłowów", "MPol3018"},
    {TagiMale, 3019, "W cudzysłowach", "MPol3019"},
    {TagiMale, 3020, "Bez cudzysłowów", "MPol3020"},
    {PasekGlowny, 3043, "Vornik Pascal Interpreter", "Interpreter1", Bez, true},
    {PasekHtml2, 3001, "Filtry", "OPCJA48"},
    {PasekJs, 3040, "Gotowe skrypty", "OPCJA61"},
    {PasekWml, 30151, "Wstaw hiperłącze", "OPCJA93"},
    {PasekWml, 30221, "Wstaw rysunek", "OPCJA94"},
};

// A submenu and the place it hangs under. The parent, w, has to be one of the menus known from the
// start, since submenus are looked up only one level deep.
struct Podmenu {
    Miejsce miejsce;
    Miejsce w;
    const char *tytul;
    const char *nazwa;
};

const Podmenu kPodmenu[] = {
    {Style, Wstaw, "Style", "MWstawStyle"},
    {TagiDuze, Narzedzia, "TAGI duże", "MTagiDuze"},
    {TagiMale, Narzedzia, "TAGI małe", "MTagiMale"},
};

}  // namespace

bool polecenieDostepne(int tag)
{
    // The window is looked up by oknoTagu, not by the Tag itself: 30151 is available when the
    // factory of 3015 is registered.
    const PolecenieOkna *row = polecenieOkna(tag);
    if (!row)
        return true;
    // Has to come before the WMiejscu test: 3024 is an in-place command too and would otherwise
    // count as available without its converter.
    if (row->tag == 3024)
        return konwerterWBMP() != nullptr;
    if (row->pokaz == Pokaz::WMiejscu)
        return true;
    return fabrykaOkna(row->oknoTagu) != nullptr;
}

QList<QAction *> zbudujPozycjePolecen(InsertionController &wstawianie, const MiejscaPolecen &m)
{
    QMenu *wstaw = shell::nazwaneMenu(m.pasekMenu, QStringLiteral("MWstaw"), QStringLiteral("Ws&taw"));
    // With no HTML menu the null action makes Qt append the new menu at the end of the bar.
    m.pasekMenu->insertMenu(wstawianie.MHTML ? wstawianie.MHTML->menuAction() : nullptr, wstaw);
    QHash<int, QMenu *> menu{{Plik, m.plik},       {Wstaw, wstaw},         {Html, wstawianie.MHTML},
                             {Js, wstawianie.MJS}, {Php, wstawianie.MPHP}, {Narzedzia, m.narzedzia}};
    const QHash<int, QToolBar *> paski{{PasekGlowny, m.glowny},
                                       {PasekHtml2, wstawianie.PasekNarzedzi_HTML2},
                                       {PasekJs, wstawianie.PasekNarzedzi_JS},
                                       {PasekWml, wstawianie.PasekNarzedzi_WML}};
    QList<QAction *> pozycje;
    for (const Pozycja &p : kPozycje) {
        const QString tytul = QString::fromUtf8(p.tytul);
        QWidget *gdzie = nullptr;
        // A toolbar that is null falls through to the menu branch, where its place has neither a
        // menu nor a submenu row, so the item is dropped by the null check below.
        if (QToolBar *pasek = paski.value(p.miejsce)) {
            gdzie = pasek;
        } else {
            // The submenu is made when its first row comes up and is then kept in the hash, so the
            // rows after it share it: "W cudzysłowach" makes "TAGI duże" and "Bez cudzysłowów"
            // finds it. Without the parent menu nothing is made.
            if (!menu.contains(p.miejsce))
                for (const Podmenu &pm : kPodmenu)
                    if (pm.miejsce == p.miejsce && menu.value(pm.w))
                        menu.insert(p.miejsce, shell::podmenu(menu.value(pm.w), pm.nazwa, QString::fromUtf8(pm.tytul)));
            gdzie = menu.value(p.miejsce);
        }
        if (!gdzie)
            continue;
        QAction *akcja = polecenie(wstawianie, gdzie, QString::fromLatin1(p.nazwa), tytul, p.tag);
        if (p.skrot != Bez)
            akcja->setShortcut(QKeySequence(p.skrot));
        if (paski.contains(p.miejsce))
            akcja->setToolTip(tytul);
        // The state is worked out at this moment, so window factories have to be registered before
        // the build for their items to start out enabled.
        akcja->setEnabled(polecenieDostepne(p.tag));
        // The separator goes to the end of the menu or toolbar, just ahead of the action appended
        // below. That suits appended rows only; the Plik row, which may be inserted before
        // plikPrzed, has no separator. Whatever is not a toolbar here came from the menu hash,
        // hence the static cast.
        if (p.separator) {
            if (auto *pasek = qobject_cast<QToolBar *>(gdzie))
                pasek->addSeparator();
            else
                static_cast<QMenu *>(gdzie)->addSeparator();
        }
        if (p.miejsce == Plik && m.plikPrzed)
            gdzie->insertAction(m.plikPrzed, akcja);
        else
            gdzie->addAction(akcja);
        pozycje << akcja;
    }
    return pozycje;
}

}  // namespace authoring
