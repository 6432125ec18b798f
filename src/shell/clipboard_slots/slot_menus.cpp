/*
 * Builds the copy, cut and paste submenus for the private clipboards, for two places in the
 * program. Both public functions hand a table of three submenus to zbuduj, which makes one item
 * per slot and gives it a Tag. A triggered item only passes itself to the callback, so the
 * receiver has to tell the command and the slot from the Tag.
 */
#include "shell/clipboard_slots/slot_menus.h"

#include "shell/clipboard_slots/clipboard_slots.h"
#include "shell/forms/form_builder.h"
#include "shell/main_window/tag.h"

#include <QMenu>

namespace shell {

namespace {

// The items' Tags: the group's number + slot number.
constexpr int PolecenieKopiuj = PierwszySlot - 1;
// Each group starts one slot count after the previous one: with ten slots the bases are 8000, 8010
// and 8020, so "cut to slot 3" is 8013.
constexpr int PolecenieWytnij = PolecenieKopiuj + Schowki::Ilosc;
constexpr int PolecenieWklej = PolecenieWytnij + Schowki::Ilosc;

struct Podmenu {
    const char *nazwa;
    const char *tytul;
    const char *prefiks;  // the items' names: prefiks + slot number
    int polecenie;  // the items' Tags: polecenie + slot number
};

QMenu *zbuduj(QMenu *menu, const char *nazwa, const Podmenu (&podmenu)[3],
              const std::function<void(QObject *)> &polecenie)
{
    // The parameter podmenu hides the function of that name, so the call needs shell::.
    QMenu *schowki = shell::podmenu(menu, nazwa, QStringLiteral("Schowki"));
    for (const Podmenu &p : podmenu) {
        QMenu *sub = shell::podmenu(schowki, p.nazwa, QString::fromUtf8(p.tytul));
        for (int k = 1; k <= Schowki::Ilosc; ++k) {
            QAction *item = nazwanaAkcja(menu, QLatin1String(p.prefiks) + QString::number(k), QString::number(k));
            setTag(item, p.polecenie + k);
            sub->addAction(item);
            // The lambda keeps its own copy of polecenie, since the caller's reference may be gone
            // when the item is triggered.
            QObject::connect(item, &QAction::triggered, item, [item, polecenie] { polecenie(item); });
        }
    }
    return schowki;
}

}  // namespace

QMenu *dodajMenuSchowkow(QMenu *menu, const std::function<void(QObject *)> &polecenie)
{
    static const Podmenu podmenu[3] = {
        {"SSKopiuj", "Kopiuj do...", "SS_K", PolecenieKopiuj},
        {"SSWytnij", "Wytnij do...", "SS_X", PolecenieWytnij},
        {"SSWklej", "Wklej z...", "SS_W", PolecenieWklej},
    };
    QMenu *schowki = zbuduj(menu, "Schowski1", podmenu, polecenie);
    schowki->addSeparator();
    QAction *podglad = nazwanaAkcja(menu, QStringLiteral("Zawartocschowkw1"), QStringLiteral("Podgląd schowków"));
    setTag(podglad, PolecenieSchowki);
    schowki->addAction(podglad);
    QObject::connect(podglad, &QAction::triggered, podglad, [podglad, polecenie] { polecenie(podglad); });
    return schowki;
}

QMenu *dodajMenuSchowkowEkranu(QMenu *menu, const std::function<void(QObject *)> &polecenie)
{
    // The prefixes differ from the main menu's but the Tags do not: SS_K3 and SS_C3 both carry
    // 8003.
    static const Podmenu podmenu[3] = {
        {"SS_Kopiuj2", "Kopiuj do...", "SS_C", PolecenieKopiuj},
        {"SS_Wytnij2", "Wytnij do...", "SS_T", PolecenieWytnij},
        {"SS_Wklej2", "Wklej z...", "SS_A", PolecenieWklej},
    };
    return zbuduj(menu, "Schowki2", podmenu, polecenie);
}

}  // namespace shell
