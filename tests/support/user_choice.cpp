/*
 * Turns a request for an action into the clicks that reach it. choose() looks for a path of menus
 * from a visible menu bar down to the action, opens them one by one and clicks the item; with no
 * such path it clicks the action's toolbar button. chooseFrom() does the same below a menu that is
 * already open. A failing step reports through fail() and its false is handed up, so the later
 * clicks are not made.
 */
#include "support/user_choice.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace vtest {

namespace {

// Returns false so that a caller can report and leave in one statement.
bool fail(const QString &why)
{
    QTest::qFail(qPrintable(why), __FILE__, __LINE__);
    return false;
}

QString named(const QObject *object)
{
    const QString name = object->objectName();
    return QString::fromLatin1(object->metaObject()->className())
           + (name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(name));
}

QString named(const QAction *action)
{
    return QStringLiteral("the item \"%1\" (%2)").arg(action->text(), action->objectName());
}

// The menus from a menu bar (or from stop) down to the menu that holds action, outermost first;
// empty when none leads there.
QList<QMenu *> menuPath(const QAction *action, QMenuBar **bar, const QMenu *stop = nullptr)
{
    // Searches upwards: from the action to a menu that holds it, then from that menu's own action
    // to the menu above. For an item in Export inside File, the inner call returns {File} and this
    // one appends Export, giving {File, Export}.
    for (QObject *holder : action->associatedObjects()) {
        auto *menu = qobject_cast<QMenu *>(holder);
        if (!menu)
            continue;
        // With stop given, the path begins at that menu and menu bars are ignored, so a popup need
        // not belong to one.
        if (menu == stop)
            return {menu};
        QList<QMenu *> above;
        for (QObject *outer : menu->menuAction()->associatedObjects()) {
            // A hidden bar does not end the search: the same menu may also hang in another that is
            // shown.
            if (auto *menuBar = qobject_cast<QMenuBar *>(outer); menuBar && !stop && menuBar->isVisible()) {
                *bar = menuBar;
                return {menu};
            }
        }
        above = menuPath(menu->menuAction(), bar, stop);
        if (!above.isEmpty())
            return above << menu;
    }
    return {};
}

bool opened(QMenu *menu)
{
    return QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000);
}

// Clicks action's item in the open menu.
bool clickItem(QMenu *menu, QAction *action)
{
    if (!action->isVisible())
        return fail(named(action) + QStringLiteral(" is hidden in its menu"));
    // The geometry is in the menu's own coordinates, which the mouse calls below take too.
    const QRect place = menu->actionGeometry(action);
    if (place.isEmpty())
        return fail(named(action) + QStringLiteral(" has no place in its open menu"));
    QTest::mouseMove(menu, place.center());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, place.center());
    return true;
}

// Opens the menus of path one after another, the first already open, and chooses action.
bool chooseAlong(const QList<QMenu *> &path, QAction *action)
{
    // Each step clicks the item of path[i + 1] inside path[i]. A path of three menus needs two
    // such clicks, a path of one none, and the action is then clicked in the last menu.
    for (qsizetype i = 0; i + 1 < path.size(); ++i) {
        QMenu *next = path[i + 1];
        if (!next->menuAction()->isEnabled())
            return fail(named(next->menuAction()) + QStringLiteral(" is disabled"));
        if (!clickItem(path[i], next->menuAction()))
            return false;
        if (!opened(next))
            return fail(named(next->menuAction()) + QStringLiteral(" opened no menu"));
    }
    if (!action->isEnabled())
        return fail(named(action) + QStringLiteral(" is disabled"));
    // The action's handler may delete the action, for instance with its window. The pointer is
    // then null and the check after the click is skipped, since named() would read a dead object.
    QPointer<QAction> chosen = action;
    QSignalSpy triggered(action, &QAction::triggered);
    if (!clickItem(path.last(), action))
        return false;
    if (chosen && triggered.isEmpty())
        return fail(QStringLiteral("a click on ") + named(action) + QStringLiteral(" did not choose it"));
    return true;
}

// A menu the menu bar has no room for is in the menu of its extension button, which pops that
// menu up in a loop of its own: the rest is chosen inside that loop.
bool chooseThroughExtension(QToolButton *more, const QList<QMenu *> &path, QAction *action)
{
    QMenu *extension = more->menu();
    bool chosen = false;
    QTimer watch;
    watch.setInterval(5);
    // The click below does not return while the extension menu is open, so the rest of the choice
    // has to run from this timer, inside the menu's loop. The captured locals stay valid because
    // the timer ends with this function.
    QObject::connect(&watch, &QTimer::timeout, extension, [&] {
        if (!extension->isVisible())
            return;
        // Stopped before anything else: the waits below run the event loop, and another tick would
        // start a second choice within the first.
        watch.stop();
        QMenu *top = path.first();
        if (!clickItem(extension, top->menuAction()))
            return;
        if (!opened(top)) {
            fail(named(top->menuAction()) + QStringLiteral(" opened no menu"));
            return;
        }
        chosen = chooseAlong(path, action);
    });
    watch.start();
    if (!click(more))
        return false;
    // A timer still running here means that no tick ever saw the menu open.
    if (watch.isActive())
        return fail(QStringLiteral("the menu bar's extension opened no menu"));
    // A failed choice leaves the menus open.
    if (extension->isVisible())
        extension->close();
    return chosen;
}

}  // namespace

bool click(QWidget *widget, QPoint at)
{
    if (!widget)
        return fail(QStringLiteral("there is nothing to click"));
    if (!widget->isVisible())
        return fail(named(widget) + QStringLiteral(" is not shown"));
    if (!widget->isEnabled())
        return fail(named(widget) + QStringLiteral(" is disabled"));
    // QPoint(0, 0) counts as null, so it too means the middle.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at.isNull() ? widget->rect().center() : at);
    return true;
}

bool click(QAbstractButton *button)
{
    // A check box or radio button takes a click on its box or its text only, not anywhere in
    // its width.
    const bool box = qobject_cast<QCheckBox *>(button), round = qobject_cast<QRadioButton *>(button);
    // The cast picks the QWidget overload; without it the call would come back here without end. A
    // null button goes the same way and is reported there.
    if (!button || !(box || round))
        return click(static_cast<QWidget *>(button));
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // The style knows how far box and text reach for this button's text, icon and size, so a wide
    // check box is clicked near its text and not in the empty space beyond.
    const QRect place = button->style()->subElementRect(
        box ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect, &option, button);
    return click(button, place.center());
}

bool choose(QAction *action)
{
    if (!action)
        return fail(QStringLiteral("there is no item to choose"));
    QMenuBar *bar = nullptr;
    const QList<QMenu *> path = menuPath(action, &bar);
    if (!path.isEmpty()) {
        QMenu *top = path.first();
        if (!top->menuAction()->isVisible() || !top->menuAction()->isEnabled())
            return fail(named(top->menuAction()) + QStringLiteral(" is hidden or disabled in the menu bar"));
        // A menu that does not fit in the bar has no place there to click, so the extension button
        // is tried first.
        auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
        if (more && more->isVisible() && more->menu() && more->menu()->actions().contains(top->menuAction()))
            return chooseThroughExtension(more, path, action);
        if (!click(bar, bar->actionGeometry(top->menuAction()).center()))
            return false;
        if (!opened(top))
            return fail(named(top->menuAction()) + QStringLiteral(" opened no menu"));
        return chooseAlong(path, action);
    }
    // Reached only when no visible menu bar leads to the action.
    for (QObject *holder : action->associatedObjects()) {
        if (auto *toolbar = qobject_cast<QToolBar *>(holder); toolbar && toolbar->isVisible()) {
            QWidget *button = toolbar->widgetForAction(action);
            if (button && button->isVisible())
                return click(button);
        }
    }
    return fail(QStringLiteral("no menu bar or toolbar of a shown window offers ") + named(action));
}

bool chooseFrom(QMenu *menu, QAction *action)
{
    if (!menu || !action)
        return fail(QStringLiteral("there is no menu or item to choose"));
    if (!opened(menu))
        return fail(named(menu) + QStringLiteral(" is not open"));
    // Stays null: the search sets a bar only when it is given no menu to stop at.
    QMenuBar *unused = nullptr;
    const QList<QMenu *> path = menuPath(action, &unused, menu);
    if (path.isEmpty())
        return fail(named(action) + QStringLiteral(" is not in ") + named(menu));
    return chooseAlong(path, action);
}

}  // namespace vtest
