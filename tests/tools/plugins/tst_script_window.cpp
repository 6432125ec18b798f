// The script window of command 3043, opened by its real toolbar item: new, open, save, the two
// starting texts, the caret panel, the place kept between openings and the run.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/widgets/status_bar.h"
#include "shell/timer/timer_controller.h"
#include "support/main_window_text.h"
#include "support/test_environment.h"
#include "tools/plugins/plugins_controller.h"
#include "tools/plugins/script_window.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

struct ScriptWindow {
    vtest::TestEnvironment env;
    std::shared_ptr<platform::ScriptedDialogs> dialogs = std::make_shared<platform::ScriptedDialogs>();
    TMGlowny window{{}};

    ScriptWindow()
    {
        platform::setDialogs(dialogs);
        window.czas().RozneCzas->stop();
    }
    ~ScriptWindow() { platform::setDialogs(nullptr); }
    ScriptWindow(const ScriptWindow &) = delete;
    ScriptWindow &operator=(const ScriptWindow &) = delete;

    tools::TInterpreter *open()
    {
        QAction *item = window.findChild<QAction *>(QStringLiteral("Interpreter1"));
        if (!item)
            return nullptr;
        item->trigger();
        return window.findChild<tools::TInterpreter *>();
    }
    QString path(const tools::TInterpreter *s) const
    {
        return s->StatusBar1->panelText(tools::TInterpreter::PanelSciezki);
    }
};

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

}  // namespace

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
        QCOMPARE(w.open(), s);
        QCOMPARE(w.window.findChildren<tools::TInterpreter *>().size(), 1);
    }

    // The main window gives the focus back to its document, but not out of the script's editor.
    void theScriptEditorKeepsTheFocus()
    {
        ScriptWindow w;
        TSynEdit *dokument = vtest::editorWith(w.window, "x");
        w.window.show();
        tools::TInterpreter *s = w.open();
        QVERIFY(s);
        s->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s));
        s->SynEdit1->setFocus();
        QTRY_VERIFY(s->SynEdit1->hasFocus());
        dokument->clearFocus();
        w.window.UstawFocus();
        QVERIFY(s->SynEdit1->hasFocus());
        QVERIFY(w.window.focusWidget() != dokument);  // not even the main window's own focus moved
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
        s->ToolButton1->click();
        QCOMPARE(s->SynEdit1->text(), QByteArray("begin end."));
        QCOMPARE(w.dialogs->count("input"), 1);
    }

    // A bare name is a script of the user's "Plug-ins"; an existing file is emptied only on Yes.
    void newMakesAnEmptyScript()
    {
        ScriptWindow w;
        tools::TInterpreter *s = w.open();
        s->SynEdit1->loadText("begin end.");
        w.dialogs->inputs << "nowy.pa1";
        s->ToolButton1->click();
        const QString made = w.env.userFolder() + "/Plug-ins/nowy.pa1";
        QCOMPARE(w.path(s), made);
        QCOMPARE(fileBytes(made), QByteArray());
        QCOMPARE(s->SynEdit1->text(), QByteArray());
        QFile f(made);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("zostaje");
        f.close();
        w.dialogs->inputs << "nowy.pa1";
        w.dialogs->answers << platform::Answer::No;
        s->ToolButton1->click();
        QCOMPARE(fileBytes(made), QByteArray("zostaje"));
    }

    void afterTheTemplateSaveAsksForAName()
    {
        ScriptWindow w;
        tools::TInterpreter *s = w.open();
        s->ToolButton6->click();
        QVERIFY(s->SynEdit1->text().startsWith("unit MojPlugIn;\r\n\r\ninterface\r\n"));
        QCOMPARE(s->SynEdit1->lineCount(), 19);
        QVERIFY(w.path(s).isEmpty());
        const QString target = w.env.file("moj.pa1");
        w.dialogs->saveResults << target;
        s->ToolButton3->click();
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
        QVERIFY(s->SynEdit1->modified());
        w.dialogs->answers << platform::Answer::Cancel;
        s->ToolButton8->click();
        QCOMPARE(s->SynEdit1->text(), QByteArray("begin ShowMessage('a'); end."));
        const QString target = w.env.file("zapis.pa1");
        w.dialogs->answers << platform::Answer::Yes;
        w.dialogs->saveResults << target;
        s->ToolButton8->click();
        QCOMPARE(fileBytes(target), QByteArray("begin ShowMessage('a'); end."));
        QVERIFY(s->SynEdit1->text().startsWith("var S : Real;\r\nbegin\r\n"));
        QVERIFY(w.path(s).isEmpty());
    }

    void theCaretPanel()
    {
        ScriptWindow w;
        tools::TInterpreter *s = w.open();
        s->SynEdit1->setText(QByteArray("        \r\n").repeated(20));
        s->SynEdit1->setCaretXY({12, 5});
        // The editor tells its status when it next updates.
        QTRY_COMPARE(s->StatusBar1->panelText(tools::TInterpreter::PanelPozycji), QString("    12:  5"));
    }

    void theWindowReopensWhereItWas()
    {
        ScriptWindow w;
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
        const QString script = w.env.write("s/licz.pa1", "begin ShowMessage(IntToStr(Get_Ilosc + 40)); end.");
        w.dialogs->openResults << QStringList{script};
        s->ToolButton2->click();
        QCOMPARE(w.path(s), script);
        s->Interp->trigger();
        QCOMPARE(w.dialogs->calls.last().text, QString("40"));
        QCOMPARE(w.window.findChild<tools::PluginsController *>()->SciezkaSkryptu, script);
    }
};

VORNIK_TEST_MAIN(TestScriptWindow)
#include "tst_script_window.moc"
