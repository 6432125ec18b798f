/*
 * Builds four menus of the main window and later adjusts their items to the files that exist. The
 * builders create named actions under owner and return them in structs for the window to connect.
 * The later functions find the actions again by name below a root, so they need the menus built
 * first and a root that has owner at or above the actions. Help topics, links and companion
 * programs come from tables, whose order is the menu order.
 */
#include "shell/main_window/main_menu.h"

#include "platform/services/launcher.h"
#include "platform/system/program_folder.h"
#include "shell/forms/form_builder.h"
#include "shell/help/web_links.h"
#include "shell/main_window/main_window_items.h"
#include "shell/main_window/tag.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace shell {

MenuPlik zbudujMenuPliku(QMenuBar *bar, QObject *owner)
{
    MenuPlik m;
    m.menu = menuPaska(bar, "Plik1", QStringLiteral("&Plik"));
    m.OpcNowy = nazwanaAkcja(owner, "OpcNowy", "Nowy", QKeySequence(Qt::CTRL | Qt::Key_N));
    m.OpcOtworz = nazwanaAkcja(owner, "OpcOtworz", "Otwórz");
    m.OpcZamknij = nazwanaAkcja(owner, "OpcZamknij", "&Zamknij");
    // Two shortcuts need setShortcuts, as nazwanaAkcja is given a single key sequence elsewhere in
    // this menu.
    m.OpcZamknij->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_W)});
    m.OpcZamknijWszystkie = nazwanaAkcja(owner, "OpcZamknijWszystkie", "Zamknij wszystkie");
    m.Uruchomkopie1 = nazwanaAkcja(owner, "Uruchomkopie1", "Uruchom kopie");
    m.MinimalizujdoTraya1 = nazwanaAkcja(owner, "MinimalizujdoTraya1", "Minimalizuj do Traya");
    m.Koniec1 = nazwanaAkcja(owner, "Koniec1", "Koniec", QKeySequence(Qt::ALT | Qt::Key_X));
    // While the Tag is 0, decideClose lets the hide-on-close setting decide; only kFinalCloseMark
    // overrides it.
    setTag(m.Koniec1, 0);
    m.menu->addActions({m.OpcNowy, m.OpcOtworz, m.OpcZamknij, m.OpcZamknijWszystkie});
    m.menu->addSeparator();
    m.menu->addActions({m.Uruchomkopie1, m.MinimalizujdoTraya1});
    m.menu->addSeparator();
    m.menu->addAction(m.Koniec1);
    return m;
}

MenuWidoku zbudujMenuWidoku(QMenuBar *bar, QObject *owner)
{
    MenuWidoku m;
    m.menu = menuPaska(bar, "Widok1", QStringLiteral("Widok"));
    QMenu *panel = m.Pokazpanel1 = podmenu(m.menu, "Pokazpanel1", QStringLiteral("Pokaż panel"));
    m.G01 = nazwanaAkcja(owner, "G01", "Pokaż panel");
    m.G01->setCheckable(true);
    // Set before the action is returned, so a handler the caller connects does not see this first
    // change.
    m.G01->setChecked(true);
    panel->addAction(m.G01);
    return m;
}

MenuNarzedziIPomocy zbudujMenuNarzedziIPomocy(QMenuBar *bar, QObject *owner)
{
    MenuNarzedziIPomocy m;
    m.MNarzedzia = menuPaska(bar, "Narzedzia1", QStringLiteral("Narzędzi&a"));
    m.MPomoc = menuPaska(bar, "MPomoc", QStringLiteral("Pomo&c"));
    for (const HelpItem &item : helpItems()) {
        QAction *action = nazwanaAkcja(owner, item.name, item.caption, QKeySequence(item.shortcut));
        m.MPomoc->addAction(action);
        m.pomoc << action;
    }
    m.MPomoc->addSeparator();
    const Formularz pomoc(m.MPomoc);
    // Both submenus exist before the loop because links are sorted into them, but they join the
    // Help menu after it. Links placed directly in Help therefore stand above the two submenus.
    auto *MNP9 = pomoc.nowy<QMenu>("MNP9", QStringLiteral("Pomoc OnLine"));
    auto *Sponsorzy1 = pomoc.nowy<QMenu>("Sponsorzy1", QStringLiteral("Sponsorzy"));
    for (const LinkPomocy &link : linkiPomocy()) {
        QAction *action = nazwanaAkcja(owner, QLatin1String(link.nazwa), QString::fromUtf8(link.podpis));
        setTag(action, link.tag);
        // The address is checked once, while the menu is built; the refresh functions below do not
        // touch the links.
        action->setEnabled(!adresLinku(link.tag).isEmpty());
        QMenu *menu = link.miejsce == MiejsceLinku::PomocOnLine ? MNP9
                      : link.miejsce == MiejsceLinku::Sponsorzy ? Sponsorzy1
                                                                : m.MPomoc;
        menu->addAction(action);
        m.linki << action;
    }
    m.MPomoc->addMenu(MNP9);
    m.MPomoc->addMenu(Sponsorzy1);
    m.MPomoc->addSeparator();
    // The table's inHelpMenu flag picks the menu, but programy collects the actions from both
    // menus in table order.
    for (const CompanionProgram &program : companionPrograms()) {
        QAction *action = nazwanaAkcja(owner, program.name, program.caption, QKeySequence(program.shortcut));
        setTag(action, program.tag);
        action->setEnabled(false);  // until the window finds its program
        (program.inHelpMenu ? m.MPomoc : m.MNarzedzia)->addAction(action);
        m.programy << action;
    }
    m.MPomoc->addSeparator();
    m.Oprogramie1 = nazwanaAkcja(owner, "Oprogramie1", "O programie");
    m.MPomoc->addAction(m.Oprogramie1);
    return m;
}

// Changes visibility only, while odswiezPozycjePomocy changes only the enabled state; an item
// hidden here stays hidden after that refresh. Names not found below root are skipped.
void ustawPozycjePomocy(const QObject *root)
{
    for (const HelpItem &item : helpItems())
        if (auto *action = root->findChild<QAction *>(item.name))
            action->setVisible(!existingHelpFile(item).isEmpty());
}

void odswiezPozycjePomocy(const QObject *root)
{
    // Items without the refreshed flag get a null action and keep their state.
    for (const HelpItem &item : helpItems())
        if (auto *action = item.refreshed ? root->findChild<QAction *>(item.name) : nullptr)
            action->setEnabled(!existingHelpFile(item).isEmpty());
}

// The builder leaves these items disabled, so they cannot be used until this has run. Calling it
// again also disables an item whose program file has gone.
void ustawProgramyTowarzyszace(const QObject *root)
{
    for (const CompanionProgram &program : companionPrograms()) {
        if (auto *action = root->findChild<QAction *>(program.name))
            action->setEnabled(platform::programFileExists(program.program));
    }
}

bool uruchomProgramTowarzyszacy(int tag)
{
    const CompanionProgram *program = companionByTag(tag);
    // An unknown Tag gives a null program; the && then returns false before the pointer is used.
    return program && platform::launcher().start(platform::readPath(program->program), {}, QString());
}

bool uruchomKopie() { return platform::launcher().start(QCoreApplication::applicationFilePath(), {}, QString()); }

}  // namespace shell
