/*
 * Builds the type menu from the order table and moves its check mark to the type in force. The
 * type number travels as each item's tag: the marking compares it, and the receiver of a click can
 * read it from the item.
 */
#include "shell/file_types/file_type_menu.h"

#include "shell/file_types/file_type_table.h"
#include "shell/forms/form_builder.h"
#include "shell/main_window/tag.h"

#include <QMenu>

namespace shell {

QMenu *ZbudujMenuTypow(QWidget *rodzic, const std::function<void(QAction *)> &wybrano)
{
    QMenu *menu = nazwaneMenu(rodzic, QStringLiteral("GMN58"), QStringLiteral("Rodzaj dokumentu"));
    for (int typ : KolejnoscMenuTypow) {
        if (typ < 0) {
            menu->addSeparator();
            continue;
        }
        const OpisTypuPliku &opis = TypyPlikow()[typ];
        QAction *pozycja = nazwanaAkcja(menu, QLatin1String(opis.pozycja), QString::fromUtf8(opis.podpis));
        pozycja->setCheckable(true);
        setTag(pozycja, typ);
        menu->addAction(pozycja);
        // The click leaves the check marks to the type it applies.
        QObject::connect(pozycja, &QAction::triggered, menu, [wybrano, pozycja](bool zaznaczony) {
            // A checkable action has already toggled when triggered arrives, so the toggle is
            // undone: a click on an unchecked item gives true, and false is set back before the
            // callback runs.
            pozycja->setChecked(!zaznaczony);
            wybrano(pozycja);
        });
    }
    return menu;
}

void ZaznaczTypWMenu(QMenu *menu, int typ)
{
    if (!menu)
        return;
    for (QAction *pozycja : menu->actions())
        if (!pozycja->isSeparator())
            pozycja->setChecked(false);
    // With an invalid number the menu is left without a mark.
    if (!PoprawnyTypPliku(typ))
        return;
    for (QAction *pozycja : menu->actions())
        if (!pozycja->isSeparator() && tag(pozycja) == typ)
            pozycja->setChecked(true);
}

}  // namespace shell
