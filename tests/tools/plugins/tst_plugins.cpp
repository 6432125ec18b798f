// The "Plug-ins" menu: one item per script "Plug-ins\*.pa1", run through the real menu items on
// a real main window, and every name of the script interface; units found along the script's
// search path; batch templates ending in "Vornik" run the document.
#include "app/main_window/tmglowny.h"
#include "authoring/table_dialog/ttabelao.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/system/program_folder.h"
#include "shell/code_pages/code_pages.h"
#include "shell/code_pages/editor_letters.h"
#include "shell/documents/open_files_list.h"
#include "shell/documents/tedytor.h"
#include "shell/settings/settings_record.h"
#include "shell/timer/timer_controller.h"
#include "support/main_window_item.h"
#include "support/modal_dialog.h"
#include "support/pascal_test_host.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/tray_menu.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"
#include "tools/plugins/plugins_controller.h"
#include "tools/plugins/unit_search.h"
#include "tools/plugins/value_requests.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// Creates missing folders and replaces an existing file. A failed QVERIFY returns from this
// function only: the test is marked as failed, but its caller goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The shipped tree without its scripts, for one test: every entry but "Plug-ins" linked in.
class ShippedWithoutScripts {
public:
    // Points VORNIK_SHIPPED at a temporary tree for the lifetime of the object. It has to be
    // created before PluginWindow::start(), so that the window lists its scripts from this tree.
    explicit ShippedWithoutScripts(const QString &real) : m_saved(qgetenv("VORNIK_SHIPPED"))
    {
        const QDir tree(real);
        // Entries are linked and not copied, and "Plug-ins" is left out whatever its case. A test
        // that writes a shipped script therefore creates that folder in the temporary tree and
        // leaves the real one alone.
        for (const QString &entry : tree.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (entry.compare("Plug-ins", Qt::CaseInsensitive) != 0)
                QFile::link(tree.filePath(entry), m_dir.filePath(entry));
        qputenv("VORNIK_SHIPPED", m_dir.path().toLocal8Bit());
    }
    ~ShippedWithoutScripts() { qputenv("VORNIK_SHIPPED", m_saved); }
    // A copy would put the variable back when it is destroyed, while the original still needs its
    // own tree.
    ShippedWithoutScripts(const ShippedWithoutScripts &) = delete;
    ShippedWithoutScripts &operator=(const ShippedWithoutScripts &) = delete;
    QString path(const QString &relative) const { return m_dir.filePath(relative); }

private:
    QTemporaryDir m_dir;
    QByteArray m_saved;
};

// One test's program: a temporary environment, dialogs answered from a list, and the main window.
// Scripts are written first, then start() builds the window and its menu, then open() and choose()
// act on it, and messages() tells what the scripts showed. env is declared first and so destroyed
// last, after the window that uses its folders.
struct PluginWindow {
    vtest::TestEnvironment env;
    std::shared_ptr<platform::ScriptedDialogs> dialogs = std::make_shared<platform::ScriptedDialogs>();
    std::unique_ptr<TMGlowny> window;
    // Owned by the window; null until start() finds it.
    tools::PluginsController *plugins = nullptr;

    PluginWindow() { platform::setDialogs(dialogs); }
    ~PluginWindow()
    {
        // The window goes first, so that anything it asks while closing still reaches the scripted
        // dialogs. Only then are they taken away from the platform.
        window.reset();
        platform::setDialogs(nullptr);
    }
    PluginWindow(const PluginWindow &) = delete;
    PluginWindow &operator=(const PluginWindow &) = delete;

    // A script of the user's own "Plug-ins" folder, before the window starts.
    QString script(const QString &name, const QByteArray &text) const
    {
        // The name is given without its suffix; the menu shows the same name as the item's
        // caption. The path is returned for tests that remove the file later.
        const QString path = env.userFolder() + "/Plug-ins/" + name + ".pa1";
        writeFile(path, text);
        return path;
    }
    void start()
    {
        window = std::make_unique<TMGlowny>(QStringList{});
        // Stops this timer of the window, so that its ticks cannot run in the middle of a test.
        window->czas().RozneCzas->stop();
        plugins = window->findChild<tools::PluginsController *>();
    }
    // Chooses item from the shown window's menus, as a user runs a script.
    bool choose(QAction *item)
    {
        // The window is shown at the first choice only; later choices find it visible.
        if (!window->isVisible()) {
            window->show();
            if (!QTest::qWaitForWindowExposed(window.get())) {
                // QVERIFY returns without a value, which a function returning bool cannot do. The
                // failure is recorded by hand, and callers wrap choose() in QVERIFY so that the
                // test stops as well.
                QTest::qFail("the main window was not exposed", __FILE__, __LINE__);
                return false;
            }
        }
        return vtest::chooseInWindow(*window, item);
    }
    TEdytor &open(const QString &name, const QByteArray &text)
    {
        // The file is written to the temporary folder, then opened and made the current document.
        // The reference returned is valid only until that document is closed.
        window->PrzejdzDoDokumentu(env.write(name, text), true);
        return *window->AktualnyDokument();
    }
    // The script items of the menu, top down.
    QList<QAction *> items() const
    {
        QList<QAction *> found;
        // Scripts stand above the first separator, so the loop stops there. What comes below it,
        // such as commands of native plug-ins, is not counted.
        for (QAction *a : plugins->PlugInsMenu->actions()) {
            if (a->isSeparator())
                break;
            found << a;
        }
        return found;
    }
    QAction *item(const QString &caption) const
    {
        // Searches the whole menu, so it also finds commands below the separator. The caption must
        // match exactly, and the result is null if there is none.
        for (QAction *a : plugins->PlugInsMenu->actions())
            if (a->text() == caption)
                return a;
        return nullptr;
    }
    QStringList messages() const
    {
        QStringList texts;
        // Keeps the texts of message boxes in the order shown. Questions are recorded in calls
        // too, but under another kind.
        for (const platform::DialogCall &c : dialogs->calls)
            if (c.kind == "message")
                texts << c.text;
        return texts;
    }
};

}  // namespace

// Most tests write Pascal scripts into a temporary user folder, start the window, choose the
// script's item and then look at the messages, the document and the window's settings. Tests that
// count the items hide the shipped scripts first, while those of the shipped scripts leave them in
// place. Further tests cover native plug-ins, the search for units and the table of interface
// names.
class TestPlugins : public QObject {
    Q_OBJECT
private slots:
    void scriptsAreListedInReverseWithTheirShortcuts()
    {
        PluginWindow w;
        ShippedWithoutScripts shipped(w.env.shippedFolder());
        // Written out of order on purpose: the menu has to sort by name and not follow the order
        // of creation.
        for (const char *name : {"b", "c", "a"})
            w.script(name, "begin end.");
        w.start();
        const QList<QAction *> items = w.items();
        QCOMPARE(items.size(), 3);
        QStringList captions;
        QStringList keys;
        for (QAction *a : items) {
            captions << a->text();
            keys << a->shortcut().toString();
        }
        QCOMPARE(captions, (QStringList{"c", "b", "a"}));
        // Shortcuts follow the alphabet and the menu runs backwards, so a at the bottom has F1 and
        // c at the top has F3.
        QCOMPARE(keys, (QStringList{"Ctrl+Shift+F3", "Ctrl+Shift+F2", "Ctrl+Shift+F1"}));
        QCOMPARE(items.first()->property("ImageIndex").toInt(), 134);
    }

    void aThirteenthScriptGetsNoShortcut()
    {
        PluginWindow w;
        ShippedWithoutScripts shipped(w.env.shippedFolder());
        // Two digits make the alphabetical order the numerical one. Without the zero, s2 would
        // sort after s13 and the shortcuts would fall on other scripts.
        for (int i = 1; i <= 13; ++i)
            w.script(QStringLiteral("s%1").arg(i, 2, 10, QLatin1Char('0')), "begin end.");
        w.start();
        QCOMPARE(w.item("s12")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
        // The function keys end at F12, so the thirteenth script gets an empty key sequence but
        // still has its item.
        QCOMPARE(w.item("s13")->shortcut(), QKeySequence());
        QCOMPARE(w.items().size(), 13);
    }

    void aVanishedScriptDoesNothing()
    {
        PluginWindow w;
        const QString path = w.script("znika", "begin ShowMessage('jest'); end.");
        w.start();
        // Removed after start(), so the item is still in the menu while its file is gone. Choosing
        // it must show no box and leave SciezkaSkryptu empty.
        QVERIFY(QFile::remove(path));
        QVERIFY(w.choose(w.item("znika")));
        QVERIFY(w.dialogs->calls.isEmpty());
        QVERIFY(w.plugins->SciezkaSkryptu.isEmpty());
    }

    // The user's copy of a script shipped too is listed once, and runs.
    void aScriptInBothLayersIsListedOnce()
    {
        PluginWindow w;
        ShippedWithoutScripts shipped(w.env.shippedFolder());
        // The two names differ in the case of the first letter, so they must be compared without
        // regard to case to count as one script.
        writeFile(shipped.path("Plug-ins/Wspolny.pa1"), "begin ShowMessage('dostarczony'); end.");
        w.script("wspolny", "begin ShowMessage('uzytkownika'); end.");
        w.start();
        QCOMPARE(w.items().size(), 1);
        QVERIFY(w.choose(w.items().first()));
        QCOMPARE(w.messages(), QStringList{"uzytkownika"});
    }

    void theScriptInterface_data()
    {
        // Each body runs with two documents open: a.htm, number 0, and b.txt, number 1, which is
        // the current one. The script reports by ShowMessage, and expected lists the texts in
        // order.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("answers");  // "no" answers a question No
        QTest::addColumn<QStringList>("expected");
        // Pascal ignores case in names, so the lower-case spelling must reach the same function.
        // The answer is 2 because two documents are open.
        QTest::newRow("get_ilosc in lower case")
            << QByteArray("ShowMessage(IntToStr(get_ilosc));") << QStringList() << QStringList{"2"};
        QTest::newRow("Get_TypPliku 1") << QByteArray("ShowMessage(Get_TypPliku(1));") << QStringList()
                                        << QStringList{"HTML"};
        QTest::newRow("Get_TypPliku out of range")
            << QByteArray("if VarIsNull(Get_TypPliku(17)) then ShowMessage('null');") << QStringList()
            << QStringList{"null"};
        QTest::newRow("KomunikatYN answered No") << QByteArray("ShowMessage(IntToStr(KomunikatYN('Uwaga', 'Tak?')));")
                                                 << QStringList{"no"} << QStringList{"2"};
        QTest::newRow("KomunikatYNC answered Yes")
            << QByteArray("ShowMessage(IntToStr(KomunikatYNC('Uwaga', 'Tak?')));") << QStringList{"yes"}
            << QStringList{"3"};
        // Only documents 0 and 1 exist. Choosing number 5 must raise no error, but the text read
        // from it is Null.
        QTest::newRow("ED_Get_Text of a closed document")
            << QByteArray("ED_Aktualny(5); if VarIsNull(ED_Get_Text) then ShowMessage('null');") << QStringList()
            << QStringList{"null"};
        QTest::newRow("ED_ names on the second document")
            << QByteArray(
                   "ED_Aktualny(1); ED_Set_Add('trzecia'); ED_Set_LinesText(0, 'jeden');"
                   "ED_Set_Insert(1, 'srodek'); ED_Set_Delete(9);"
                   "ShowMessage(IntToStr(Get_LinesCount) + StringReplace(ED_Get_Text, #13, '', [rfReplaceAll]));")
            << QStringList() << QStringList{"4jeden\nsrodek\ndwa\ntrzecia\n"};
        // 42 is the value just set on document 0, True that of document 1, and 1 the number of the
        // current document. There is no document 2, so its name is Null.
        QTest::newRow("document fields") << QByteArray(
            "Set_Czas(0, 42); Set_Modyfikowany(1, True);"
            "ShowMessage(IntToStr(Get_Czas(0)) + BoolToStr(Get_Modyfikowany(1), True)"
            " + IntToStr(Get_Aktualny));"
            "if VarIsNull(Get_NazwaPliku(2)) then ShowMessage('null');")
                                         << QStringList() << QStringList{"42True1", "null"};
        QTest::newRow("Konwertuj and KodZnacznik")
            << QByteArray("ShowMessage(Get_NazwaKodowania(0)); ShowMessage(KodZnacznik('<B>x</B>'));") << QStringList()
            << QStringList{"Bez polskich", "<b>x</b>"};
        // PI * 1000 is 3141.59..., which rounds to 3142.
        QTest::newRow("PI") << QByteArray("ShowMessage(FloatToStr(Round(PI * 1000)));") << QStringList()
                            << QStringList{"3142"};
        // The arguments are column, then line, both counted from 1, unlike the line numbers of
        // ED_Set_LinesText. From column 2 of raz up to column 3 of dwa the selection is az, a line
        // end and dw.
        QTest::newRow("block start then end")
            << QByteArray("ED_Aktualny(1); ED_Set_BlockB(2, 1); ED_Set_BlockE(3, 2);"
                          "ShowMessage(StringReplace(ED_Get_SelText, #13, '', [rfReplaceAll]));")
            << QStringList() << QStringList{"az\ndw"};
    }

    void theScriptInterface()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, expected);
        PluginWindow w;
        w.script("test", "begin\n" + body + "\nend.");
        w.start();
        // The KodZnacznik row depends on this setting: it expects <B> to come back as <b>.
        w.window->ustawienia().Konf_ZNC_Wielkie = 2;
        // The order matters: a.htm becomes document 0 and b.txt document 1, and the one opened
        // last is current when the script begins.
        w.open("a.htm", "<p>a</p>\n");
        w.open("b.txt", "raz\ndwa\n");
        // Answers are queued before the script runs, since its questions take them while choose()
        // is still working.
        for (const QString &a : answers)
            w.dialogs->answers << (a == "no" ? platform::Answer::No : platform::Answer::Yes);
        QVERIFY(w.choose(w.item("test")));
        QCOMPARE(w.messages(), expected);
        // The path of the script that ran stays set after it ends. It is the one the program
        // folder lookup finds for the Windows-style name.
        QCOMPARE(w.plugins->SciezkaSkryptu, platform::findInProgramFolder("Plug-ins\\test.pa1"));
    }

    void setXHTMLEnabledTwiceStaysOn()
    {
        PluginWindow w;
        // The second call tells a setter from a switch: if the value were toggled, XHTML would be
        // off again after it.
        w.script("x", "begin Set_XHTMLEnabled(True); Set_XHTMLEnabled(True);"
                      " ShowMessage(BoolToStr(Get_XHTMLEnabled, True)); end.");
        w.start();
        w.open("a.htm", "<p>a</p>\n");
        QVERIFY(w.choose(w.item("x")));
        QCOMPARE(w.messages(), QStringList{"True"});
        // The setting, the suffix put into tags and the check mark in the menu must agree, or the
        // user would see one state and get the other.
        QVERIFY(w.window->ustawienia().XHTMLEnabled);
        QCOMPARE(w.window->SufiksXHTML, QString(" /"));
        QVERIFY(w.window->findChild<QAction *>("GMN97")->isChecked());
    }

    void closeAtOnce()
    {
        PluginWindow w;
        w.script("zamknij", "begin ZamknijOknoNatychmiast; ZamknijOknoNatychmiast;"
                            " ShowMessage(IntToStr(Get_Ilosc)); end.");
        w.start();
        QVERIFY(w.choose(w.item("zamknij")));  // nothing open: nothing happens
        TEdytor &d = w.open("a.txt", "x\n");
        // An unsaved change would normally bring up a question on closing. That is what makes the
        // count of questions below meaningful.
        d.Edytor->setText("zmieniony");
        QVERIFY(d.Modyfikowany);
        // Drops the message of the first run, so that only the second run's 0 is left to compare.
        w.dialogs->calls.clear();
        // The first call closes the changed document without asking, and the second finds nothing
        // open. From here on d refers to a closed document and must not be used.
        QVERIFY(w.choose(w.item("zamknij")));
        QCOMPARE(w.messages(), (QStringList{"0"}));
        QCOMPARE(w.dialogs->count("question"), 0);
        QCOMPARE(w.window->IloscDokumentow(), 0);
    }

    void setNazwaPlikuCutsTheName()
    {
        PluginWindow w;
        // The path has 5 + 291 + 4 = 300 characters. Cut to 250 it keeps "/tmp/" and 245 letters,
        // and loses the suffix.
        const QByteArray path = "/tmp/" + QByteArray(291, 'd') + ".txt";
        w.script("nazwa", "begin Set_NazwaPliku(0, '" + path + "'); end.");
        w.start();
        TEdytor &d = w.open("a.txt", "x\n");
        QVERIFY(w.choose(w.item("nazwa")));
        QCOMPARE(d.NazwaPliku, QString::fromLatin1(path.left(250)));
        // The tab and the window menu show the same shortened caption, so both must be refreshed
        // when a script changes the name.
        QCOMPARE(w.window->Page->tabText(w.window->Page->indexOf(d.Zakladka)), QString("ddddddddddddd..."));
        QCOMPARE(d.MenuOkna->text(), QString("ddddddddddddd..."));
    }

    void serwisRunsTheCommandOfItsTag()
    {
        PluginWindow w;
        w.script("tabela", "begin Serwis(3016); end.");
        w.start();
        w.open("a.htm", "<p>a</p>\n");
        QString shown;
        // Set up before the script is chosen, because the dialog is modal: choose() returns only
        // after it is closed. The handler notes the dialog's name while it exists and then closes
        // it with Escape.
        const vtest::OnDialog<TTabelaO> dialog([&](TTabelaO *d) {
            shown = d->objectName();
            vtest::pressWhereKeysGo(Qt::Key_Escape);
        });
        QVERIFY(w.choose(w.item("tabela")));
        // Without this check the test could not tell a dialog that never opened from one with a
        // wrong name.
        QVERIFY(dialog.shown());
        QCOMPARE(shown, QString("TabelaO"));
    }

    // A unit the script's folder lacks comes from "samples"; a form file is refused.
    void unitsAlongTheSearchPath()
    {
        PluginWindow w;
        // The unit exists only in "samples", not beside the script, so the script compiles only if
        // the search goes on to that folder.
        writeFile(w.env.userFolder() + "/samples/Pomocnik.pas",
                  "unit Pomocnik;\ninterface\nfunction Dwa: Integer;\nimplementation\n"
                  "function Dwa: Integer;\nbegin\n  Result := 2;\nend;\nend.");
        w.script("uzywa", "uses Pomocnik;\nbegin ShowMessage(IntToStr(Dwa)); end.");
        w.start();
        QVERIFY(w.choose(w.item("uzywa")));
        QCOMPARE(w.messages(), QStringList{"2"});
        // Written after the window has started, so the lookup has to read the folder when it is
        // called. It is asked for "okno" without a suffix and must return the path as spelled on
        // disk.
        writeFile(w.env.userFolder() + "/Plug-ins/Okno.dfm", "object Okno: TOkno end");
        QString form;
        QVERIFY(w.plugins->PluginGetDfmFileName("okno", form));
        QCOMPARE(form, w.env.userFolder() + "/Plug-ins/Okno.dfm");
    }

    void findInPaths()
    {
        vtest::TestEnvironment env;
        env.write("a/x.pas", "a");
        env.write("b/x.pas", "b");
        // A folder with a file's name; it must not be taken for a unit.
        QDir().mkpath(env.file("c/y.pas"));
        // Both folders hold x.pas and the first in the list wins. The name is matched without
        // regard to case, but the path returned has the spelling found on disk.
        QCOMPARE(tools::ZnajdzPlikWSciezkach("X.PAS", env.file("a") + ";" + env.file("b")), env.file("a/x.pas"));
        // Folder c exists but has no x.pas, so the search continues with the next part of the
        // list.
        QCOMPARE(tools::ZnajdzPlikWSciezkach("x.pas", env.file("c") + ";" + env.file("b")), env.file("b/x.pas"));
        QCOMPARE(tools::ZnajdzPlikWSciezkach("y.pas", env.file("c")), QString());  // a folder
        QCOMPARE(tools::ZnajdzPlikWSciezkach("x.pas", ";" + env.file("b")), QString());  // stops at the empty part
        // The file exists if the name is simply joined to folder a. A name that leads out of the
        // listed folders must still find nothing.
        QCOMPARE(tools::ZnajdzPlikWSciezkach("../b/x.pas", env.file("a")), QString());
    }

    // The sample native plug-in: its command appears, runs and reaches the host; a second
    // "Wykryj wtyczki" loads nothing again, a new file is shown by name before it loads.
    void aNativePluginsCommand()
    {
        PluginWindow w;
        const QString library = vtest::helperBinary("sample_plugin.so");
        // The first copy succeeds only if the folder exists already. Otherwise the folder is made
        // and the copy tried again.
        QVERIFY(QFile::copy(library, w.env.userFolder() + "/plug-ins/pierwsza.so")
                || (QDir().mkpath(w.env.userFolder() + "/plug-ins")
                    && QFile::copy(library, w.env.userFolder() + "/plug-ins/pierwsza.so")));
        w.start();
        QAction *command = w.item("Powitanie z wtyczki");
        QVERIFY(command);
        // Commands of native plug-ins are added at the end of the menu, below the scripts.
        QCOMPARE(w.plugins->PlugInsMenu->actions().last(), command);
        QCOMPARE(command->property("ImageIndex").toInt(), 134);
        TEdytor &d = w.open("a.txt", "");
        QVERIFY(w.choose(command));
        QCOMPARE(d.Edytor->text(), QByteArray("Witaj 1"));
        // The number of menu actions is the measure here: a library loaded twice would add its
        // command a second time.
        const int items = w.plugins->PlugInsMenu->actions().size();
        QVERIFY(w.choose(w.plugins->Wykryjwtyczki1));
        QCOMPARE(w.plugins->PlugInsMenu->actions().size(), items);
        QStringList splash;
        w.plugins->TekstWizytowki = [&](const QString &text) { splash << text; };
        QVERIFY(QFile::copy(library, w.env.userFolder() + "/plug-ins/druga.so"));
        QVERIFY(w.choose(w.plugins->Wykryjwtyczki1));
        // Only the new file is announced. pierwsza.so was loaded at the start and must not be
        // named again.
        QCOMPARE(splash, QStringList{"Plugin: druga.so..."});
        // The same library under another file name counts as a new plug-in, so exactly one action
        // is added.
        QCOMPARE(w.plugins->PlugInsMenu->actions().size(), items + 1);
    }

    // A native plug-in that throws while it declares its commands is named; the rest of the
    // start-up goes on: the plug-ins after it load, the last session is reopened and kept.
    void aPluginThatThrowsIsNamedAndTheStartGoesOn()
    {
        PluginWindow w;
        const vtest::WithTray tray;  // Koniec in the tray menu ends the program
        const QString folder = w.env.userFolder() + "/plug-ins";
        QVERIFY(QDir().mkpath(folder));
        // The prefixes a_ and b_ put the faulty library before the good one, so the good one's
        // command shows that loading went on after the exception.
        QVERIFY(QFile::copy(vtest::helperBinary("faulty_plugin.so"), folder + "/a_wadliwa.so"));
        // Placed beside the library under its name plus ".fault", to make the helper plug-in
        // throw.
        writeFile(folder + "/a_wadliwa.so.fault", "throw");
        QVERIFY(QFile::copy(vtest::helperBinary("sample_plugin.so"), folder + "/b_dobra.so"));
        const QString page = w.env.write("strona.html", "<p>");
        // The list of the last session has to be on disk before start(), which reads it to reopen
        // the page.
        QVERIFY(shell::writeOpenFiles({page}));
        w.start();
        QVERIFY(w.item("Powitanie z wtyczki"));
        QCOMPARE(w.window->OtwarteDokumenty(), QStringList{page});
        w.window->show();  // the start's boxes wait for the window
        // The box appears only once events are handled after show(), so the check is repeated
        // until it is there. Exactly one message may name the library.
        QTRY_COMPARE(w.messages().filter("a_wadliwa.so").size(), 1);
        const QStringList named = w.messages().filter("a_wadliwa.so");
        // The box must carry the exception's own text as well as the file's name.
        QVERIFY2(named.first().contains("wtyczka nie działa"), qPrintable(named.first()));
        // No plugin-loading.dat may remain once loading has ended, even though one plug-in threw.
        QVERIFY(!QFile::exists(w.env.userFolder() + "/plugin-loading.dat"));
        QVERIFY(vtest::chooseFromTray(*w.window, w.window->Koniec3));
        // Read after the program has been ended from the tray, so the list must still hold the
        // page after shutdown as well as after start-up.
        QCOMPARE(shell::readOpenFiles(), QStringList{page});
    }

    void theShippedScripts_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("selected");
        QTest::addColumn<QString>("expectedMessage");
        QTest::addColumn<QByteArray>("expectedText");
        // 7 characters, a line end, 4 characters and a line end make 13: each line end counts as
        // one. The document itself must stay unchanged.
        QTest::newRow("statistics") << "Statystyka dokumentu" << QByteArray("raz dwa\ntrzy\n") << QByteArray()
                                    << QString::fromUtf8("Linie: 2\r\nZnaki: 13\r\nSłowa: 3")
                                    << QByteArray("raz dwa\ntrzy\n");
        // The line of two spaces counts as empty and goes as well, as does the empty one at the
        // end.
        QTest::newRow("empty lines") << QString::fromUtf8("Usuń puste linie") << QByteArray("a\n\n  \nb\n\n")
                                     << QByteArray() << QString() << QByteArray("a\nb\n");
        // Only the selection changes; the x and y around it stay lower case.
        QTest::newRow("upper case") << "Wielkie litery" << QByteArray("x abc y") << QByteArray("abc") << QString()
                                    << QByteArray("x ABC y");
        QTest::newRow("HTML comment") << "Komentarz HTML" << QByteArray("<p>a</p>") << QByteArray("<p>a</p>")
                                      << QString() << QByteArray("<!-- <p>a</p> -->");
        // A UTF-8 page: the scripts see its letters, and what Windows-1250 lacks comes back whole.
        QTest::newRow("upper case, UTF-8")
            << "Wielkie litery" << QByteArray("x zażółć gęślą jaźń y") << QByteArray("zażółć gęślą jaźń") << QString()
            << QByteArray("x ZAŻÓŁĆ GĘŚLĄ JAŹŃ y");
        QTest::newRow("upper case, Windows-1250")
            << "Wielkie litery" << vtest::script("x zażółć y") << vtest::script("zażółć") << QString()
            << vtest::script("x ZAŻÓŁĆ y");
        // 12 letters and spaces, a line end, 4 letters and a line end make 18. The same text takes
        // 27 bytes in UTF-8, so counting bytes would show.
        QTest::newRow("statistics, UTF-8")
            << "Statystyka dokumentu" << QByteArray("zażółć gęślą\njaźń\n") << QByteArray()
            << QString::fromUtf8("Linie: 2\r\nZnaki: 18\r\nSłowa: 3") << QByteArray("zażółć gęślą\njaźń\n");
        // The arrow, the Japanese letters and the emoji have no place in Windows-1250. They must
        // still be there after the script has rewritten the whole text.
        QTest::newRow("empty lines, UTF-8 beyond the code page")
            << QString::fromUtf8("Usuń puste linie") << QByteArray("→ ż\n\n  \n日本 😀\n") << QByteArray() << QString()
            << QByteArray("→ ż\n日本 😀\n");
        QTest::newRow("HTML comment, UTF-8 beyond the code page")
            << "Komentarz HTML" << QByteArray("<p>日本 ą</p>") << QByteArray("日本 ą") << QString()
            << QByteArray("<p><!-- 日本 ą --></p>");
    }

    void theShippedScripts()
    {
        QFETCH(QString, script);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, selected);
        QFETCH(QString, expectedMessage);
        QFETCH(QByteArray, expectedText);
        PluginWindow w;
        // The shipped scripts are not hidden here: the real files are what is tested.
        w.start();
        TEdytor &d = w.open("a.txt", text);
        // This is an offset in bytes, which coordOfOffset turns into the editor's position. With
        // no selected text the search gives 0, and the check below leaves the cursor alone.
        const qsizetype at = text.indexOf(selected);
        if (!selected.isEmpty())
            d.Edytor->setSelection(d.Edytor->coordOfOffset(text, at),
                                   d.Edytor->coordOfOffset(text, at + selected.size()));
        QAction *item = w.item(script);
        QVERIFY(item);
        QVERIFY(w.choose(item));
        // An empty text in the table means that the script shows no box at all, not an empty one.
        QCOMPARE(w.messages(), expectedMessage.isEmpty() ? QStringList() : QStringList{expectedMessage});
        QCOMPARE(d.Edytor->text(), expectedText);
    }

    void upperCaseInEveryCodePage_data()
    {
        QTest::addColumn<int>("codePage");
        // every code page with Polish letters (0 has none)
        for (int codePage = 1; codePage < shell::codepages::IloscKodowan; ++codePage)
            QTest::newRow(shell::codepages::NazwyKodowan[codePage]) << codePage;
    }

    // An 8-bit page holds its own code page's bytes: the scripts read its letters and write
    // them back in that code page.
    void upperCaseInEveryCodePage()
    {
        QFETCH(int, codePage);
        namespace cp = shell::codepages;
        QByteArray lower = "x ";
        QByteArray upper = "X ";
        // In each code page's row of the table the first half holds the capitals and the second
        // half the small letters in the same order. Entry c is therefore the capital of entry
        // IloscLiter / 2 + c.
        for (int c = 0; c < cp::IloscLiter / 2; ++c) {
            lower += char(cp::LiteryKodowan[codePage][cp::IloscLiter / 2 + c]);
            upper += char(cp::LiteryKodowan[codePage][c]);
        }
        PluginWindow w;
        w.start();
        TEdytor &d = w.open("a.txt", QByteArray());
        // The code page is set before the text, since the bytes alone do not tell which letters
        // they stand for.
        d.Edytor->setLetters(cp::LiteryEdytora(codePage));
        d.Edytor->setText(lower);
        // The script changes only the selected text, so everything is selected; the plain x must
        // become X too.
        d.Edytor->selectAll();
        QAction *item = w.item("Wielkie litery");
        QVERIFY(item);
        QVERIFY(w.choose(item));
        QCOMPARE(d.Edytor->text(), upper);
    }

    // The shipped "Wielkie litery" by its key on a UTF-8 page, then saved: valid UTF-8.
    // WczytajPlik and ZapiszPlik with paths whose letters Windows-1250 lacks: the page opens
    // from its folder and is saved beside it, and the names read back are the paths given.
    void filePathsOutsideWindows1250_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("Greek") << QString::fromUtf8("Ωmega");
        QTest::newRow("Japanese") << QString::fromUtf8("日本");
        QTest::newRow("Polish and Cyrillic") << QString::fromUtf8("żółw ж");
    }
    void filePathsOutsideWindows1250()
    {
        QFETCH(QString, folder);
        PluginWindow w;
        const QString strona = w.env.write(folder + "/strona.htm", "<p>x</p>\n");
        // Only the path is made here; the script creates the file, in the same folder as the page.
        const QString kopia = w.env.file(folder + "/kopia.htm");
        // Both paths are filled in by one arg call, so a percent sign in the first cannot be taken
        // for the place of the second. The script is stored as UTF-8, which can hold the letters
        // Windows-1250 lacks.
        w.script("sciezki", QStringLiteral("begin\n"
                                           "  WczytajPlik('%1');\n"
                                           "  ShowMessage(Get_NazwaPliku(Get_Aktualny));\n"
                                           "  ZapiszPlik('%2');\n"
                                           "  ShowMessage(Get_NazwaPliku(Get_Aktualny));\n"
                                           "end.\n")
                                .arg(strona, kopia)
                                .toUtf8());
        w.start();
        w.open("pierwszy.txt", "raz\n");  // the script's files open beside a document
        w.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        QVERIFY(vtest::choose(w.item("sciezki")));
        // The first name is that of the page just opened. The second shows that saving under a new
        // path also renames the document.
        QCOMPARE(w.messages(), (QStringList{strona, kopia}));
        QCOMPARE(w.window->AktualnyDokument()->Edytor->text(), QByteArray("<p>x</p>\n"));
        QFile zapisana(kopia);
        QVERIFY(zapisana.open(QIODevice::ReadOnly));
        // Trimmed because only the content matters here, not the line end the file is saved with.
        QCOMPARE(zapisana.readAll().trimmed(), QByteArray("<p>x</p>"));
    }

    void theUpperCaseScriptByItsKeyOnAUtf8Page()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        const QString path = shown.env().write("strona.htm", "zażółć gęślą jaźń\n");
        window.PrzejdzDoDokumentu(path, true);
        TEdytor *d = window.AktualnyDokument();
        QVERIFY(d && d->Edytor);
        // The editor must hold the page as UTF-8; with an 8-bit code page the rest would test
        // something else.
        QCOMPARE(d->Edytor->byteForm(), TSynEdit::ByteForm::Utf8);
        QAction *item = nullptr;
        for (QAction *a : window.findChild<tools::PluginsController *>()->PlugInsMenu->actions())
            if (a->text() == "Wielkie litery")
                item = a;
        QVERIFY(item);
        // The key depends on the script's place among the shipped ones, so it is read from the
        // item. Only its form is checked: one chord, Ctrl+Shift with F1 to F12.
        const QKeySequence key = item->shortcut();
        QCOMPARE(key.count(), 1);
        QCOMPARE(key[0].keyboardModifiers(), Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(key[0].key() >= Qt::Key_F1 && key[0].key() <= Qt::Key_F12);
        // Keys go to the widget with the focus, and the focus may arrive later, so the test waits
        // for it before typing.
        d->Edytor->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), d->Edytor);
        // Select all, run the script by its key, then save with Ctrl+S further down: each step
        // works on the result of the one before.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keySequence(QApplication::focusWidget(), key);
        QCOMPARE(d->Edytor->text(), QByteArray("ZAŻÓŁĆ GĘŚLĄ JAŹŃ\n"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        // Asked after the decoding, since the decoder notes invalid bytes while it converts. A
        // letter written back in an 8-bit code page would be reported here.
        QVERIFY(!utf8.hasError());
        QCOMPARE(text.trimmed(), QString::fromUtf8("ZAŻÓŁĆ GĘŚLĄ JAŹŃ"));
    }

    void theShippedDateScript()
    {
        PluginWindow w;
        w.start();
        TEdytor &d = w.open("a.txt", "");
        QVERIFY(w.choose(w.item("Data i czas")));
        // The time changes from run to run, so only the form is checked: four digits, two and two,
        // a space, then hours and minutes. The anchors allow nothing before or after it.
        QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d$")
                     .match(QString::fromLatin1(d.Edytor->text()))
                     .hasMatch(),
                 d.Edytor->text());
    }

    void theTableHoldsTheInterfaceNames()
    {
        // The size and both ends are fixed, so adding or removing a name has to be matched here.
        QCOMPARE(tools::nazwyZapytan().size(), std::size_t(72));
        QCOMPARE(tools::nazwyZapytan().front(), QByteArray("_FindComponent"));
        QCOMPARE(tools::nazwyZapytan().back(), QByteArray("PI"));
    }
};

VORNIK_TEST_MAIN(TestPlugins)
#include "tst_plugins.moc"
