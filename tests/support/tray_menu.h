// The tray icon's menu as a user opens it: a right click on the icon, which the desktop draws
// outside the program, pops the menu up where the pointer is.
#pragma once

#include "app/main_window/tmglowny.h"
#include "shell/main_window/tray.h"
#include "support/user_choice.h"

#include <QMenu>
#include <QtTest>

namespace vtest {

// A desktop with a tray while it lives (the offscreen platform has none); the check before
// comes back after.
class WithTray {
public:
    WithTray() : m_before(shell::setTrayCheck([] { return true; })) {}
    ~WithTray() { shell::setTrayCheck(m_before); }
    WithTray(const WithTray &) = delete;
    WithTray &operator=(const WithTray &) = delete;

private:
    shell::TrayCheck m_before;
};

// Chooses action from the tray menu; the icon must show (a tray check that answers true).
inline bool chooseFromTray(TMGlowny &window, QAction *action)
{
    if (!window.WTrayu()) {
        QTest::qFail("the tray icon is not shown", __FILE__, __LINE__);
        return false;
    }
    window.MenuTry->popup(QPoint(40, 40));
    return chooseFrom(window.MenuTry, action);
}

}  // namespace vtest
