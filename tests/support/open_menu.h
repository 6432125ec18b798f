// A menu of the shown window's menu bar opened by a click on its title, as a user opens it to
// see which of its items are enabled, and closed again by Escape when the scope ends.
#pragma once

#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QMenu>
#include <QMenuBar>
#include <QtTest>

namespace vtest {

class OpenMenu {
public:
    OpenMenu(QMenuBar *bar, QMenu *menu) : m_menu(menu)
    {
        if (click(bar, bar->actionGeometry(menu->menuAction()).center()))
            m_open = QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000);
        if (!m_open)
            QTest::qFail(qPrintable(QStringLiteral("the menu \"%1\" did not open").arg(menu->objectName())), __FILE__,
                         __LINE__);
    }
    ~OpenMenu()
    {
        if (m_menu->isVisible())
            pressWhereKeysGo(Qt::Key_Escape);
        if (!QTest::qWaitFor([this] { return !m_menu->isVisible(); }, 3000))
            m_menu->hide();
    }
    OpenMenu(const OpenMenu &) = delete;
    OpenMenu &operator=(const OpenMenu &) = delete;

    bool isOpen() const { return m_open; }

private:
    QMenu *m_menu;
    bool m_open = false;
};

}  // namespace vtest
