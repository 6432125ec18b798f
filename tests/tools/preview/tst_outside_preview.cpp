// The outside-browser items of the main window: which are shown, and what each hands the
// launcher for the current document's preview copy.
#include "app/main_window/tmglowny.h"
#include "platform/services/launcher.h"
#include "shell/documents/tedytor.h"
#include "shell/settings/settings_record.h"
#include "shell/timer/timer_controller.h"
#include "support/dialog_script.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"
#include "tools/preview/preview_controller.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <functional>

namespace {

// Puts a recorder in the place of the real launcher for the life of the object, then gives the
// former one back. `recorder` must stay declared before `previous`, whose initialiser installs it.
// Tests create it once the page is open, so the calls they count are those of the step under test.
struct Launcher {
    std::shared_ptr<platform::RecordingLauncher> recorder = std::make_shared<platform::RecordingLauncher>();
    std::shared_ptr<platform::Launcher> previous = platform::setLauncher(recorder);
    ~Launcher() { platform::setLauncher(previous); }
};

// Looks an item up by its object name; null if the window has none of that name.
QAction *item(TMGlowny &window, const char *name) { return window.findChild<QAction *>(QLatin1String(name)); }

// The PATH and BROWSER of one test: a folder holding only the programs named.
struct Programs {
    QTemporaryDir dir;
    // Both variables are read by the member initialisers, before the constructor body changes
    // them.
    QByteArray path = qgetenv("PATH");
    QByteArray browser = qgetenv("BROWSER");
    explicit Programs(const QStringList &names)
    {
        for (const QString &name : names) {
            QFile f(dir.filePath(name));
            f.open(QIODevice::WriteOnly);
            f.write("#!/bin/sh\nexit 0\n");
            f.close();
            // A search of the PATH takes only files with the execute bit, so a plain file would
            // not count as a browser.
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // The PATH is replaced, not extended, so that browsers installed on the machine running
        // the test cannot be found.
        qputenv("PATH", dir.path().toLocal8Bit());
        qunsetenv("BROWSER");
    }
    // Objects may be nested, as in noBrowserIsToldAndNothingOpens: the inner one goes first and
    // brings back the PATH of the outer. A BROWSER that was not set reads as empty and is left
    // unset.
    ~Programs()
    {
        qputenv("PATH", path);
        if (!browser.isEmpty())
            qputenv("BROWSER", browser);
    }
    QString file(const QString &name) const { return dir.filePath(name); }
};

// Presses the arrow of the preview button; `inMenu` runs on the list once it is open.
void pressArrow(TMGlowny &window, const std::function<void(QMenu *)> &inMenu)
{
    // An open list holds the mouse click below in its own event loop, so the list is reached from
    // a timer that looks for it every 10 ms. `inMenu` must close the list, by a choice or Esc, or
    // the click will not return. If no list opens, `inMenu` is not run and the caller keeps its
    // starting values.
    QToolButton *button = window.podglad().GMNT6;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()); menu && menu->isVisible()) {
            // Stopped first, so that events handled inside `inMenu` cannot start it a second time.
            watch.stop();
            inMenu(menu);
        }
    });
    watch.start(10);
    // Three pixels from the right edge lies on the arrow. Tests that want the button itself press
    // at x = 4.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() - 3, button->height() / 2));
}

// Shows the window as the program does, its timer kept stopped.
bool shown(TMGlowny &window)
{
    window.resize(1000, 700);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// Chooses a browser's item where a user finds it: the arrow's list holds the second of each
// pair, the "Podgląd dokumentu" menu the rest.
bool chooseBrowser(TMGlowny &window, const char *name)
{
    QAction *chosen = item(window, name);
    // The content of the list decides the way, so a test names the item only. An item outside the
    // list is chosen through the menus.
    if (!window.podglad().PopupIE->actions().contains(chosen))
        return vtest::choose(chosen);
    // Stays false if the list did not open, and the caller's check then fails.
    bool done = false;
    pressArrow(window, [&](QMenu *menu) { done = vtest::chooseFrom(menu, chosen); });
    return done;
}

// A shown main window with an HTML page open, the given programs on the PATH.
struct ShownPage {
    // The order of the members matters: the PATH is already cut down when the window is built, and
    // is restored only after the window is gone.
    vtest::TestEnvironment env;
    vtest::DialogScript dialogs;
    Programs programs;
    TMGlowny window{{}};
    explicit ShownPage(const QStringList &found) : programs(found)
    {
        window.czas().RozneCzas->stop();
        window.show();
        // A constructor has no result to fail the test with, so this only leaves a warning in the
        // log.
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the main window was not exposed");
        window.PrzejdzDoDokumentu(env.write("s/strona.html", "<html><body>x</body></html>"), true);
    }
};

// Gives the object names in the order of the menu, without separators and hidden items. Comparing
// the result therefore checks the order too.
QStringList shownItems(QMenu *menu)
{
    QStringList names;
    for (QAction *a : menu->actions())
        if (a->isVisible() && !a->isSeparator())
            names << a->objectName();
    return names;
}

}  // namespace

class TestOutsidePreview : public QObject {
    Q_OBJECT
private slots:
    void itemsFollowTheBrowserPaths()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.czas().RozneCzas->stop();
        // Row i of this table belongs to entry i of `programs`, the index of its path in
        // Konf_PRGP. The last row, for instance, depends on Konf_PRGP[17].
        const char *const items[][2] = {
            {"MN_EXP", "MN_EXP2"}, {"MN_NETS", "MN_NETS2"}, {"MN_OPER", "MN_OPER2"}, {"MN_MOZ", "MN_MOZ2"}};
        const int programs[] = {0, 1, 2, 17};
        for (const auto &pair : items)
            for (const char *name : pair) {
                QVERIFY2(item(window, name), name);
                QVERIFY2(!item(window, name)->isVisible(), name);
            }
        // The default browser needs no path, so its item is there before any is set.
        QVERIFY(item(window, "Przegldarkadomylna1")->isVisible());
        // The paths are set one at a time, and Zatwierdz_Zmiany brings the items up to date. With
        // i = 3, "/opt/browser3" goes into Konf_PRGP[17] and both MN_MOZ and MN_MOZ2 must appear.
        for (int i = 0; i < 4; ++i) {
            window.ustawienia().Konf_PRGP[programs[i]] = "/opt/browser" + QString::number(i);
            window.Zatwierdz_Zmiany();
            for (const char *name : items[i])
                QVERIFY2(item(window, name)->isVisible(), name);
        }
        QCOMPARE(item(window, "Przegldarkadomylna1")->shortcut(), QKeySequence(Qt::Key_F9));
        QCOMPARE(item(window, "MN_OPER")->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_O));
        QCOMPARE(item(window, "MN_OPER2")->shortcut(), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_O));
        QVERIFY(window.podglad().PopupIE->actions().contains(item(window, "MN_MOZ2")));
        QCOMPARE(window.podglad().GMNT6->menu(), window.podglad().PopupIE);
    }

    // "open" hands the address to the desktop's handler, while "start" runs the program from the
    // settings with the address as its argument. The program column is empty for "open" because it
    // is not compared there.
    void browsersGetThePreviewCopy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("program");
        QTest::newRow("tool button") << "GMNT6"
                                     << "open"
                                     << "";
        QTest::newRow("default browser") << "Przegldarkadomylna1"
                                         << "open"
                                         << "";
        QTest::newRow("Internet Explorer") << "MN_EXP2"
                                           << "open"
                                           << "";
        QTest::newRow("Netscape") << "MN_NETS"
                                  << "start"
                                  << "/opt/netscape";
        QTest::newRow("Opera") << "MN_OPER2"
                               << "start"
                               << "/opt/opera";
        QTest::newRow("Mozilla") << "MN_MOZ"
                                 << "start"
                                 << "/opt/mozilla";
    }
    void browsersGetThePreviewCopy()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, program);
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.czas().RozneCzas->stop();
        QVERIFY(shown(window));
        window.ustawienia().Konf_PRGP[0] = "/opt/explorer";  // its item shown; it opens the desktop's handler
        window.ustawienia().Konf_PRGP[1] = "/opt/netscape";
        window.ustawienia().Konf_PRGP[2] = "/opt/opera";
        window.ustawienia().Konf_PRGP[17] = "/opt/mozilla";
        // The items stay hidden until the new paths are applied, and a hidden item could not be
        // chosen below.
        window.Zatwierdz_Zmiany();
        // The folder has a space in its name on purpose: the address must carry it as "my%20site".
        window.PrzejdzDoDokumentu(env.write("my site/strona.html", "<html><body>x</body></html>"), true);
        Launcher launcher;
        if (name == "GMNT6") {
            QToolButton *button = window.podglad().GMNT6;
            QVERIFY(vtest::click(button, QPoint(4, button->height() / 2)));
        } else {
            QVERIFY(chooseBrowser(window, name.toLatin1().constData()));
        }
        // Read after the choice, when the preview copy has its name. The copy lies in the
        // document's own folder, under a name that begins with VrnTmp.
        const QString copy = window.AktualnyDokument()->NazwaTemp;
        QVERIFY(copy.startsWith(env.file("my site/VrnTmp")));
        const QString url = QUrl::fromLocalFile(copy).toString(QUrl::FullyEncoded);
        QCOMPARE(launcher.recorder->calls.size(), 1);
        const platform::LaunchCall &call = launcher.recorder->calls.first();
        QCOMPARE(call.kind, kind);
        if (kind == "open") {
            // For "open" the recorder keeps the address itself in `program`.
            QCOMPARE(call.program, url);
        } else {
            QCOMPARE(call.program, program);
            // The whole address is one argument, so the space in the folder cannot split it.
            QCOMPARE(call.arguments, QStringList(url));
            QCOMPARE(call.workingFolder, QString());
        }
    }

    void arrowListsTheBrowsersFound()
    {
        ShownPage page({"firefox", "opera"});
        TMGlowny &window = page.window;
        Launcher launcher;
        QStringList shown;
        pressArrow(window, [&](QMenu *menu) {
            shown = shownItems(menu);
            // This click both chooses the browser and closes the list, which lets pressArrow
            // return.
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item(window, "MN_MOZ2")).center());
        });
        // The program firefox brings up MN_MOZ2 and opera brings up MN_OPER2. The other two
        // browsers are neither in the settings nor on the PATH, so they are not listed.
        QCOMPARE(shown, QStringList({"MN_OPER2", "MN_MOZ2"}));
        QCOMPARE(launcher.recorder->calls.size(), 1);
        QCOMPARE(launcher.recorder->calls.first().kind, QString("start"));
        QCOMPARE(launcher.recorder->calls.first().program, page.programs.file("firefox"));
        // A path in the settings goes before what the PATH holds.
        window.ustawienia().Konf_PRGP[17] = "/opt/mozilla";
        // Zatwierdz_Zmiany is not called here: the path just set must count without it, the next
        // time the list is used.
        pressArrow(window, [&](QMenu *menu) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item(window, "MN_MOZ2")).center());
        });
        QCOMPARE(launcher.recorder->calls.size(), 2);
        QCOMPARE(launcher.recorder->calls.last().program, QString("/opt/mozilla"));
    }

    void noBrowserIsToldAndNothingOpens()
    {
        // An empty list of names leaves a PATH that holds no program at all.
        ShownPage page({});
        TMGlowny &window = page.window;
        vtest::DialogScript &dialogs = page.dialogs;
        Launcher launcher;
        QStringList shown;
        bool enabled = true;
        pressArrow(window, [&](QMenu *menu) {
            shown = shownItems(menu);
            // The state is read while the list is open, and Esc then closes it without a choice.
            enabled = window.podglad().MN_BrakPrzegladarek->isEnabled();
            vtest::pressWhereKeysGo(Qt::Key_Escape);
        });
        // With nothing found the list still opens, holding one disabled entry that says so.
        QCOMPARE(shown, QStringList({"MN_BrakPrzegladarek"}));
        QVERIFY(!enabled);
        QToolButton *button = window.podglad().GMNT6;
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
        QCOMPARE(dialogs->count("message"), 1);
        QVERIFY(dialogs->calls.last().text.contains(QStringLiteral("przeglądarki")));
        QVERIFY(launcher.recorder->calls.isEmpty());
        // Once one is found, the default browser opens the page again.
        Programs one({"x-www-browser"});
        // The window was built with nothing on the PATH, so this click works only if the browsers
        // are looked for again and not remembered from the start.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
        QCOMPARE(launcher.recorder->calls.size(), 1);
        QCOMPARE(launcher.recorder->calls.first().kind, QString("open"));
    }

    void webAddressTemplateIsNoFile()
    {
        vtest::TestEnvironment env;
        Programs programs({"x-www-browser"});
        TMGlowny window({});
        window.czas().RozneCzas->stop();
        QVERIFY(shown(window));
        window.ustawienia().Konf_WywolaniePodglad = "http://localhost/test/%p";
        window.PrzejdzDoDokumentu(env.write("s/a.php", "<?php echo 1; ?>"), true);
        QCOMPARE(window.AktualnyDokument()->TypPliku, 6);
        Launcher launcher;
        QVERIFY(vtest::choose(item(window, "Przegldarkadomylna1")));
        const QString name = QFileInfo(window.AktualnyDokument()->NazwaTemp).fileName();
        QCOMPARE(launcher.recorder->calls.size(), 1);
        // The address goes out as a web address, with neither a file: prefix nor the local folder
        // in it.
        QCOMPARE(launcher.recorder->calls.first().program, "http://localhost/test/" + name);
    }

    void otherTypesAreNotOpenedInABrowser()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.czas().RozneCzas->stop();
        QVERIFY(shown(window));
        window.PrzejdzDoDokumentu(env.write("s/notatka.txt", "tekst"), true);
        Launcher launcher;
        // The item can still be chosen for a text file, which shows that the empty record below
        // comes from the type of the document and not from an item out of reach.
        QVERIFY(vtest::choose(item(window, "Przegldarkadomylna1")));
        QVERIFY(launcher.recorder->calls.isEmpty());
    }
};

VORNIK_TEST_MAIN(TestOutsidePreview)
#include "tst_outside_preview.moc"
