// Chooses a main-window item where a user finds it: in the menu bar or on a toolbar, or else
// in the editor's context menu, opened by a right click at the caret of the current document.
#pragma once

#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "shell/toolbars/toolbar_table.h"
#include "support/context_menu.h"
#include "support/user_choice.h"

#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>

namespace vtest {

// Whether action is menu's item or an item of one of its submenus.
inline bool offers(const QMenu *menu, const QAction *action)
{
    for (const QAction *item : menu->actions())
        if (item == action || (item->menu() && offers(item->menu(), action)))
            return true;
    return false;
}

inline bool chooseInWindow(TMGlowny &window, QAction *action)
{
    if (!action) {
        QTest::qFail("there is no item to choose", __FILE__, __LINE__);
        return false;
    }
    for (const QAction *top : window.menuBar()->actions())
        if (top->menu() && offers(top->menu(), action))
            return choose(action);
    if (!offers(window.PopupEkran, action) || !window.AktualnyEdytor())
        return choose(action);
    TSynEdit *editor = window.AktualnyEdytor();
    const QPoint caret = editor->viewport()->mapTo(editor, editor->caretPixelPos() + QPoint(1, 2));
    return chooseFromContextMenu(editor, window.PopupEkran, action, caret);
}

// Shows the hidden toolbar that holds action through its item of the View menu, as a user
// brings a toolbar out before pressing its button; that item, or null when none was hidden.
inline QAction *showToolbarOf(TMGlowny &window, const QAction *action)
{
    for (QObject *holder : action->associatedObjects()) {
        auto *bar = qobject_cast<QToolBar *>(holder);
        if (!bar || bar->isVisible())
            continue;
        for (const shell::PasekNarzedzi &p : shell::kPaskiNarzedzi)
            if (bar->objectName() == QLatin1String(p.nazwa)) {
                QAction *item = window.findChild<QAction *>(QLatin1String(p.pozycja));
                if (choose(item))
                    return item;
            }
    }
    return nullptr;
}

// Chooses action where a user finds it; an item only a toolbar offers is pressed once its
// toolbar is brought out, and the toolbar put away again (toolbars piled up in a narrow window
// cover each other's buttons).
inline bool chooseItem(TMGlowny &window, QAction *action)
{
    bool inMenu = false;
    for (const QObject *holder : action->associatedObjects())
        inMenu |= qobject_cast<const QMenu *>(holder) != nullptr;
    QAction *shown = inMenu ? nullptr : showToolbarOf(window, action);
    const bool chosen = chooseInWindow(window, action);
    if (shown)
        choose(shown);
    return chosen;
}

// Makes the document at index current by a click on its tab.
inline bool chooseDocument(TMGlowny &window, int index)
{
    QTabBar *tabs = window.Page->tabBar();
    if (index < 0 || index >= tabs->count()) {
        QTest::qFail("there is no such document tab", __FILE__, __LINE__);
        return false;
    }
    // A tab past the bar's end is brought in by the bar's arrows, as a user brings it in.
    for (int i = 0; i < 200 && !tabs->rect().contains(tabs->tabRect(index)); ++i) {
        const bool left = tabs->tabRect(index).left() < 0;
        auto *arrow = tabs->findChild<QWidget *>(left ? QStringLiteral("ScrollLeftButton")
                                                      : QStringLiteral("ScrollRightButton"));
        if (!arrow || !click(arrow))
            break;
    }
    return click(tabs, tabs->tabRect(index).center()) && window.Page->currentIndex() == index;
}

}  // namespace vtest
