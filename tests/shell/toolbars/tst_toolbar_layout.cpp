// The toolbar layout on the real main window: a layout file applied at the first activation
// (areas, rows, order, visibility, floating windows and the View menu's checks), saved and
// restored, the menu items, a bad or missing file, a window never activated, and a real run
// shown by a hand-over and ended by SIGTERM.
#include "app/main_window/tmglowny.h"
#include "platform/system/program_folder.h"
#include "platform/text/text_lines.h"
#include "shell/entry/hand_over.h"
#include "shell/main_window/error_log.h"
#include "shell/main_window/tray.h"
#include "shell/toolbars/layout_file.h"
#include "shell/toolbars/toolbar_table.h"
#include "shell/toolbars/toolbars_controller.h"
#include "support/context_menu.h"
#include "support/dialog_script.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/tray_menu.h"
#include "support/user_choice.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QToolBar>

namespace {

// A missing or unreadable file gives the same empty result as an empty one, so a test that needs
// contents has to check for them.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file that the program's own path "Data\\paski.dat" leads to when it saves.
QString userLayout() { return platform::userFolder() + "/Data/paski.dat"; }

// Must run before the window is first activated, as the layout is read then. A failed check here
// marks the test as failed but returns from this helper alone.
void writeLayout(const QList<shell::RekordPaska> &records)
{
    QVERIFY(QDir().mkpath(platform::userFolder() + "/Data"));
    QVERIFY(platform::writeLines(userLayout(), shell::liniePaskow(records)));
}

// Position, size and band fields keep the defaults of the record; a floating toolbar has to be
// given its own place and size afterwards.
shell::RekordPaska docked(const char *name, int site, bool rowBreak, bool visible = true)
{
    shell::RekordPaska r;
    r.nazwa = name;
    r.miejsce = site;
    r.przerwa = rowBreak;
    r.widoczny = visible;
    return r;
}

// Found by object name, which is the name used in the layout file too; null when there is no such
// toolbar.
QToolBar *bar(TMGlowny &w, const char *name) { return w.findChild<QToolBar *>(name); }

// The View menu's item, as the user reaches it.
QAction *viewItem(TMGlowny &w, const char *name)
{
    auto *submenu = w.MWidok->findChild<QMenu *>("PaskiNarzedzi1");
    if (!submenu)
        return nullptr;
    for (QAction *a : submenu->actions())
        if (a->objectName() == QLatin1String(name))
            return a;
    return nullptr;
}

// The names in the order of the file, which is the order that the save tests check.
QList<QByteArray> savedNames()
{
    QList<QByteArray> lines;
    platform::readLines(userLayout(), lines, 1 << 20);
    QList<QByteArray> names;
    for (const shell::RekordPaska &r : shell::czytajPaski(lines).rekordy)
        names << r.nazwa;
    return names;
}

// The tests compare this count before and after a step to see whether it was logged.
int logLines()
{
    QList<QByteArray> lines;
    platform::readLines(platform::readPath(shell::errorLogRelativePath()), lines, 1 << 20);
    return int(lines.size());
}

// A window of our own over the test's home, shown and activated as the user's would be.
struct ActivatedWindow {
    // Showing the window is not enough, because the layout is applied at its first activation. If
    // that does not come in time there is just a warning here, and the test's own checks go on to
    // fail.
    ActivatedWindow() : window(QStringList())
    {
        window.resize(1000, 700);
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the main window was not activated");
    }
    // A window the test closed has closed its documents itself.
    ~ActivatedWindow()
    {
        // The destructor's body runs before the member window is destroyed, so the documents are
        // closed while the window still works.
        if (window.isVisible())
            vtest::choose(window.OpcZamknijWszystkie);
    }
    TMGlowny window;
};

}  // namespace

class TestToolbarLayout : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test, so that these windows find no tray whatever the desktop offers.
    void init()
    {
        shell::setTrayCheck([] { return false; });
    }
    // Qt Test calls this after each test, also after a failed one, so the replaced check does not
    // reach the next test.
    void cleanup() { shell::setTrayCheck(nullptr); }

    // One file covers the cases side by side: two rows at the top, two toolbars sharing a row at
    // the bottom, a floating one, a hidden one and two that are not mentioned. The environment
    // comes first because the file is written into its user folder.
    void layoutFileIsAppliedAtTheFirstActivation()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        // The site is 0 because a floating toolbar has none. Its left and top are the screen
        // position checked further down.
        shell::RekordPaska floating = docked("PasekNarzedzi_Tekst", 0, false);
        floating.plywajacy = true;
        floating.lewo = 60;
        floating.gora = 80;
        floating.szerokosc = 260;
        floating.wysokosc = 30;
        // HTML has a break and must start a second row. PHP has site 5, which is clamped to the
        // bottom, and no break, so it must stand to the right of JS in the same row.
        writeLayout({docked("PasekNarzedzi_Glowny", 1, false), docked("PasekNarzedzi_HTML", 1, true),
                     docked("PasekNarzedzi_JS", 2, false), docked("PasekNarzedzi_PHP", 5, false), floating,
                     docked("PasekNarzedzi_WML", 1, false, false)});
        ActivatedWindow shown;
        TMGlowny &w = shown.window;
        QVERIFY(w.PaskiWczytane);
        QCOMPARE(w.toolBarArea(bar(w, "PasekNarzedzi_Glowny")), Qt::TopToolBarArea);
        QCOMPARE(w.toolBarArea(bar(w, "PasekNarzedzi_HTML")), Qt::TopToolBarArea);
        QVERIFY(w.toolBarBreak(bar(w, "PasekNarzedzi_HTML")));
        // The break flag alone would not prove a second row, so the real positions are compared as
        // well.
        QVERIFY(bar(w, "PasekNarzedzi_HTML")->y() > bar(w, "PasekNarzedzi_Glowny")->y());
        QCOMPARE(w.toolBarArea(bar(w, "PasekNarzedzi_JS")), Qt::BottomToolBarArea);
        QCOMPARE(w.toolBarArea(bar(w, "PasekNarzedzi_PHP")), Qt::BottomToolBarArea);
        QVERIFY(!w.toolBarBreak(bar(w, "PasekNarzedzi_PHP")));
        QCOMPARE(bar(w, "PasekNarzedzi_PHP")->y(), bar(w, "PasekNarzedzi_JS")->y());
        QVERIFY(bar(w, "PasekNarzedzi_PHP")->x() > bar(w, "PasekNarzedzi_JS")->x());
        QVERIFY(bar(w, "PasekNarzedzi_WML")->isHidden());
        // Floating: in a tool window of its own with the toolbar's caption.
        QToolBar *tekst = bar(w, "PasekNarzedzi_Tekst");
        QWidget *own = w.paski().oknoPaska(tekst);
        QVERIFY(own && own->isWindow() && own->isVisible());
        QCOMPARE(own->windowTitle(), QStringLiteral("Tekst"));
        QCOMPARE(own->geometry().topLeft(), QPoint(60, 80));
        // Not in the file: docked at the top, shown as by default (both hidden here).
        for (const char *name : {"PasekNarzedzi_HTML2", "PasekNarzedzi_Schowki"}) {
            QCOMPARE(w.toolBarArea(bar(w, name)), Qt::TopToolBarArea);
            QVERIFY(bar(w, name)->isHidden());
        }
        // isHidden tells whether the toolbar itself was hidden, whatever its parents do, and each
        // menu check must be the opposite of it.
        for (const shell::PasekNarzedzi &p : shell::kPaskiNarzedzi)
            QCOMPARE(viewItem(w, p.pozycja)->isChecked(), !bar(w, p.nazwa)->isHidden());
        QCOMPARE(dialogs->calls.size(), 0);
    }

    // Changes the layout by hand, leaves the program, starts it again and saves once more. The
    // second file must equal the first byte for byte, so that reading and writing lose nothing.
    void saveThenRestoreGivesTheSameLayout()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        QByteArray first;
        {
            ActivatedWindow shown;
            TMGlowny &w = shown.window;
            // Schowki begins a row at the bottom and PHP joins it without a break, which gives the
            // left-to-right order checked after the restart.
            w.paski().zadokuj(bar(w, "PasekNarzedzi_Schowki"), 2, true);
            w.paski().ustawWidocznosc(bar(w, "PasekNarzedzi_Schowki"), true);
            w.paski().zadokuj(bar(w, "PasekNarzedzi_PHP"), 2, false);
            w.paski().ustawWidocznosc(bar(w, "PasekNarzedzi_PHP"), true);
            QToolBar *js = bar(w, "PasekNarzedzi_JS");
            w.paski().ustawWidocznosc(js, true);
            w.paski().plywaj(js, QRect(120, 140, 300, 30));
            QVERIFY(vtest::choose(w.Koniec1));  // the close saves
            first = fileBytes(userLayout());
        }
        // The top bands come first, then the bottom ones. JS floats and has no band, so it is not
        // among the first four.
        QCOMPARE(savedNames().mid(0, 4), (QList<QByteArray>{"PasekNarzedzi_Glowny", "PasekNarzedzi_HTML",
                                                            "PasekNarzedzi_Schowki", "PasekNarzedzi_PHP"}));
        ActivatedWindow shown;
        TMGlowny &w = shown.window;
        QCOMPARE(w.toolBarArea(bar(w, "PasekNarzedzi_PHP")), Qt::BottomToolBarArea);
        QVERIFY(!bar(w, "PasekNarzedzi_PHP")->isHidden());
        QVERIFY(bar(w, "PasekNarzedzi_PHP")->x() > bar(w, "PasekNarzedzi_Schowki")->x());
        QVERIFY(w.paski().oknoPaska(bar(w, "PasekNarzedzi_JS")));
        QCOMPARE(w.paski().oknoPaska(bar(w, "PasekNarzedzi_JS"))->geometry().topLeft(), QPoint(120, 140));
        // Saved without any change by the user, so a difference could come from the restoring or
        // from the saving alone.
        QVERIFY(w.paski().PaskiNarzedzi_Ustawienia("ZAPISZ", "Data\\paski.dat"));
        QCOMPARE(fileBytes(userLayout()), first);
    }

    // Choosing an item flips its toolbar and its check together, and choosing it twice brings back
    // the start.
    void viewMenuItemsToggleTheirToolbars()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &w = shown.window();
        QAction *g3 = viewItem(w, "G3");
        QVERIFY(g3);
        QToolBar *html2 = bar(w, "PasekNarzedzi_HTML2");
        // The starting state is read from the window, so the test holds whichever way the toolbar
        // begins.
        const bool before = !html2->isHidden();
        QCOMPARE(g3->isChecked(), before);
        QVERIFY(vtest::choose(g3));
        QCOMPARE(!html2->isHidden(), !before);
        QCOMPARE(g3->isChecked(), !before);
        QVERIFY(vtest::choose(g3));
        QCOMPARE(!html2->isHidden(), before);
        QCOMPARE(g3->isChecked(), before);
        // The submenu's items in order, with their Tags.
        QStringList names;
        for (QAction *a : w.MWidok->findChild<QMenu *>("PaskiNarzedzi1")->actions())
            names << a->objectName() + "=" + a->property("Tag").toString();
        // The Tag, not the place in the menu or the number in the name, tells the handler which
        // toolbar is meant: G3 has 2 and G9 has 9. No item has 3, which makes it a fitting
        // stranger below.
        QCOMPARE(names, QStringList({"G1=0", "G2=1", "G3=2", "G9=9", "G5=4", "G6=5", "G7=6", "G8=7"}));
        // A Tag of no toolbar changes nothing.
        QObject stranger;
        stranger.setProperty("Tag", 3);
        w.paski().WidocznoscPaskow(&stranger);
        QCOMPARE(!html2->isHidden(), before);
    }

    // One menu item, PaskiPlywajacy, both floats the toolbar and docks it again, and its check
    // shows the present state.
    void floatedToolbarWindowHasItsCaption()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &w = shown.window();
        QToolBar *php = bar(w, "PasekNarzedzi_PHP");
        // PHP has to be shown first, as there must be a visible toolbar to click with the right
        // button.
        QVERIFY(vtest::choose(viewItem(w, "G6")));
        QVERIFY(!php->isHidden());
        auto *menu = w.findChild<QMenu *>("MenuPaska");
        QVERIFY(menu);
        QVERIFY(vtest::rightClickOpens(php, menu, QPoint(3, php->height() / 2)));  // the toolbar's own menu
        QVERIFY(menu->actions().contains(w.paski().PaskiPlywajacy));
        QVERIFY(vtest::chooseFrom(menu, w.paski().PaskiPlywajacy));
        // The menu must be gone before the next step, because the same menu is opened again later.
        QTRY_VERIFY(!menu->isVisible());
        QWidget *own = w.paski().oknoPaska(php);
        QVERIFY(own && own->isVisible());
        QCOMPARE(own->windowTitle(), QStringLiteral("PHP"));
        // Its close box hides the toolbar; the menu item shows it again in its window.
        own->close();
        QVERIFY(php->isHidden());
        QVERIFY(!viewItem(w, "G6")->isChecked());
        QVERIFY(vtest::choose(viewItem(w, "G6")));
        // The same window as before the closing: its close box hides it and does not destroy it,
        // so the pointer is still good.
        QVERIFY(own->isVisible());
        // Docked back from its own menu.
        QVERIFY(vtest::rightClickOpens(php, menu, QPoint(3, php->height() / 2)));
        QVERIFY(w.paski().PaskiPlywajacy->isChecked());
        QVERIFY(vtest::chooseFrom(menu, w.paski().PaskiPlywajacy));
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(!w.paski().oknoPaska(php));
        // After docking, the toolbar is a child of the main window again and its own window is no
        // longer reported.
        QCOMPARE(php->parentWidget(), &w);
        QCOMPARE(w.toolBarArea(php), Qt::TopToolBarArea);
        QVERIFY(!php->isHidden());
    }

    // Drives the floating with real mouse events on the handle instead of calling the controller,
    // then docks the toolbar through its context menu.
    void draggingAToolbarOffItsDockFloatsIt()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &w = shown.window();
        QToolBar *html = bar(w, "PasekNarzedzi_HTML");
        QVERIFY(html && !html->isHidden());
        QVERIFY(!w.paski().oknoPaska(html));
        // The grip at its left end, where the style draws it.
        QStyleOptionToolBar option;
        option.initFrom(html);
        option.features = QStyleOptionToolBar::Movable;
        option.toolBarArea = Qt::TopToolBarArea;
        option.state |= QStyle::State_Horizontal;
        // The style decides where the handle lies, so its place is asked for with an option like
        // the one the toolbar draws itself with. The orientation has to be added by hand, as
        // initFrom does not set it.
        const QPoint handle = html->style()->subElementRect(QStyle::SE_ToolBarHandle, &option, html).center();
        QVERIFY(html->rect().contains(handle));
        // A button under this point would take the press, and no drag would begin.
        QVERIFY(!html->childAt(handle));
        // Pressed on its handle, dragged down into the editor's area and let go there.
        const QPoint there = w.mapFromGlobal(html->mapToGlobal(handle)) + QPoint(150, 300);
        QTest::mousePress(html, Qt::LeftButton, {}, handle);
        QTest::mouseMove(html, handle + QPoint(20, 200));
        // Mapped through the screen anew for each event. The toolbar may have moved since the last
        // one, and a position in its own coordinates would then point elsewhere.
        QTest::mouseMove(html, html->mapFromGlobal(w.mapToGlobal(there)));
        QTest::mouseRelease(html, Qt::LeftButton, {}, html->mapFromGlobal(w.mapToGlobal(there)));
        QTRY_VERIFY(w.paski().oknoPaska(html));
        QWidget *own = w.paski().oknoPaska(html);
        QVERIFY(own->isVisible());
        // The toolbar must really sit inside the new window, not just have one assigned to it.
        QCOMPARE(html->window(), own);
        QCOMPARE(own->windowTitle(), html->windowTitle());
        // Docked back from its context menu, as before: a right click on one of its buttons (a
        // page open, so that they take it), then "Pływający".
        w.PrzejdzDoDokumentu(shown.env().write("a.html", "<html></html>"), true);
        QTRY_VERIFY(html->childAt(4, html->height() / 2)->isEnabled());
        auto *menu = w.findChild<QMenu *>("MenuPaska");
        // Sent to the native window and not to the toolbar, so that Qt finds the widget under the
        // pointer as it does for a user's click.
        QTest::mouseClick(own->windowHandle(), Qt::RightButton, {}, html->mapTo(own, QPoint(4, html->height() / 2)));
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(w.paski().PaskiPlywajacy->isChecked());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(w.paski().PaskiPlywajacy).center());
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(!w.paski().oknoPaska(html));
        QCOMPARE(w.toolBarArea(html), Qt::TopToolBarArea);
    }

    // The saved place lies far outside any screen to the left and below. The window need not be
    // fully visible, but some part of it must meet the primary screen's available area.
    void floatingWindowOffEveryScreenComesBack()
    {
        vtest::TestEnvironment env;
        shell::RekordPaska far = docked("PasekNarzedzi_JS", 0, false);
        far.plywajacy = true;
        far.lewo = -30000;
        far.gora = 40000;
        far.szerokosc = 200;
        far.wysokosc = 30;
        writeLayout({far});
        ActivatedWindow shown;
        QWidget *own = shown.window.paski().oknoPaska(bar(shown.window, "PasekNarzedzi_JS"));
        QVERIFY(own);
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().intersects(own->geometry()));
    }

    // Goes through three files in turn: one damaged in its second record, one that does not exist
    // and one that cannot be read. In each case the program goes on without a dialog, and a
    // missing file is not even logged.
    void badOrMissingFileNeverStandsInTheWay()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        // The first record stands, the second has a width that is no number.
        QList<QByteArray> lines = shell::liniePaskow({docked("PasekNarzedzi_PHP", 2, false)});
        lines += shell::liniePaska(docked("PasekNarzedzi_JS", 2, false));
        // Index 15 is the fifth line of the second record, its band width: 11 lines of the first
        // record and 4 before it.
        lines[15] = "wide";
        QVERIFY(QDir().mkpath(platform::userFolder() + "/Data"));
        QVERIFY(platform::writeLines(userLayout(), lines));
        ActivatedWindow shown;
        TMGlowny &w = shown.window;
        QCOMPARE(dialogs->calls.size(), 0);
        QCOMPARE(logLines(), 1);
        QCOMPARE(w.toolBarArea(bar(w, "PasekNarzedzi_PHP")), Qt::BottomToolBarArea);
        // The damaged record asked for the bottom, and JS stays at the top: none of its fields is
        // used.
        QCOMPARE(w.toolBarArea(bar(w, "PasekNarzedzi_JS")), Qt::TopToolBarArea);
        QVERIFY(!bar(w, "PasekNarzedzi_Glowny")->isHidden());  // not in the file: as by default
        // Another activation reads nothing again.
        w.paski().ustawWidocznosc(bar(w, "PasekNarzedzi_PHP"), false);
        w.FormActivate();
        QVERIFY(bar(w, "PasekNarzedzi_PHP")->isHidden());
        QCOMPARE(logLines(), 1);
        QCOMPARE(dialogs->calls.size(), 0);
        // A missing file gives the default layout, quietly.
        QVERIFY(w.paski().PaskiNarzedzi_Ustawienia("WCZYTAJ", "Data\\brak-paskow.dat"));
        QCOMPARE(logLines(), 1);
        // Default means docked at the top with the visibility given in the table, so PHP has to
        // leave the bottom too.
        for (const shell::PasekNarzedzi &p : shell::kPaskiNarzedzi) {
            QCOMPARE(w.toolBarArea(bar(w, p.nazwa)), Qt::TopToolBarArea);
            QCOMPARE(!bar(w, p.nazwa)->isHidden(), p.widoczny);
        }
        // A file that cannot be read: logged, the default layout.
        QVERIFY(QDir().mkpath(platform::userFolder() + "/Data/folder.dat"));
        QVERIFY(!w.paski().PaskiNarzedzi_Ustawienia("WCZYTAJ", "Data\\folder.dat"));
        QCOMPARE(logLines(), 2);
        QCOMPARE(dialogs->calls.size(), 0);
    }

    void failedWriteKeepsTheOldLayout()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &w = shown.window();
        QVERIFY(w.paski().PaskiNarzedzi_Ustawienia("ZAPISZ", "Data\\paski.dat"));
        const QByteArray saved = fileBytes(userLayout());
        // fileBytes gives an empty result for a missing file, and two empty results would compare
        // as equal.
        QVERIFY(!saved.isEmpty());
        // A path below a regular file cannot be written, even by root.
        QVERIFY(!w.paski().PaskiNarzedzi_Ustawienia("ZAPISZ", "Data\\paski.dat\\inner.dat"));
        QCOMPARE(fileBytes(userLayout()), saved);
        QCOMPARE(shown.dialogs()->calls.size(), 0);
    }

    // The layout is not read until the window is activated. Saving before that would replace the
    // user's file with the layout the window started with, so neither way of leaving may write it.
    void windowNeverActivatedLeavesTheFile()
    {
        const vtest::WithTray tray;  // Koniec in the tray menu ends the program
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        writeLayout({docked("PasekNarzedzi_PHP", 2, false)});
        const QByteArray before = fileBytes(userLayout());
        {
            // With /min the window is created and not shown, so no activation comes. The block
            // ends this window before the second one tries the other way out.
            TMGlowny window(QStringList{"/min"});
            QVERIFY(!window.PaskiWczytane);
            QVERIFY(vtest::chooseFromTray(window, window.Koniec3));
        }
        QCOMPARE(fileBytes(userLayout()), before);
        {
            TMGlowny window(QStringList{"/min"});
            // The way a termination signal takes, here called directly and again before any
            // activation.
            window.ZakonczNaSygnal();
        }
        QCOMPARE(fileBytes(userLayout()), before);
    }

    // Ends the session without questions and expects a toolbar just shown to be saved as visible.
    void sigtermAndTheEndOfTheSessionSave()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        {
            ActivatedWindow shown;
            QVERIFY(vtest::choose(viewItem(shown.window, "G8")));
            shown.window.KoniecSesjiBezPytan();
        }
        // Needed for the loop below, which would check nothing if the name were not in the file.
        QVERIFY(savedNames().contains("PasekNarzedzi_Schowki"));
        QList<QByteArray> lines;
        QVERIFY(platform::readLines(userLayout(), lines, 1 << 20));
        const QList<shell::RekordPaska> records = shell::czytajPaski(lines).rekordy;
        QCOMPARE(records.size(), 8);
        // Hidden toolbars are written as well, so the name alone does not prove the change was
        // saved; the visible flag does.
        for (const shell::RekordPaska &r : records)
            if (r.nazwa == "PasekNarzedzi_Schowki")
                QVERIFY(r.widoczny);
    }

    // Starts the real program in a process of its own, waits until it answers hand-overs, has it
    // show its window and ends it with SIGTERM. The window must be activated before the signal, or
    // there would be no layout to save.
    void realRunEndedBySigtermWritesTheLayout()
    {
        vtest::TestEnvironment env;
        env.writeLanguageOnly();
        // No file may exist yet, so that the one read at the end is known to come from this run.
        QVERIFY(!QFile::exists(userLayout()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString runtime = env.file("runtime");
        QDir().mkpath(runtime);
        // The XDG base directory rules demand a runtime folder that its owner alone can use.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert("XDG_RUNTIME_DIR", runtime);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(env.root());
        // The program's error messages appear in the test's own output, which helps when it does
        // not start.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(vtest::vornikBinary(), {});
        QVERIFY(process.waitForStarted());
        bool running = false;
        // Up to 400 rounds of 50 ms, about 20 seconds, and fewer if the process ends by itself.
        for (int i = 0; i < 400 && !running && process.state() == QProcess::Running; ++i) {
            // Sockets are listed under QDir::System. The process number in the name keeps the
            // socket of another running instance out.
            const QStringList found = QDir(runtime).entryList(
                {QStringLiteral("vornik-%1-*.sock").arg(process.processId())}, QDir::System);
            // The socket file alone does not show that anyone answers, so an empty hand-over is
            // sent as a trial and repeated until it succeeds.
            running = !found.isEmpty()
                      && shell::sendHandOver(runtime + "/" + found.first(), shell::kHandOverMessage, QString());
            if (!running)
                process.waitForFinished(50);
        }
        QVERIFY2(running, "the program did not finish starting");
        // A file handed over shows and activates the window; a second hand-over waits for it.
        const QString socket = runtime + "/"
                               + QDir(runtime)
                                     .entryList({QStringLiteral("vornik-%1-*.sock").arg(process.processId())},
                                                QDir::System)
                                     .first();
        QVERIFY(shell::sendHandOver(socket, shell::kHandOverMessage, env.write("shown.txt", "text")));
        QVERIFY(shell::sendHandOver(socket, shell::kHandOverMessage, QString()));
        // On Unix this sends SIGTERM, which the program can handle, unlike kill.
        process.terminate();
        QVERIFY(process.waitForFinished(20000));
        // An exit code of 0 shows that the program closed in an orderly way after the signal.
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(savedNames().size(), 8);
        // Without a layout file the run began with the default layout, whose top bands start with
        // these two toolbars.
        QCOMPARE(savedNames().mid(0, 2), (QList<QByteArray>{"PasekNarzedzi_Glowny", "PasekNarzedzi_HTML"}));
    }
};

VORNIK_TEST_MAIN(TestToolbarLayout)
#include "tst_toolbar_layout.moc"
