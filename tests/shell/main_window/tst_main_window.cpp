// The main window in this process: start-up, the close paths, the window state, the hand-over
// receiver, the error log and the side panel's ASCII table.
#include "app/main_window/startup_probe.h"
#include "app/main_window/tmglowny.h"
#include "authoring/insertion/insertion_controller.h"
#include "authoring/tokenizer/html_parser.h"
#include "platform/editor/synautocomplete.h"
#include "platform/editor/synedit.h"
#include "platform/registry/registry.h"
#include "platform/services/clock.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/services/launcher.h"
#include "platform/system/program_folder.h"
#include "platform/text/cp1250.h"
#include "platform/widgets/status_bar.h"
#include "shell/code_pages/code_pages_controller.h"
#include "shell/documents/document_file.h"
#include "shell/documents/document_list.h"
#include "shell/documents/open_files_list.h"
#include "shell/documents/tedytor.h"
#include "shell/entry/hand_over.h"
#include "shell/main_window/tag.h"
#include "shell/main_window/tray.h"
#include "shell/settings/settings_key.h"
#include "shell/settings/settings_record.h"
#include "shell/timer/timer_controller.h"
#include "support/main_window_item.h"
#include "support/recorded_help.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/tray_menu.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QTreeWidget>
#include <future>
#include <sys/stat.h>

namespace {

// Runs TMGlowny inside the test process and checks what it leaves on disk, in the registry, in the
// dialogs and on screen. init() sets scripted dialogs and a "no tray" answer before a window is
// built, and cleanup() takes back the services that tests replace. Tests usually create a
// TestEnvironment, then the window, so the environment outlives it, and then choose menu items or
// call methods. A second window in the same environment plays the next start of the program.
// readAll() returns an empty array for a file it cannot open.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Starts from -1, which no test expects, so a settings key that cannot be opened fails the
// comparison instead of passing for a count of 0.
qint32 registryInteger(const QString &name)
{
    platform::Registry registry;
    qint32 value = -1;
    if (registry.openKeyReadOnly(shell::settingsKey()))
        registry.tryReadInteger(name, value);
    return value;
}

// Takes the shortcut events meant for actions and records them; the commands themselves stay idle.
class ShortcutRecorder : public QObject {
public:
    // Qt marks a shortcut event as ambiguous when the key belongs to more than one active
    // shortcut.
    struct Hit {
        QAction *action;
        bool ambiguous;
    };
    QList<Hit> hits;
    // Installed on the application, the filter sees an event before the object it is meant for.
    // Returning true stops it there, so the action is not triggered; shortcut events for objects
    // other than actions fail the cast and go on.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        if (auto *action = qobject_cast<QAction *>(watched)) {
            hits.append({action, static_cast<QShortcutEvent *>(event)->isAmbiguous()});
            return true;
        }
        return false;
    }
};

// Walks depth first: an action that opens a submenu is replaced by what the submenu holds, and
// separators are dropped. Results are appended, so one list can gather several menus.
void menuActions(const QMenu *menu, QList<QAction *> &into)
{
    for (QAction *action : menu->actions()) {
        if (action->menu())
            menuActions(action->menu(), into);
        else if (!action->isSeparator())
            into << action;
    }
}

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private:
    // Shared with the dialog service: a test scripts answers and reads calls on the same object
    // the window uses.
    std::shared_ptr<platform::ScriptedDialogs> m_dialogs;

private slots:
    // Qt Test runs this before each test function and again before each data row, so the recorded
    // calls start from none every time.
    void init()
    {
        m_dialogs = std::make_shared<platform::ScriptedDialogs>();
        platform::setDialogs(m_dialogs);
        // Fixes the answer so that results do not depend on the desktop the tests run on. Tests
        // that need a tray set their own check afterwards.
        shell::setTrayCheck([] { return false; });
    }
    // Runs after a failed test as well, so a hook or service set there does not reach the next
    // one.
    void cleanup()
    {
        KrokStartuTest() = nullptr;
        platform::setDialogs(nullptr);
        platform::setClock(nullptr);
        platform::setLauncher(nullptr);
        shell::setTrayCheck(nullptr);
    }

    void startupWithFailingStepStillStartsTimer()
    {
        vtest::TestEnvironment env;
        // The hook is called with the number of the start-up step; throwing at 13 breaks the start
        // in the middle.
        KrokStartuTest() = [](int step) {
            if (step == 13)
                throw platform::Error(QStringLiteral("odczyt nieudany"));
        };
        TMGlowny window({});
        QVERIFY(window.czas().RozneCzas->isActive());
        // A complete start fills this tree with 256 rows, as asciiTable() checks.
        QCOMPARE(window.wstawianie().Tree3->topLevelItemCount(), 0);  // the later steps were skipped
        const QString log = platform::cp1250::decode(readAll(env.userFolder() + "/Data/Error/Vornik.log"));
        // Compared by its end because the line begins with the current date and time, which this
        // test does not fix.
        QVERIFY2(log.endsWith(":odczyt nieudany  UP_Ko_TKW: 878905\r\n"), qPrintable(log));
        // The box waits for the window: the first tick shows the window all the same.
        QCOMPARE(m_dialogs->count("message"), 0);
        // Nothing here calls show(). QTRY_VERIFY runs the event loop until the window's own timer
        // does it, and the box must come after that, with a visible parent.
        QTRY_VERIFY(window.isVisible());
        QTRY_COMPARE(m_dialogs->count("message"), 1);
        QVERIFY(m_dialogs->calls.last().parentShown);
    }

    // A settings file that cannot be read, found before any window exists (a start's check for
    // a running instance), is told in a box on the window once it shows.
    void unreadableSettingsFileIsToldOnTheWindow()
    {
        vtest::TestEnvironment env;
        // Clears errors that earlier tests may have left unreported, so that the single message
        // counted below belongs to this file.
        platform::takeUnreportedErrors();
        QDir().mkpath(env.registryFolder());
        QFile file(env.registryFolder() + "/HKEY_CURRENT_USER.reg");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x01\x02 no settings\n");
        file.close();
        {
            platform::Registry registry;
            // The unreadable file counts as holding no keys, so a start can go on; the error
            // itself is kept until a window can tell it.
            QVERIFY(!registry.keyExists(shell::settingsKey()));
        }
        TMGlowny window({});
        QCOMPARE(m_dialogs->count("message"), 0);
        QTRY_VERIFY(window.isVisible());
        QTRY_COMPARE(m_dialogs->count("message"), 1);
        QVERIFY(m_dialogs->calls.last().parentShown);
        // The box names the file with ".unreadable" added, not the name it was written under.
        QVERIFY2(m_dialogs->calls.last().text.contains("HKEY_CURRENT_USER.reg.unreadable"),
                 qPrintable(m_dialogs->calls.last().text));
    }

    void closeBoxWithHideOnCloseLeavesOpenFiles_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::newRow("into the tray") << true;
        QTest::newRow("no tray: minimised") << false;
    }
    void closeBoxWithHideOnCloseLeavesOpenFiles()
    {
        QFETCH(bool, tray);
        shell::setTrayCheck([tray] { return tray; });
        vtest::TestEnvironment env;
        // An entry from an earlier run. The list must later hold the new page alone, so it is
        // replaced and not added to.
        const QByteArray before = "/gdzies/stary.html\r\n";
        {
            QFile file(platform::writePath("openfiles.dat"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        TMGlowny window({});
        QSignalSpy ends(&window, &TMGlowny::programEnds);
        // With this setting a close hides the window instead of ending the program: close()
        // returns false, the documents are closed and programEnds is not emitted.
        window.ustawienia().Konf_Zamykanie = true;
        const QString page = env.write("a.html", "<p>");
        window.PrzejdzDoDokumentu(page, true);
        window.show();
        QVERIFY(!window.close());
        QCOMPARE(window.IloscDokumentow(), 0);
        // With a tray the window is hidden and WTrayu() is true. Without one it is minimised, and
        // isVisible() stays true because Qt counts a minimised window as visible.
        QCOMPARE(window.isVisible(), !tray);
        QCOMPARE(window.isMinimized(), !tray);
        QCOMPARE(window.WTrayu(), tray);
        QCOMPARE(ends.count(), 0);
        // The list follows the documents opened, not the close that hid the window.
        QCOMPARE(shell::readOpenFiles(), QStringList{page});
        QTest::qWait(200);  // the timer's turns leave it too
        QCOMPARE(shell::readOpenFiles(), QStringList{page});
    }

    // An open-files list that cannot be written is told once a run, however often the documents
    // change; the documents open and close as ever.
    void openFilesListThatCannotBeWrittenIsToldOnce()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        // A folder where the list should be: no file can take its place.
        const QString list = platform::writePath("openfiles.dat");
        // mkpath() cannot make a folder where a regular file stands, so a list already written at
        // the start has to go first.
        QFile::remove(list);
        QVERIFY(QDir().mkpath(list));
        const QString a = shown.env().write("a.html", "<p>a");
        const QString b = shown.env().write("b.html", "<p>b");
        // Handed out one for each open dialog, in order: the first choice of the item gets a.html,
        // the second b.html.
        shown.dialogs()->openResults << QStringList{a} << QStringList{b};
        QAction *open = window.findChild<QAction *>("OpcOtworz");
        QVERIFY(vtest::choose(open));
        QVERIFY(vtest::choose(open));
        QCOMPARE(window.OtwarteDokumenty(), (QStringList{a, b}));
        // The third change of the list after the two opens. The message count must still be 1, not
        // 3.
        QVERIFY(vtest::choose(window.findChild<QAction *>("OpcZamknij")));
        QCOMPARE(window.IloscDokumentow(), 1);
        QCOMPARE(shown.dialogs()->count("message"), 1);
        // The recorded calls hold other kinds too, such as the two open dialogs, so the message is
        // searched for by its kind. The count of 1 just checked guarantees a match, so told can be
        // dereferenced.
        const auto told = std::find_if(shown.dialogs()->calls.cbegin(), shown.dialogs()->calls.cend(),
                                       [](const platform::DialogCall &c) { return c.kind == "message"; });
        QCOMPARE(told->text, QStringLiteral("Nie można zapisać pliku %1.").arg(list));
    }

    void minimiseToTray_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::newRow("tray") << true;
        QTest::newRow("no tray") << false;
    }
    void minimiseToTray()
    {
        QFETCH(bool, tray);
        shell::setTrayCheck([tray] { return tray; });
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QTRY_VERIFY(window.isVisible());  // the first tick shows it
        QVERIFY(!window.WTrayu());
        QVERIFY(vtest::choose(window.MinimalizujdoTraya1));
        QCOMPARE(window.isVisible(), !tray);
        QCOMPARE(window.isMinimized(), !tray);
        QCOMPARE(window.WTrayu(), tray);
        // The way back differs: a window in the tray is hidden and returns through its tray menu,
        // while a minimised one needs only its window state cleared.
        if (tray)
            QVERIFY(vtest::chooseFromTray(window, window.Maksymalizuj2));
        else
            window.setWindowState(Qt::WindowNoState);  // the taskbar brings it back
        QVERIFY(window.isVisible() && !window.isMinimized());
        QVERIFY(!window.WTrayu());
    }

    void handOverBringsTheWindowBackFromTheTray()
    {
        shell::setTrayCheck([] { return true; });
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QTRY_VERIFY(window.isVisible());
        QVERIFY(vtest::choose(window.MinimalizujdoTraya1));
        QVERIFY(!window.isVisible() && window.WTrayu());
        // An empty hand-over only flashes: the window stays in the tray.
        window.AppMessage(shell::kHandOverMessage, QString());
        QVERIFY(!window.isVisible() && window.WTrayu());
        const QString doc = env.write("back.html", "<p>");
        // With a file name the same message opens the document and brings the window back. The
        // checks follow without waiting, so both must have happened by the time AppMessage()
        // returns.
        window.AppMessage(shell::kHandOverMessage, doc);
        QCOMPARE(window.OtwarteDokumenty(), QStringList{doc});
        QVERIFY(window.isVisible());
        QVERIFY(!window.WTrayu());
    }

    // A companion program that is not in the program folder has its item disabled, "VornUpdate"
    // in Pomoc as the others.
    void missingCompanionProgramsAreDisabled()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        // Nothing was put into the program folder here; helpAndCompanionItemsFollowFiles() creates
        // Morlik.exe and finds its item enabled.
        for (const char *name : {"Morlik", "Galerie", "VornFTP", "VornUpdate1"})
            QVERIFY2(!window.findChild<QAction *>(name)->isEnabled(), name);
    }

    void commandsStartTheRightPrograms()
    {
        vtest::TestEnvironment env;
        for (const QString &file : {QStringLiteral("Morlik.exe"), QStringLiteral("VornUpdate.exe"),
                                    QStringLiteral("VornPomoc/kursphp/php.htm")}) {
            // Opening for writing creates an empty file, which is enough: the items follow the
            // file's presence, and the launcher set below records the calls without starting
            // anything. The files are made before the window, which needs them for its enabled
            // items.
            QFile f(platform::writePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        auto launcher = std::make_shared<platform::RecordingLauncher>();
        platform::setLauncher(launcher);
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        vtest::RecordedHelp help;
        QVERIFY(vtest::choose(window.Uruchomkopie1));
        QVERIFY(vtest::choose(window.findChild<QAction *>("MNP4")));
        QCOMPARE(help.keywords, QStringList{"kursphp"});  // the help window, not the desktop
        QVERIFY(vtest::choose(window.findChild<QAction *>("Morlik")));
        QVERIFY(vtest::choose(window.findChild<QAction *>("VornUpdate1")));
        // Four items were chosen but only three programs started, because MNP4 went to the help
        // window.
        QCOMPARE(launcher->calls.size(), 3);
        QCOMPARE(launcher->calls[0].kind, QStringLiteral("start"));
        // Uruchomkopie1 starts this same executable again, without arguments, so the copy opens
        // none of the current files.
        QCOMPARE(launcher->calls[0].program, QCoreApplication::applicationFilePath());
        QCOMPARE(launcher->calls[0].arguments, QStringList());
        QCOMPARE(launcher->calls[1].kind, QStringLiteral("start"));
        QCOMPARE(launcher->calls[1].program, platform::readPath("Morlik.exe"));
        QCOMPARE(launcher->calls[1].arguments, QStringList());
        QCOMPARE(launcher->calls[2].program, platform::readPath("VornUpdate.exe"));
    }

    void handOverDuringTheCloseQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Tak") << int(platform::Answer::Yes);
        QTest::newRow("Nie") << int(platform::Answer::No);
    }
    void handOverDuringTheCloseQuestion()
    {
        QFETCH(int, answer);
        vtest::TestEnvironment env;
        // The question runs the event loop; a second start's file arrives before the answer.
        struct Dialogs : platform::ScriptedDialogs {
            std::function<void()> before;
            platform::Answer ask(QWidget *parent, const QString &caption, const QString &text,
                                 platform::Buttons buttons, platform::MessageKind kind) override
            {
                // std::exchange empties the hook before running it, so it runs once: a question
                // asked from inside the hand-over would go straight to the scripted answer.
                if (auto run = std::exchange(before, nullptr))
                    run();
                return ScriptedDialogs::ask(parent, caption, text, buttons, kind);
            }
        };
        auto dialogs = std::make_shared<Dialogs>();
        // Takes the place of the dialogs from init() for this test; cleanup() removes it again.
        platform::setDialogs(dialogs);
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        const QString x = env.write("x.html", "X as saved");
        const QString y = env.write("y.html", "Y text");
        window.PrzejdzDoDokumentu(x, true);
        // Changes the text without saving, so closing the document has to ask, which is the moment
        // the hand-over needs.
        window.AktualnyEdytor()->setText("X edited");
        QVERIFY(window.AktualnyDokument()->Modyfikowany);
        dialogs->answers << platform::Answer(answer);
        dialogs->before = [&] { window.AppMessage(shell::kHandOverMessage, y); };
        QVERIFY(vtest::choose(window.OpcZamknij));
        // Yes saves the edited text and adds a line end, giving "X edited\r\n"; No leaves the file
        // byte for byte as it was.
        QCOMPARE(readAll(x), QByteArray(answer == int(platform::Answer::Yes) ? "X edited\r\n" : "X as saved"));
        // The hand-over arrives while the question about x.html is open. If the answer were
        // applied to whatever document is current by then, the save or close could hit y.html
        // instead.
        QCOMPARE(readAll(y), QByteArray("Y text"));
        QTRY_COMPARE(window.OtwarteDokumenty(), QStringList{y});
        // The status bar and the timer's turn both work with the current document, so they are run
        // once more to show that they find y.html and not the closed x.html.
        window.UstawStatus();
        window.RozneCzasTimer();
        QCOMPARE(window.AktualnyEdytor()->text(), QByteArray("Y text"));
    }

    void refusedNewDocumentLeavesTheCurrentOne()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        // Fills the window with as many documents as it takes: the next one is refused.
        for (int i = 0; i < 101; ++i)
            QVERIFY(vtest::choose(window.OpcNowy));
        QCOMPARE(window.IloscDokumentow(), 101);
        window.AktualnyEdytor()->setText("unsaved");
        // Kept for comparison, because the steps before may have shown boxes of their own. Each of
        // the two refused opens below must add one, hence the + 2.
        const int messages = m_dialogs->count("message");
        const QString file = env.write("more.html", "more");
        QCOMPARE(window.OtworzDokument(file), TMGlowny::Otwarcie::Odmowa);
        window.AppMessage(shell::kHandOverMessage, file);
        QCOMPARE(window.IloscDokumentow(), 101);
        // A refused open must not fall back on the current document: its unsaved text and its
        // modified mark both stay.
        QCOMPARE(window.AktualnyEdytor()->text(), QByteArray("unsaved"));
        QVERIFY(window.AktualnyDokument()->Modyfikowany);
        QVERIFY(!window.OtwarteDokumenty().contains(file));
        QCOMPARE(m_dialogs->count("message"), messages + 2);
    }

    void filesThatAreNotOpened_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("device") << "device";
        QTest::newRow("too large") << "large";
        QTest::newRow("below a regular file") << "below";
        QTest::newRow("NUL in the name") << "nul";
        QTest::newRow("line break in the name") << "break";
    }
    void filesThatAreNotOpened()
    {
        QFETCH(QString, kind);
        vtest::TestEnvironment env;
        QString path;
        if (kind == "folder") {
            path = env.file("folder");
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "fifo") {
            path = env.file("pipe");
            // Opening a FIFO for reading blocks until someone opens it for writing, and nobody
            // does here, so simply trying to read it would hang the test.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "device") {
            // Reading this device never reaches an end, so the refusal cannot wait until the
            // content is loaded.
            path = "/dev/zero";
        } else if (kind == "large") {
            path = env.write("large.html", "x");
            QFile file(path);
            // Grows the file of one byte to one byte past the limit.
            QVERIFY(file.resize(shell::MaksRozmiarDokumentu + 1));  // sparse
        } else if (kind == "below") {
            // plain.txt is a file, so nothing can exist or be created below it. To a bare check
            // for existence the path would look like a new file name, which the end of this test
            // expects to be accepted.
            path = env.write("plain.txt", "x") + "/index.html";
        } else if (kind == "nul") {
            // System calls stop at a NUL, so they would see the existing s1.html while the window
            // went on with a longer name.
            path = env.write("s1.html", "x") + QChar(0) + "/etc/passwd";
        } else {
            // The open-files list keeps one path a line, so this name would read back as two
            // entries.
            path = env.write("s2.html", "x") + "\n/etc/passwd";
        }
        TMGlowny window({});
        QCOMPARE(window.OtworzDokument(path), TMGlowny::Otwarcie::Odmowa);
        window.AppMessage(shell::kHandOverMessage, path);  // handed over to the running instance
        QCOMPARE(window.IloscDokumentow(), 0);
        // One box for the direct call and one for the hand-over.
        QCOMPARE(m_dialogs->count("message"), 2);
        // A name that does not exist yet still makes a new file.
        const QString fresh = env.file("new.html");
        QCOMPARE(window.OtworzDokument(fresh), TMGlowny::Otwarcie::Otwarty);
        QCOMPARE(window.OtwarteDokumenty(), QStringList{fresh});
    }

    void endOfSessionWithoutInteractionKeepsEverything()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QSignalSpy ends(&window, &TMGlowny::programEnds);
        const QString doc = env.write("work.html", "saved");
        window.PrzejdzDoDokumentu(doc, true);
        window.AktualnyEdytor()->setText("typed since");
        // Called with unsaved text in the editor, where an ordinary close would ask. The checks
        // below show no dialog, the document still open and no programEnds, since the session may
        // yet go on.
        window.KoniecSesjiBezPytan();
        QCOMPARE(m_dialogs->calls.size(), 0);
        QCOMPARE(window.OtwarteDokumenty(), QStringList{doc});
        QCOMPARE(ends.count(), 0);
        // The unsaved text goes into a copy under Kopia with the document's own file name and a
        // line end added, while work.html keeps the text last saved.
        QCOMPARE(readAll(env.userFolder() + "/Kopia/work.html"), QByteArray("typed since\r\n"));
        QCOMPARE(readAll(doc), QByteArray("saved"));
        QCOMPARE(shell::readOpenFiles(), QStringList{doc});
        // SIGTERM does the same, then the program ends.
        window.AktualnyEdytor()->setText("typed later");
        window.ZakonczNaSygnal();
        QCOMPARE(ends.count(), 1);
        QCOMPARE(m_dialogs->calls.size(), 0);
        QCOMPARE(readAll(env.userFolder() + "/Kopia/work.html"), QByteArray("typed later\r\n"));
        // Both ways of ending ran, yet the start is counted once: KoniecSesjiBezPytan() leaves the
        // program running and so must not count it.
        QCOMPARE(registryInteger("Uruchomien"), 1);
    }

    void closingClearsTheHandleThatNamesIt()
    {
        vtest::TestEnvironment env;
        {
            // The block destroys the first window before the registry is looked at and a second
            // one is built.
            TMGlowny window({});
            QVERIFY(vtest::showStarted(window));
            QVERIFY(vtest::choose(window.Koniec1));
        }
        platform::Registry registry;
        QVERIFY(registry.openKeyReadOnly(shell::settingsKey()));
        // The start had stored the name of this window's receiver here. Left behind, it would send
        // a later start to a receiver that is gone.
        QVERIFY(!registry.valueExists("Handle"));
        // Another instance's "Handle" stays.
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        registry.closeKey();
        // The key was open for reading only, so it is opened again for writing. The name written
        // next replaces the one this window stored at its start; at the close the value is no
        // longer its own and must stay.
        QVERIFY(registry.openKey(shell::settingsKey(), false));
        registry.writeString("Handle", "/run/elsewhere.sock");
        QVERIFY(vtest::choose(window.Koniec1));
        QCOMPARE(registry.readString("Handle"), QStringLiteral("/run/elsewhere.sock"));
    }

    void koniecInTrayMenuEnds()
    {
        const vtest::WithTray tray;  // Koniec in the tray menu ends the program
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QSignalSpy ends(&window, &TMGlowny::programEnds);
        // From here on Koniec1 in the File menu and Koniec3 in the tray menu part ways: the first
        // only hides the window, the second still ends the program.
        window.ustawienia().Konf_Zamykanie = true;
        const QString doc = env.write("b.html", "<p>");
        window.PrzejdzDoDokumentu(doc, true);
        window.show();
        QVERIFY(vtest::choose(window.Koniec1));  // File menu: only hides
        QCOMPARE(ends.count(), 0);
        // The close that hid the window had closed its documents, so the file is opened again to
        // have something in the list when the program really ends.
        window.PrzejdzDoDokumentu(doc, true);
        QVERIFY(vtest::chooseFromTray(window, window.Koniec3));  // tray menu: ends
        QCOMPARE(ends.count(), 1);
        QCOMPARE(shell::readOpenFiles(), QStringList{doc});
    }

    void uruchomienGrowsByOneAtEveryClose()
    {
        vtest::TestEnvironment env;
        // Each turn is a whole run in the same environment: the window reads the number the last
        // close wrote and its own close writes one more, so the runs go from 0 to 1, 1 to 2 and 2
        // to 3.
        for (int start = 1; start <= 3; ++start) {
            TMGlowny window({});
            QVERIFY(vtest::showStarted(window));
            QCOMPARE(window.Uruchomien, start - 1);
            QVERIFY(vtest::choose(window.Koniec1));
            QCOMPARE(registryInteger("Uruchomien"), start);
        }
    }

    void windowStateRoundTrips()
    {
        vtest::TestEnvironment env;
        {
            TMGlowny window({});
            QVERIFY(vtest::showStarted(window));
            window.ustawienia().Konf_NaSrodku = false;
            window.Zapisz_Ustawienia();
            // Leaves a maximised state first, in which the geometry set on the next line would not
            // be the one the window has. The second window must accordingly start with
            // StartMaksymalizowany false.
            window.setWindowState(Qt::WindowNoState);
            window.setGeometry(40, 50, 700, 500);
            window.PageControl2->setCurrentIndex(2);
            window.G01->setChecked(false);
            // The close stores the geometry, the page and the panel's state; the end of the block
            // then removes the window, so the next one can get them only from what was stored.
            QVERIFY(vtest::choose(window.Koniec1));
        }
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QVERIFY(!window.StartMaksymalizowany);
        QCOMPARE(window.geometry(), QRect(40, 50, 700, 500));
        QCOMPARE(window.PageControl2->currentIndex(), 2);
        QVERIFY(!window.G01->isChecked());
        // isVisibleTo() tells whether the panel would show if the window did, so the result
        // depends on the restored G01 setting alone and not on whether the window is on screen.
        QVERIFY(!window.Prawy_Pasek->isVisibleTo(&window));
    }

    void handleWrittenAtEveryStart()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        platform::Registry registry;
        QVERIFY(registry.openKeyReadOnly(shell::settingsKey()));
        // handOverOpensDocument() sends to this same name, so the stored value is what another
        // start needs to reach the running window.
        QCOMPARE(registry.readString("Handle"), window.Uchwyt->name());
        // Two empty strings would pass the comparison above, so the name is checked on its own.
        QVERIFY(!window.Uchwyt->name().isEmpty());
    }

    void openFilesReopenedAtStart_data()
    {
        QTest::addColumn<bool>("reopen");
        QTest::newRow("Konf_Otwieranie on") << true;
        QTest::newRow("Konf_Otwieranie off") << false;
    }
    void openFilesReopenedAtStart()
    {
        QFETCH(bool, reopen);
        vtest::TestEnvironment env;
        const QString a = env.write("a.html", "a");
        const QString b = env.write("sub/b.txt", "b");
        // The empty entry and the file that does not exist must be left out without stopping the
        // rest: a.html and sub/b.txt open, in the order of the list.
        QVERIFY(shell::writeOpenFiles({a, QString(), env.file("brak.html"), b}));
        {
            // This window serves to store the setting. It is gone before the next one is built,
            // which has to read the setting from the registry.
            TMGlowny first({});
            first.ustawienia().Konf_Otwieranie = reopen;
            first.Zapisz_Ustawienia();
        }
        TMGlowny window({});
        // Checked with no event loop in between: the files are reopened while the window is being
        // constructed.
        QCOMPARE(window.OtwarteDokumenty(), (reopen ? QStringList{a, b} : QStringList()));
    }

    // More entries than documents can be open: the refusal is told once and no more are tried.
    void tooManyOpenFilesAreRefusedOnce()
    {
        vtest::TestEnvironment env;
        QStringList files;
        // Spread over ten folders of 1000 files, as i / 1000 runs from 0 to 9: file 9999 is
        // d9/p9999.txt.
        for (int i = 0; i < 10000; ++i)
            files << env.write(QString("d%1/p%2.txt").arg(i / 1000).arg(i), "x");
        QVERIFY(shell::writeOpenFiles(files));
        TMGlowny window({});
        QCOMPARE(window.IloscDokumentow(), shell::DocumentList::MaksDokumentow);
        // The box of the start-up waits for the window and shows on it.
        QCOMPARE(m_dialogs->count("message"), 0);
        QTRY_VERIFY(window.isVisible());
        // Thousands of entries are left over once the limit is reached. One box shows that the
        // reopening stops at the first refusal.
        QTRY_COMPARE(m_dialogs->count("message"), 1);
        QVERIFY(m_dialogs->calls.last().parentShown);
        QCOMPARE(m_dialogs->calls.last().text, QString::fromUtf8("Za mało pamięci na otwarcie okna."));
    }

    void commandLineFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("opened");
        const QString absolute = QStringLiteral("/tmp/x y.html");
        // The files need not exist: a name without a file opens as a new document, as
        // filesThatAreNotOpened() shows at its end.
        QTest::newRow("absolute with a blank") << QStringList{absolute} << QStringList{absolute};
        QTest::newRow("each argument a file")
            << QStringList{absolute, "y z.html"} << QStringList{absolute, QDir::current().absoluteFilePath("y z.html")};
        QTest::newRow("relative") << QStringList{"rel.html"}
                                  << QStringList{QDir::current().absoluteFilePath("rel.html")};
        // A switch in first place keeps the path after it from being opened. It is written in
        // capitals here and small in minimisedStart(), so its case does not matter.
        QTest::newRow("/min") << QStringList{"/MIN", absolute} << QStringList();
        QTest::newRow("-local") << QStringList{"-local", absolute} << QStringList();
        QTest::newRow("none") << QStringList() << QStringList();
    }
    void commandLineFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, opened);
        vtest::TestEnvironment env;
        TMGlowny window(arguments);
        QCOMPARE(window.OtwarteDokumenty(), opened);
    }

    void minimisedStart_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::newRow("tray") << true;
        QTest::newRow("no tray: minimised, never hidden") << false;
    }
    void minimisedStart()
    {
        QFETCH(bool, tray);
        shell::setTrayCheck([tray] { return tray; });
        vtest::TestEnvironment env;
        TMGlowny window({"/min"});
        QVERIFY(window.StartMinimalizowany);
        if (tray) {
            // A window that stays hidden gives no event to wait for, so the timer's turns are
            // called by hand. In a plain start the first turn shows the window; here five must
            // not.
            for (int i = 0; i < 5; ++i)
                window.RozneCzasTimer();
            QVERIFY(!window.isVisible());
            QVERIFY(window.WTrayu());
        } else {
            // The window gets minimised in the event loop and not in the constructor, hence the
            // wait.
            QTRY_VERIFY(window.isMinimized());
            QVERIFY(!window.WTrayu());
        }
    }

    void handOverOpensDocument()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.czas().RozneCzas->stop();  // the flash count stays where the hand-over put it
        const QString doc = env.write("handed.html", "<p>");
        // The sender runs in another thread because the receiver needs this thread's event loop,
        // which QTRY_COMPARE keeps turning. Calling sent.get() before that wait would stop the
        // loop the answer depends on.
        auto sent = std::async(std::launch::async, [&] {
            return shell::sendHandOver(window.Uchwyt->name(), shell::kHandOverMessage, doc);
        });
        QTRY_COMPARE(window.OtwarteDokumenty(), QStringList{doc});
        QVERIFY(sent.get());
        QCOMPARE(window.czas().StanCzasu.flashTicks, 30);
        // An empty hand-over only flashes.
        window.czas().StanCzasu.flashTicks = 0;
        auto empty = std::async(std::launch::async, [&] {
            return shell::sendHandOver(window.Uchwyt->name(), shell::kHandOverMessage, QString());
        });
        // The count was set back to 0, so reaching 30 again proves that the second message arrived
        // even though it opens nothing.
        QTRY_COMPARE(window.czas().StanCzasu.flashTicks, 30);
        QVERIFY(empty.get());
        QCOMPARE(window.IloscDokumentow(), 1);
    }

    void errorLogLineAndFolder()
    {
        vtest::TestEnvironment env;
        // Makes the time part of the line predictable, 14:07:09, zeros included.
        platform::setClock(std::make_shared<platform::FixedClock>(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))));
        TMGlowny window({});
        QVERIFY(!QFile::exists(env.userFolder() + "/Data/Error/Vornik.log"));
        // The line takes the number KodOperacji holds when LogException() is called, so the two
        // calls must give 10006 and 42.
        window.KodOperacji = 10006;
        window.LogException(QStringLiteral("Coś poszło źle"));
        window.KodOperacji = 42;
        window.LogException(QStringLiteral("drugi"));
        // Two lines ending in \r\n split at \n into three pieces: the two lines, each still with
        // its \r, and an empty rest. More or fewer pieces would mean extra or missing lines.
        const QList<QByteArray> lines = readAll(env.userFolder() + "/Data/Error/Vornik.log").split('\n');
        QCOMPARE(lines.size(), 3);
        const QString first = platform::cp1250::decode(lines[0]);
        QVERIFY2(first.contains("14:07:09:Coś poszło źle  UP_Ko_TKW: 10006\r"), qPrintable(first));
        // The date is written in the system locale's short format, so the expected text is built
        // with that locale instead of being spelled out.
        QVERIFY(first.startsWith(QLocale::system().toString(QDate(2024, 3, 5), QLocale::ShortFormat) + " "));
        QVERIFY(lines[1].endsWith(":drugi  UP_Ko_TKW: 42\r"));
        QCOMPARE(m_dialogs->count("message"), 2);
        QCOMPARE(m_dialogs->calls.last().text, QStringLiteral("drugi"));
    }

    void exceptionInHandlerIsLoggedWithItsCode()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        // What the application object does with an exception escaping a handler.
        try {
            // Unwinding destroys this object before the catch block runs, and yet the log must
            // show 10135. The number therefore has to outlast the object when an exception leaves
            // its scope.
            platform::OperationCode code(window.KodOperacji, 10135);
            throw platform::Error(QStringLiteral("w obsłudze"));
        } catch (...) {
            platform::reportError(platform::exceptionMessage(std::current_exception()));
        }
        QCOMPARE(m_dialogs->count("message"), 1);
        const QByteArray log = readAll(env.userFolder() + "/Data/Error/Vornik.log");
        // The log is compared as raw bytes here: B3 is ł in Windows-1250.
        QVERIFY2(log.endsWith(":w obs\xB3udze  UP_Ko_TKW: 10135\r\n"), log.constData());
    }

    void asciiTable_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("entry");
        // An entry shows the character of a Windows-1250 code, then the code in hexadecimal and
        // decimal. For Ś, 0x8C is 8 * 16 + 12 = 140. The hexadecimal part is padded to two digits,
        // so tab gives 09, while the decimal 9 is not.
        QTest::newRow("A") << 65 << QStringLiteral("Z: A H: 41 D: 65");
        QTest::newRow("Ś") << 0x8C << QStringLiteral("Z: Ś H: 8C D: 140");
        QTest::newRow("ą") << 0xB9 << QStringLiteral("Z: ą H: B9 D: 185");
        QTest::newRow("tab") << 9 << QStringLiteral("Z: \t H: 09 D: 9");
    }
    void asciiTable()
    {
        QFETCH(int, code);
        QFETCH(QString, entry);
        vtest::TestEnvironment env;
        TMGlowny window({});
        QCOMPARE(window.wstawianie().Tree3->topLevelItemCount(), 256);
        // The row's index is the code itself, which holds only if the 256 rows stay unsorted and
        // none is left out.
        QCOMPARE(window.wstawianie().Tree3->topLevelItem(code)->text(0), entry);
    }

    void helpAndCompanionItemsFollowFiles()
    {
        vtest::TestEnvironment env;
        // Creates an empty file in the program folder. It has to be called before the window is
        // built, since the items are checked straight after that.
        const auto put = [&](const QString &relative) {
            QFile file(platform::writePath(relative));
            QVERIFY(file.open(QIODevice::WriteOnly));
        };
        put("VornPomoc/kursphp/php.htm");
        put("VornPomoc/php/en/manual.html");
        put("Morlik.exe");
        TMGlowny window({});
        const auto item = [&](const char *name) { return window.findChild<QAction *>(name); };
        QVERIFY(item("MNP4")->isVisible());
        QVERIFY(item("MNP6")->isVisible());
        QVERIFY(item("MNP1")->isVisible());  // shipped
        // Help items without their files are hidden, whereas the items of absent programs further
        // down are looked up as disabled.
        QVERIFY(!item("MNP10")->isVisible());
        QVERIFY(!item("MNP12")->isVisible());
        QVERIFY(item("Morlik")->isEnabled());
        QVERIFY(!item("Galerie")->isEnabled());
        QVERIFY(!item("VornFTP")->isEnabled());
        // The item is found by its object name, Galerie, which differs from the text the user
        // sees.
        QCOMPARE(item("Galerie")->text(), QStringLiteral("VornGaleria"));
    }

    void endOfSessionEnds()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QSignalSpy ends(&window, &TMGlowny::programEnds);
        // This setting turns an ordinary close into hiding. The end of the session must override
        // it, or the program would hold up the logout.
        window.ustawienia().Konf_Zamykanie = true;
        window.show();
        QVERIFY(window.WMQueryEndSession());
        QCOMPARE(ends.count(), 1);
        QCOMPARE(shell::tag(window.Koniec1), 10);
    }

    void startupCreatesTokenizerAndLetterSets()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(window.ParserHTML);
        QCOMPARE(&window.parserHTML(), window.ParserHTML.get());
        window.ParserHTML.reset();  // a dialog finding none creates it
        QVERIFY(&window.parserHTML() == window.ParserHTML.get() && window.ParserHTML);
        // The letter ą has code 185 in Windows-1250 and 177 in ISO 8859-2. Each set must know its
        // own code, and 177 must be absent from the first, where it is the sign ±.
        QVERIFY(window.kodowania().ZnakiKodowan[2].test(185));  // ą in Windows-1250
        QVERIFY(!window.kodowania().ZnakiKodowan[2].test(177));
        QVERIFY(window.kodowania().ZnakiKodowan[1].test(177));  // ą in ISO 8859-2
        QCOMPARE(window.kodowania().ZnakiKodowan[3].count(), size_t(18));
    }

    void completionWorksOnTheCurrentDocument()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QVERIFY(window.Autouzupelnianie);
        // One completion object belongs to the window and serves its documents in turn: editor()
        // has to follow the current one.
        QCOMPARE(window.Autouzupelnianie->parent(), &window);
        QVERIFY(vtest::choose(window.OpcNowy));
        TSynEdit *first = window.AktualnyEdytor();
        QVERIFY(vtest::choose(window.OpcNowy));
        TSynEdit *second = window.AktualnyEdytor();
        QVERIFY(first && second && first != second);
        QCOMPARE(window.Autouzupelnianie->editor(), second);
        // Activating a document loads its type's list: this list is set after that.
        const QList<QByteArray> list = {"[tab]", "<table>|</table>"};
        // The bracketed line holds the word to type and the next one its replacement. The | is not
        // inserted, so "tab" becomes "<table></table>".
        window.Autouzupelnianie->setCompletionList(list);

        second->setText("tab");
        // Columns count from 1, so 4 is the place just after the three letters of "tab"; the word
        // to expand stands before the caret.
        second->setCaretX(4);
        vtest::pressKey(second, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(second->text(), QByteArray("<table></table>"));

        QVERIFY(vtest::chooseDocument(window, 0));
        QCOMPARE(window.Autouzupelnianie->editor(), first);
        // Set a second time, because switching the document has loaded its type's list over the
        // one used above.
        window.Autouzupelnianie->setCompletionList(list);
        first->setText("tab");
        first->setCaretX(4);
        vtest::pressKey(first, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(first->text(), QByteArray("<table></table>"));
        QCOMPARE(second->text(), QByteArray("<table></table>"));
    }

    void everyMainMenuShortcutReachesOneCommand()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        QVERIFY(vtest::choose(window.OpcNowy));  // the document commands are enabled with a document
        QVERIFY(window.AktualnyDokument());
        QList<QAction *> actions;
        for (QAction *top : window.menuBar()->actions()) {
            if (top->menu())
                menuActions(top->menu(), actions);
        }
        QHash<QKeySequence, QAction *> owners;
        for (QAction *action : actions) {
            if (!action->isEnabled())
                continue;  // a companion program's item while its program is not there
            for (const QKeySequence &key : action->shortcuts()) {
                // Two enabled actions with one key would make Qt report it as ambiguous and run
                // neither, so both names are printed to show where the clash is.
                if (owners.contains(key))
                    QFAIL(qPrintable(key.toString() + QLatin1String(" twice: ") + owners.value(key)->objectName()
                                     + QLatin1Char('/') + action->objectName()));
                owners.insert(key, action);
            }
        }
        // With an empty table the loop below would pass without testing anything.
        QVERIFY(owners.size() > 10);
        ShortcutRecorder recorder;
        // Stays in place while all the keys are pressed, so that commands which open a dialog or
        // close the window do not run in the middle of the loop.
        qApp->installEventFilter(&recorder);
        for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
            recorder.hits.clear();
            QWidget *focus = QApplication::focusWidget();  // where the keys go
            if (focus) {
                // A key the focused editor binds itself (Ctrl+A) is its own, not the menu's.
                QKeyEvent override(QEvent::ShortcutOverride, it.key()[0].key(), it.key()[0].keyboardModifiers());
                // Events are created accepted. Without this call isAccepted() would be true even
                // for a key the editor does not want, and the loop would skip it untested.
                override.ignore();
                QApplication::sendEvent(focus, &override);
                if (override.isAccepted())
                    continue;
            }
            // Falls back on the window when no widget has the focus, so the key is pressed in
            // either case.
            QTest::keySequence(focus ? focus : &window, it.key());
            // No hit means the key never reached the menu; more than one means that several
            // commands answer it.
            QVERIFY2(recorder.hits.size() == 1, qPrintable(it.key().toString()));
            QCOMPARE(recorder.hits.first().action, it.value());
            QVERIFY(!recorder.hits.first().ambiguous);
        }
        qApp->removeEventFilter(&recorder);
        QCOMPARE(owners.value(QKeySequence(Qt::Key_F3))->objectName(), QStringLiteral("GMN64"));
    }

    void layoutNames()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        // Language entries and saved references find components by object name, so a renamed one
        // would quietly stop being found. The search is for QObject because the list also holds
        // things that are no widgets, such as the timer RozneCzas.
        for (const char *name : {"Page", "Panel1", "Prawy_Pasek", "PageControl2", "Tree3", "Status", "Tray", "MenuTry",
                                 "Koniec1", "Koniec3", "Maksymalizuj2", "Uruchomkopie1", "MinimalizujdoTraya1", "G01",
                                 "RozneCzas", "AnalizaOn", "PasekNarzedzi_Glowny"})
            QVERIFY2(window.findChild<QObject *>(name), name);
        QCOMPARE(window.Status->panelCount(), 8);
        QCOMPARE(window.Panel1->text(), QStringLiteral("Vornik v5.0"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Vornik v5.0"));
    }
};

VORNIK_TEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
