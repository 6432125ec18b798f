// The main window for tests of the runners, shown: its own folders, scripted dialogs, the
// 100 ms timer stopped, and "Interpretuj PHP" chosen from its menu on the current document.
#pragma once

#include "app/main_window/tmglowny.h"
#include "platform/services/dialogs.h"
#include "shell/language/language_controller.h"
#include "shell/timer/timer_controller.h"
#include "support/test_environment.h"
#include "support/user_choice.h"
#include "tools/runners/runners_controller.h"

#include <QAction>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace vtest {

struct RunnerWindow {
    TestEnvironment env;
    std::shared_ptr<platform::ScriptedDialogs> dialogs = std::make_shared<platform::ScriptedDialogs>();
    TMGlowny window{{}};
    tools::RunnersController *runner = window.findChild<tools::RunnersController *>();

    RunnerWindow()
    {
        platform::setDialogs(dialogs);
        window.czas().RozneCzas->stop();
        // A test that lets the 100 ms timer show the window would meet the start's tips six
        // seconds in, taking the focus; the tips' own tests show them.
        window.jezyk().JvTip.Tag = 1;
        window.resize(1000, 700);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the main window was not exposed");
    }
    ~RunnerWindow() { platform::setDialogs(nullptr); }
    RunnerWindow(const RunnerWindow &) = delete;
    RunnerWindow &operator=(const RunnerWindow &) = delete;

    TEdytor &open(const QString &name, const QByteArray &text)
    {
        window.PrzejdzDoDokumentu(env.write(name, text), true);
        return *window.AktualnyDokument();
    }
    void run() { QVERIFY(choose(window.findChild<QAction *>(QStringLiteral("GMN38")))); }
};

}  // namespace vtest
