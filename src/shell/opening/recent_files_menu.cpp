/*
 * Builds two recent-files menus once; later calls change only captions and visibility. Each entry
 * has one main action, shown directly in the Open button's menu, while "Ostatnio otwarte" gets a
 * separate item that triggers it, so a handler on the main action serves both menus. The main
 * action's caption holds the path and is the source from which the items are refreshed.
 */
#include "shell/opening/recent_files_menu.h"
#include "shell/forms/form_builder.h"

#include "shell/opening/recent_files.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace shell {

MenuHistorii ZbudujMenuHistorii(QObject *owner, QMenu *menuPliku, QAction *przed, QToolBar *pasek, QAction *otworz)
{
    MenuHistorii m;
    m.ostatnie = nazwaneMenu(menuPliku, QStringLiteral("GMNOstatnie"), QStringLiteral("Ostatnio otwarte"));
    m.PopupOtworz = nazwaneMenu(menuPliku, QStringLiteral("PopupOtworz"));
    for (int i = 1; i <= IloscHistorii; ++i) {
        QAction *a = nazwanaAkcja(owner, QStringLiteral("HISA%1").arg(i), QString());
        a->setProperty("Category", QStringLiteral("Historia"));
        // The tag counts from 1, so the action with tag 3 is at index 2 of HISA.
        a->setProperty("Tag", i);
        a->setVisible(false);
        m.HISA << a;
        // The menu items show their action; named items of their own, like the other menus.
        QAction *item = nazwanaAkcja(m.ostatnie, QStringLiteral("HIS%1").arg(i), QString());
        // Only the trigger is passed on; caption and visibility are copied by HistoriaUpdate,
        // which has to run after each change of a caption.
        QObject::connect(item, &QAction::triggered, a, &QAction::trigger);
        m.HIS << item;
        m.ostatnie->addAction(item);
        if (i <= 5)
            m.PopupOtworz->addAction(a);
    }
    if (menuPliku)
        menuPliku->insertMenu(przed, m.ostatnie);
    if (pasek && otworz) {
        // The cast gives null when the action has no tool button on this toolbar; the menu then
        // exists but hangs on no button.
        if (auto *przycisk = qobject_cast<QToolButton *>(pasek->widgetForAction(otworz))) {
            nazwany(przycisk, "ToolButton2");
            przycisk->setMenu(m.PopupOtworz);
            przycisk->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
    return m;
}

void UstawHistorie(const MenuHistorii &m, const QStringList &historia)
{
    // A list shorter than the actions gives empty captions for the rest, which hides them.
    for (int i = 0; i < m.HISA.size(); ++i)
        m.HISA[i]->setText(historia.value(i));
    HistoriaUpdate(m);
}

void HistoriaUpdate(const MenuHistorii &m)
{
    for (int i = 0; i < m.HISA.size(); ++i) {
        const QString podpis = m.HISA[i]->text();
        m.HISA[i]->setVisible(!podpis.isEmpty());
        if (i < m.HIS.size()) {
            m.HIS[i]->setText(podpis);
            m.HIS[i]->setVisible(!podpis.isEmpty());
        }
    }
}

}  // namespace shell
