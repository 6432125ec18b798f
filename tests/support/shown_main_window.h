// A main window shown offscreen from an empty home, with scripted dialogs; its documents are
// closed before it goes.
#pragma once

#include "app/main_window/tmglowny.h"
#include "shell/language/language_controller.h"
#include "support/dialog_script.h"
#include "support/test_environment.h"

#include <QtTest>
#include <memory>

namespace vtest {

// A shown main window once its first timer tick has brought it out (and made it the active
// window, which would take the focus from a dialog opened before), with no tips window to
// come over what a test shows.
inline bool startedUp(TMGlowny &window)
{
    window.jezyk().JvTip.Tag = 1;
    return QTest::qWaitFor([&window] { return !window.TrayUkryjPrzyStarcie; });
}

// Shows a main window as the program's start shows it, brought out by its first tick; for a
// window a test builds itself (in its own test environment).
inline bool showStarted(TMGlowny &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        qWarning("the main window was not exposed");
        return false;
    }
    if (!startedUp(window)) {
        qWarning("the main window's first tick did not come");
        return false;
    }
    return true;
}

class ShownMainWindow {
public:
    explicit ShownMainWindow(QSize size = QSize(1000, 700)) : m_window(std::make_unique<TMGlowny>(QStringList()))
    {
        m_window->resize(size);
        // The tips of the start (the 2 s timer's third tick) would take the focus in a longer
        // test; the tips' own tests show them.
        showStarted(*m_window);
    }
    ~ShownMainWindow() { m_window->OpcZamknijWszystkieExecute(nullptr); }
    ShownMainWindow(const ShownMainWindow &) = delete;
    ShownMainWindow &operator=(const ShownMainWindow &) = delete;

    TMGlowny &window() { return *m_window; }
    TestEnvironment &env() { return m_env; }
    DialogScript &dialogs() { return m_dialogs; }

private:
    DialogScript m_dialogs;
    TestEnvironment m_env;
    std::unique_ptr<TMGlowny> m_window;
};

}  // namespace vtest
