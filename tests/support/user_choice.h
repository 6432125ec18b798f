// Pressing what a user presses: a button by a click in its middle, a window's command through
// its menu bar (each menu opened by a click, the item clicked) or else through the toolbar
// button that shows it. Each fails the running test, and answers false, when a user could not
// press the thing: its window is not shown, it is hidden, disabled or covered, or no menu or
// toolbar of a shown window offers it.
#pragma once

#include <QPoint>

class QAbstractButton;
class QAction;
class QMenu;
class QWidget;

namespace vtest {

// A left click at at (the middle when null) of widget, which must be shown and enabled.
bool click(QWidget *widget, QPoint at = {});

// The button's click; a check box or radio button changes as a user's click changes it.
bool click(QAbstractButton *button);

// Chooses action through the menu bar of the shown window that holds it (the menus on the way
// opened as a user opens them), or through the toolbar button that shows it. A command that
// opens a modal dialog returns once the dialog is closed, as QAction::trigger() would.
bool choose(QAction *action);

// Chooses action from menu, an open popup (a context menu, a button's menu).
bool chooseFrom(QMenu *menu, QAction *action);

}  // namespace vtest
