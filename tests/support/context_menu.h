// A real right click that opens a context menu: the button goes down and up on the widget's
// window at the point, as a user's mouse sends it, and the menu must then be open.
#pragma once

#include "support/user_choice.h"

#include <QMenu>
#include <QWidget>
#include <QWindow>
#include <QtTest>

namespace vtest {

// at is in widget's coordinates (its middle when null).
inline bool rightClickOpens(QWidget *widget, QMenu *menu, QPoint at = {})
{
    if (!widget || !widget->isVisible() || !widget->window()->windowHandle()) {
        QTest::qFail("the widget to right-click is not shown", __FILE__, __LINE__);
        return false;
    }
    QWidget *window = widget->window();
    const QPoint there = widget->mapTo(window, at.isNull() ? widget->rect().center() : at);
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, there);
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000)) {
        QTest::qFail(qPrintable(QStringLiteral("a right click opened no menu \"%1\"").arg(menu->objectName())),
                     __FILE__, __LINE__);
        return false;
    }
    return true;
}

// Opens menu by a right click on widget and chooses action from it (or from its submenus).
inline bool chooseFromContextMenu(QWidget *widget, QMenu *menu, QAction *action, QPoint at = {})
{
    return rightClickOpens(widget, menu, at) && chooseFrom(menu, action);
}

}  // namespace vtest
