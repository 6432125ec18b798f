// The script window of command 3043, opened by its real toolbar item: new, open, save, the two
// starting texts, the caret panel, the place kept between openings and the run.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/widgets/status_bar.h"
#include "shell/timer/timer_controller.h"
#include "support/main_window_item.h"
#include "support/main_window_text.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"
#include "support/user_input_check.h"
#include "tools/plugins/plugins_controller.h"
#include "tools/plugins/script_window.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include <csignal>
#include <memory>

namespace {

// Members are built in the order written, so the environment and the scripted dialogs stand before
// the main window and are destroyed after it. A test queues its answers in `dialogs` before the
// click that will ask for them, then reads from `calls` and `count` what was asked.
struct ScriptWindow {
    vtest::TestEnvironment env;
    std::shared_ptr<platform::ScriptedDialogs> dialogs = std::make_shared<platform::ScriptedDialogs>();
    TMGlowny window{{}};

    ScriptWindow()
    {
        platform::setDialogs(dialogs);
        // Stopped so that the periodic work of the main window cannot fall between two steps of a
        // test.
        window.czas().RozneCzas->stop();
    }
    ~ScriptWindow() { platform::setDialogs(nullptr); }
    ScriptWindow(const ScriptWindow &) = delete;
    ScriptWindow &operator=(const ScriptWindow &) = delete;

    // Shows the main window if needed, chooses the command's item and looks the script window up
    // among the main window's children. Null means that the main window was not exposed, the item
    // could not be chosen or no script window came of it. A second call while the script window is
    // open chooses the item again, which theCommandOpensOneWindow uses.
    tools::TInterpreter *open()
    {
        if (!window.isVisible()) {
            window.show();
            if (!QTest::qWaitForWindowExposed(&window))
                return nullptr;
        }
        if (!vtest::chooseInWindow(window, window.findChild<QAction *>(QStringLiteral("Interpreter1"))))
            return nullptr;
        return window.findChild<tools::TInterpreter *>();
    }
    // Opened, active, with the focus in its editor.
    tools::TInterpreter *openWithFocus()
    {
        tools::TInterpreter *s = open();
        if (!s)
            return nullptr;
        return vtest::focusOn(s->SynEdit1) ? s : nullptr;
    }
    QString path(const tools::TInterpreter *s) const
    {
        // The path is read from the status bar, as the user sees it. An unnamed script leaves the
        // panel empty.
        return s->StatusBar1->panelText(tools::TInterpreter::PanelSciezki);
    }
};

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

}  // namespace

// Each test builds its own ScriptWindow, so no text, path or queued answer passes from one to the
// next.
class TestScriptWindow : public QObject {
    Q_OBJECT
private slots:
    void theCommandOpensOneWindow()
    {
        ScriptWindow w;
        tools::TInterpreter *s = w.open();
        QVERIFY(s);
        QVERIFY(s->isVisible());
        QCOMPARE(s->windowTitle(), QString("Vornik - Pascal Interpreter"));
        QVERIFY(s->windowFlags() & Qt::WindowStaysOnTopHint);
        // Choosing the command again must give the same object, and the count of children shows
        // that no second window was made behind it.
        QCOMPARE(w.open(), s);
        QCOMPARE(w.window.findChildren<tools::TInterpreter *>().size(), 1);
    }

    // The main window gives the focus back to its document, but not out of the script's editor.
    void theScriptEditorKeepsTheFocus()
    {
        ScriptWindow w;
        TSynEdit *dokument = vtest::editorWith(w.window, "x");
        w.window.show();
        tools::TInterpreter *s = w.openWithFocus();
        QVERIFY(s);
        QTRY_VERIFY(s->SynEdit1->hasFocus());
        // Takes the document out of the main window's own record of its focus widget. Without this
        // the check below could not tell whether UstawFocus had put it back.
        dokument->clearFocus();
        w.window.UstawFocus();
        QVERIFY(s->SynEdit1->hasFocus());
        QVERIFY(w.window.focusWidget() != dokument);  // not even the main window's own focus moved
        // The other half of the rule: with the script window closed and the main window active,
        // the same call must reach the document.
        s->close();
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.window.UstawFocus();
        QTRY_VERIFY(dokument->hasFocus());
    }

    void newWithAnEmptyNameLeavesTheEditor()
    {
        ScriptWindow w;
        tools::TInterpreter *s = w.open();
        s->SynEdit1->loadText("begin end.");
        w.dialogs->inputs << "";
        QVERIFY(vtest::click(s->ToolButton1));
        QCOMPARE(s->SynEdit1->text(), QByteArray("begin end."));
        // Shows that the name was really asked for. Otherwise a button that did nothing would also
        // leave the text as it was.
        QCOMPARE(w.dialogs->count("input"), 1);
    }

    // A bare name is a script of the user's "Plug-ins"; an existing file is emptied only on Yes.
    void newMakesAnEmptyScript()
    {
        ScriptWindow w;
        tools::TInterpreter *s = w.open();
        s->SynEdit1->loadText("begin end.");
        w.dialogs->inputs << "nowy.pa1";
        QVERIFY(vtest::click(s->ToolButton1));
        const QString made = w.env.userFolder() + "/Plug-ins/nowy.pa1";
        QCOMPARE(w.path(s), made);
        QCOMPARE(fileBytes(made), QByteArray());
        QCOMPARE(s->SynEdit1->text(), QByteArray());
        // The new script is empty, so it is given contents from outside first; a second emptying
        // would not show otherwise.
        QFile f(made);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("zostaje");
        f.close();
        w.dialogs->inputs << "nowy.pa1";
        w.dialogs->answers << platform::Answer::No;
        QVERIFY(vtest::click(s->ToolButton1));
        QCOMPARE(fileBytes(made), QByteArray("zostaje"));
    }

    void afterTheTemplateSaveAsksForAName()
    {
        ScriptWindow w;
        tools::TInterpreter *s = w.open();
        QVERIFY(vtest::click(s->ToolButton6));
        QVERIFY(s->SynEdit1->text().startsWith("unit MojPlugIn;\r\n\r\ninterface\r\n"));
        QCOMPARE(s->SynEdit1->lineCount(), 19);
        // The template has no path, and this is what makes the Save below ask for a name instead
        // of writing at once.
        QVERIFY(w.path(s).isEmpty());
        const QString target = w.env.file("moj.pa1");
        w.dialogs->saveResults << target;
        QVERIFY(vtest::click(s->ToolButton3));
        QCOMPARE(w.dialogs->count("save"), 1);
        QCOMPARE(w.dialogs->saveRequests.first().defaultSuffix, QString("pa1"));
        QCOMPARE(w.path(s), target);
        QVERIFY(fileBytes(target).startsWith("unit MojPlugIn;"));
        QVERIFY(!s->SynEdit1->modified());
    }

    // Yes to the save question of an unnamed script asks for a name; Cancel stops the command.
    void theSaveQuestionOfAnUnnamedScript()
    {
        ScriptWindow w;
        tools::TInterpreter *s = w.open();
        s->SynEdit1->setText("begin ShowMessage('a'); end.");
        // The save question depends on the text counting as modified, so this is checked before
        // the command is tried.
        QVERIFY(s->SynEdit1->modified());
        w.dialogs->answers << platform::Answer::Cancel;
        QVERIFY(vtest::click(s->ToolButton8));
        QCOMPARE(s->SynEdit1->text(), QByteArray("begin ShowMessage('a'); end."));
        const QString target = w.env.file("zapis.pa1");
        // Yes uses two queued replies in turn: the answer to the question, then the file name. The
        // old text must be on disk before the new starting text replaces it.
        w.dialogs->answers << platform::Answer::Yes;
        w.dialogs->saveResults << target;
        QVERIFY(vtest::click(s->ToolButton8));
        QCOMPARE(fileBytes(target), QByteArray("begin ShowMessage('a'); end."));
        QVERIFY(s->SynEdit1->text().startsWith("var S : Real;\r\nbegin\r\n"));
        // The name just given belongs to the text that was saved, not to the one that replaced it,
        // so the panel is empty again.
        QVERIFY(w.path(s).isEmpty());
    }

    void theCaretPanel()
    {
        ScriptWindow w;
        tools::TInterpreter *s = w.open();
        s->SynEdit1->setText(QByteArray("        \r\n").repeated(20));
        // The panel pads the first number to six places and the second to three: 12 becomes "
        // 12" and 5 becomes "  5", joined by a colon.
        s->SynEdit1->setCaretXY({12, 5});
        // The editor tells its status when it next updates.
        QTRY_COMPARE(s->StatusBar1->panelText(tools::TInterpreter::PanelPozycji), QString("    12:  5"));
    }

    void theWindowReopensWhereItWas()
    {
        ScriptWindow w;
        // The QPointer turns null when the window is deleted. Waiting for that proves that closing
        // destroys it, so the next opening makes a new window that must get its place from what
        // was kept.
        QPointer<tools::TInterpreter> s = w.open();
        s->resize(433, 311);
        s->move(40, 50);
        const QRect place = s->geometry();
        s->close();
        QTRY_VERIFY(s.isNull());
        tools::TInterpreter *again = w.open();
        QVERIFY(again);
        QCOMPARE(again->size(), place.size());
        QCOMPARE(again->x(), 40);
        QCOMPARE(again->y(), 50);
    }

    void runSetsTheScriptPathAndRuns()
    {
        ScriptWindow w;
        tools::TInterpreter *s = w.open();
        // The message must read "40", so Get_Ilosc has to give 0 here: 0 + 40.
        const QString script = w.env.write("s/licz.pa1", "begin ShowMessage(IntToStr(Get_Ilosc + 40)); end.");
        w.dialogs->openResults << QStringList{script};
        QVERIFY(vtest::click(s->ToolButton2));
        QCOMPARE(w.path(s), script);
        QVERIFY(vtest::click(s->ToolButton5));
        QCOMPARE(w.dialogs->calls.last().text, QString("40"));
        QCOMPARE(w.window.findChild<tools::PluginsController *>()->SciezkaSkryptu, script);
    }

    // A script that never ends: Esc or "Zatrzymaj", pressed while it runs, ends it with the
    // interpreter's own "stopped" error; what else is typed or clicked meanwhile is held back.
    void aLoopingScriptIsStopped_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("Zatrzymaj") << "Zatrzymaj";
    }
    // The action is queued before F9 is pressed. The key press does not return until the script
    // has ended, so the queued code runs in the middle of the loop and the checks after the key
    // press see the finished state.
    void aLoopingScriptIsStopped()
    {
        QFETCH(QString, how);
        ScriptWindow w;
        TSynEdit *dokument = vtest::editorWith(w.window, "x");
        w.window.show();
        tools::TInterpreter *s = w.openWithFocus();
        QVERIFY(s);
        s->SynEdit1->setText("begin\r\n  while True do ;\r\nend.\r\n");
        QTRY_VERIFY(s->SynEdit1->hasFocus());
        QVERIFY(!s->ToolButtonZatrzymaj->isEnabled());
        bool enabledWhileRunning = false;
        // Acted on from the event loop, which only the run's polls reach while it loops.
        QMetaObject::invokeMethod(
            s,
            [&, s, dokument] {
                // Only noted here and checked after the run. A failing QVERIFY would return from
                // this lambda before the stop is pressed, and the script would go on looping.
                enabledWhileRunning = s->ToolButtonZatrzymaj->isEnabled();
                QTest::keyClicks(QApplication::focusWidget(), "abc");
                QTest::mouseClick(s->ToolButton1, Qt::LeftButton);  // "Nowy": held back
                // A click into the document and a key: held back too.
                QTest::mouseClick(dokument->viewport(), Qt::LeftButton);
                QTest::keyClicks(vtest::keyTarget(), "y");
                // The stop has to come last, so that the keys and clicks above fall while the
                // script is still running.
                if (how == "Esc")
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                else
                    QTest::mouseClick(s->ToolButtonZatrzymaj, Qt::LeftButton);
            },
            Qt::QueuedConnection);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QVERIFY(enabledWhileRunning);
        QVERIFY(!s->ToolButtonZatrzymaj->isEnabled());
        QVERIFY2(!w.dialogs->calls.isEmpty(), "no message");
        QVERIFY2(w.dialogs->calls.last().text.startsWith("Skrypt został zatrzymany"),
                 qPrintable(w.dialogs->calls.last().text));
        // "Nowy" begins by asking for a name, so no input question means that its click had no
        // effect. In the same way, "abc" would show in the script's text and "y" in the document.
        QCOMPARE(w.dialogs->count("input"), 0);
        QCOMPARE(s->SynEdit1->text(), QByteArray("begin\r\n  while True do ;\r\nend.\r\n"));
        QCOMPARE(dokument->text(), QByteArray("x"));
        // The window takes input again.
        QTest::keyClicks(QApplication::focusWidget(), "z");
        QVERIFY(s->SynEdit1->text().contains('z'));
    }

    // A termination signal while a script loops ends the script without a box, then the
    // program with its rescue.
    void aTerminationSignalEndsTheScriptThenTheProgram()
    {
        ScriptWindow w;
        QSignalSpy ends(&w.window, &TMGlowny::programEnds);
        tools::TInterpreter *s = w.open();
        QVERIFY(s);
        s->SynEdit1->setText("begin while True do ; end.");
        // Queued before the run starts, so the signal is raised from inside the loop. The program
        // must have its own handler in place, since the default action of SIGTERM would end the
        // test process.
        QMetaObject::invokeMethod(
            s, [] { std::raise(SIGTERM); }, Qt::QueuedConnection);
        QVERIFY(vtest::click(s->ToolButton5));
        // Unlike a stop by the user, which shows the "stopped" message, this end shows none. The
        // program's own end may follow later from the event loop, so it is waited for.
        QCOMPARE(w.dialogs->count("message"), 0);
        QTRY_COMPARE(ends.count(), 1);
        QVERIFY(w.window.Zakonczony());
    }
};

VORNIK_TEST_MAIN(TestScriptWindow)
#include "tst_script_window.moc"
