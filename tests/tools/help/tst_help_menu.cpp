// The Help menu's items: the topics handed to the help window, the Polish PHP manual's file
// given to the desktop, the web links without addresses; the about box from the Help and tray
// menus; the tips window from the View menu and once at start from the 2 s timer.
#include "app/main_window/tmglowny.h"
#include "platform/registry/registry.h"
#include "platform/services/launcher.h"
#include "platform/system/program_folder.h"
#include "shell/language/language_controller.h"
#include "shell/settings/settings_key.h"
#include "support/active_window.h"
#include "support/dialog_script.h"
#include "support/main_window_item.h"
#include "support/modal_dialog.h"
#include "support/recorded_help.h"
#include "support/recording_player.h"
#include "support/test_environment.h"
#include "support/tray_menu.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"
#include "tools/about/credits_scroller.h"
#include "tools/about/tabout.h"
#include "tools/help/help_controller.h"
#include "tools/help/tip_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QtTest>
#include <functional>

namespace {

// Chooses an item through choose, then runs w on the modal T it opens and closes it with Esc
// unless w closed it.
template <class T>
void onModal(const std::function<bool()> &choose, const std::function<void(T *)> &w)
{
    const vtest::OnDialog<T> dialog([w](T *okno) {
        w(okno);
        if (okno->isVisible())
            vtest::pressWhereKeysGo(Qt::Key_Escape);
    });
    QVERIFY(choose());
    QVERIFY2(dialog.shown(), "the item opened no such dialog");
}

// The window shown and brought out by its first tick, for its menus to be opened.
bool shown(TMGlowny &window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window) && QTest::qWaitFor([&window] { return !window.TrayUkryjPrzyStarcie; });
}

std::optional<bool> tipsy(platform::RegRoot root = platform::RegRoot::CurrentUser)
{
    platform::Registry r(root);
    if (!r.openKeyReadOnly(shell::settingsKey()) || !r.valueExists(QStringLiteral("Tipsy")))
        return std::nullopt;
    return r.readBool(QStringLiteral("Tipsy"));
}

void writeTipsy(bool value)
{
    platform::Registry r(platform::RegRoot::CurrentUser);
    QVERIFY(r.openKey(shell::settingsKey(), true));
    r.writeBool(QStringLiteral("Tipsy"), value);
}

}  // namespace

class TestHelpMenu : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { platform::setLauncher(nullptr); }

    // Each topic item hands its keyword to the help window; with another language the
    // manuals' English keywords when their pages exist; in Polish the PHP manual's ".chm"
    // goes to the desktop.
    void topicItems_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("keywords");
        const QStringList all{"Vornik",   "html",    "kurswml", "kursphp", "kursjs",
                              "spechtml", "speccss", "manual",  "mysql"};
        QTest::newRow("polski") << "polski" << QStringList() << all;
        QStringList english = all;
        english[7] = "manual-en";
        english[8] = "mysql-en";
        const QStringList en{"VornPomoc/php/en/manual.html", "VornPomoc/mysql/en/manual_toc.html"};
        QTest::newRow("English with the English manuals") << "English" << en << english;
        QTest::newRow("polski with the English manuals") << "polski" << en << all;
        QStringList chm = all;
        chm.removeAt(7);
        QTest::newRow("polski with the .chm") << "polski" << QStringList{"VornPomoc/php/php_manual_pl.chm"} << chm;
        QTest::newRow("English with the .chm") << "English" << QStringList{"VornPomoc/php/php_manual_pl.chm"} << all;
    }
    void topicItems()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, files);
        QFETCH(QStringList, keywords);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        // The references and manuals are not shipped: their items show with a page only.
        for (const QString &f : files
                                    + QStringList{"VornPomoc/html_4.01/cover.html", "VornPomoc/css2/cover.html",
                                                  "VornPomoc/php/manual.html", "VornPomoc/mysql/manual_toc.html"})
            QVERIFY(vtest::writeUserFile(env, f, "x"));
        auto launcher = std::make_shared<platform::RecordingLauncher>();
        platform::setLauncher(launcher);
        TMGlowny window({});
        window.jezyk().NazwaJezyka = language;
        vtest::RecordedHelp help;
        QVERIFY(shown(window));
        for (const char *name : {"MNP1", "MNP2", "MNP3", "MNP4", "MNP5", "MNP10", "MNP11", "MNP6", "MNP12"}) {
            QAction *item = window.findChild<QAction *>(name);
            QVERIFY2(item && item->isEnabled() && window.MPomoc->actions().contains(item), name);
            QVERIFY2(vtest::chooseInWindow(window, item), name);
        }
        QCOMPARE(help.keywords, keywords);
        const bool chm = language == QLatin1String("polski") && files.value(0).endsWith(".chm");
        QCOMPARE(launcher->calls.size(), chm ? 1 : 0);
        if (chm)
            QCOMPARE(launcher->calls[0].program, platform::readPath("VornPomoc/php/php_manual_pl.chm"));
    }

    // The shipped courses and topics are there, so their items show.
    void shippedTopicsShow()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        for (const char *name : {"MNP1", "MNP2", "MNP3", "MNP4", "MNP5"})
            QVERIFY2(window.findChild<QAction *>(name)->isVisible(), name);
        for (const char *name : {"MNP10", "MNP11", "MNP6", "MNP12"})  // others' texts, not shipped
            QVERIFY2(!window.findChild<QAction *>(name)->isVisible(), name);
    }

    // The link items sit where they belong and stay disabled while no address is set; the
    // command opens nothing for them.
    void linksWithoutAddresses()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        auto launcher = std::make_shared<platform::RecordingLauncher>();
        platform::setLauncher(launcher);
        TMGlowny window({});
        auto *online = window.findChild<QMenu *>("MNP9");
        auto *sponsors = window.findChild<QMenu *>("Sponsorzy1");
        QVERIFY(online && sponsors);
        QVERIFY(window.MPomoc->actions().contains(online->menuAction()));
        QVERIFY(window.MPomoc->actions().contains(sponsors->menuAction()));
        const auto in = [&](QMenu *menu, const char *name) {
            QAction *a = window.findChild<QAction *>(name);
            return a && menu->actions().contains(a) && !a->isEnabled();
        };
        QVERIFY(in(window.MPomoc, "StronaVornika1"));
        QVERIFY(in(window.MPomoc, "StronaTKW1"));
        for (const char *name : {"TKWPortalProgramisty1", "KursPHP1", "TKWKursFLASH1", "TKWKursMySQL1", "TKWKursJava1",
                                 "TKWKursJavaScript1", "Kalvenet1", "Quorbel1"})
            QVERIFY2(in(online, name), name);
        QVERIFY(in(sponsors, "ZELVORA1"));
        QVERIFY(in(sponsors, "WydawnictwoVESKOR1"));
        // A click on a disabled item, its menus opened as a user opens them, opens nothing.
        window.resize(900, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction *kurs = window.findChild<QAction *>("KursPHP1");
        QSignalSpy chosen(kurs, &QAction::triggered);
        QVERIFY(vtest::click(window.menuBar(), window.menuBar()->actionGeometry(window.MPomoc->menuAction()).center()));
        QTRY_VERIFY(window.MPomoc->isVisible());
        QTest::mouseClick(window.MPomoc, Qt::LeftButton, {},
                          window.MPomoc->actionGeometry(online->menuAction()).center());
        QTRY_VERIFY(online->isVisible());
        QTest::mouseClick(online, Qt::LeftButton, {}, online->actionGeometry(kurs).center());
        QVERIFY(chosen.isEmpty());
        QVERIFY(launcher->calls.isEmpty());
        window.MPomoc->close();
    }

    // "O programie" of the Help menu: the picture, then the credits, whose first showing plays
    // the jingle once; the credits scroll while they show. The tray menu opens the same box.
    void aboutBox()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        QStringList calls;
        vtest::PlayerScope scope(&calls);
        const vtest::WithTray desktopTray;  // the tray menu has the item too
        TMGlowny window({});
        QVERIFY(shown(window));
        QAction *help = window.findChild<QAction *>("Oprogramie1");
        QVERIFY(help && window.MPomoc->actions().contains(help));
        bool worked = false;
        const auto work = [&](tools::TAbout *box) {
            QCOMPARE(box->windowTitle(), QStringLiteral("O programie"));
            QVERIFY(!box->Image1->pixmap().isNull());
            QCOMPARE(box->Strony->currentWidget(), box->Image1);
            QVERIFY(box->Autorzy->linie().contains(QStringLiteral("QScintilla: GNU GPL 3")));
            QTest::mouseClick(box->BitBtn2, Qt::LeftButton);
            QCOMPARE(box->Strony->currentWidget(), box->Autorzy);
            QCOMPARE(calls, QStringList({"open vornik.mp3", "play"}));
            QVERIFY(box->Autorzy->dziala());
            const int before = box->Autorzy->przesuniecie();
            QTRY_VERIFY(box->Autorzy->przesuniecie() > before);
            QTest::mouseClick(box->BitBtn2, Qt::LeftButton);
            QCOMPARE(box->Strony->currentWidget(), box->Image1);
            QVERIFY(!box->Autorzy->dziala());
            QTest::mouseClick(box->BitBtn2, Qt::LeftButton);
            QCOMPARE(calls.size(), 2);  // the first press only
            QTest::mouseClick(box->BitBtn1, Qt::LeftButton);
            worked = true;
        };
        onModal<tools::TAbout>([&] { return vtest::chooseInWindow(window, help); }, work);
        QVERIFY(worked);
        QCOMPARE(calls.last(), QStringLiteral("close"));  // the box closed its player
        QVERIFY(!window.findChild<tools::TAbout *>());

        QAction *tray = window.findChild<QAction *>("Oprogramie2");
        QVERIFY(tray && window.MenuTry->actions().contains(tray));
        QCOMPARE(window.MenuTry->actions().indexOf(tray), window.MenuTry->actions().indexOf(window.Koniec3) - 1);
        // The tray menu is there while the window is in the tray.
        QVERIFY(vtest::chooseInWindow(window, window.MinimalizujdoTraya1));
        QTRY_VERIFY(window.WTrayu());
        worked = false;
        onModal<tools::TAbout>([&] { return vtest::chooseFromTray(window, tray); },
                               [&](tools::TAbout *) { worked = true; });  // Esc closes it
        QVERIFY(worked);
        QVERIFY(!window.findChild<tools::TAbout *>());
    }

    // "Pokaż okno z tipsami": the window shows without holding the program; its check box
    // starts from "Tipsy", so closing it unchanged keeps the setting; a change is written.
    void tipsWindow()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.UstawTipsy();
        const QStringList tips = window.jezyk().JvTip.Tips;
        QVERIFY(tips.size() > 2);
        QAction *item = window.findChild<QAction *>("Pokaoknoztipsami1");
        QVERIFY(item && window.MWidok->actions().contains(item));
        QVERIFY(shown(window));
        QVERIFY(vtest::chooseInWindow(window, item));
        QPointer<tools::TOknoTipsow> w = window.pomoc().oknoTipsow();
        QVERIFY(w && w->isVisible() && !w->isModal());
        QCOMPARE(w->windowTitle(), QStringLiteral("Tipsy i Triki"));
        QCOMPARE(w->Naglowek->text(), QStringLiteral("Czy wiesz, że..."));
        QCOMPARE(w->NiePokazuj->text(), QStringLiteral("&Nie pokazuj tego okna"));
        QVERIFY(!w->NiePokazuj->isChecked());
        const int first = w->aktualny();
        QCOMPARE(w->Tekst->toPlainText(), tips.at(first));
        QTest::mouseClick(w->Nastepny, Qt::LeftButton);
        QCOMPARE(w->Tekst->toPlainText(), tips.at((first + 1) % tips.size()));
        QVERIFY(vtest::chooseInWindow(window, item));  // the open one comes to the front
        QCOMPARE(window.pomoc().oknoTipsow(), w.data());
        QTest::mouseClick(w->Zamknij, Qt::LeftButton);
        QTRY_VERIFY(!w);
        QCOMPARE(tipsy(), std::optional<bool>(false));
        QCOMPARE(window.jezyk().JvTip.Tag, 1);

        writeTipsy(true);
        QVERIFY(vtest::chooseInWindow(window, item));
        w = window.pomoc().oknoTipsow();
        QVERIFY(w && w->NiePokazuj->isChecked());
        vtest::pressInWindow(w, Qt::Key_Escape);
        QTRY_VERIFY(!w);
        QCOMPARE(tipsy(), std::optional<bool>(true));

        QVERIFY(vtest::chooseInWindow(window, item));
        w = window.pomoc().oknoTipsow();
        QVERIFY(w->NiePokazuj->isChecked());
        QVERIFY(vtest::click(w->NiePokazuj));
        QTest::mouseClick(w->Zamknij, Qt::LeftButton);
        QTRY_VERIFY(!w);
        QCOMPARE(tipsy(), std::optional<bool>(false));
    }

    // The 2 s timer shows the tips once, from its third tick, when "Tipsy" is missing or off;
    // not while the first-run wizard is open, and not when "Tipsy" is on.
    void automatShowsTheTipsOnce_data()
    {
        QTest::addColumn<int>("stored");  // -1 missing
        QTest::addColumn<bool>("wizard");
        QTest::addColumn<bool>("shown");
        QTest::newRow("missing") << -1 << false << true;
        QTest::newRow("off") << 0 << false << true;
        QTest::newRow("on") << 1 << false << false;
        QTest::newRow("wizard open") << -1 << true << false;
    }
    void automatShowsTheTipsOnce()
    {
        QFETCH(int, stored);
        QFETCH(bool, wizard);
        QFETCH(bool, shown);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.UstawTipsy();
        if (stored >= 0)
            writeTipsy(stored == 1);
        window.KreatorOtwarty = wizard;
        window.AutomatTimer();
        window.AutomatTimer();
        QCOMPARE(window.jezyk().JvTip.Tag, 0);
        QVERIFY(!window.pomoc().oknoTipsow());
        window.AutomatTimer();
        QCOMPARE(window.jezyk().JvTip.Tag, 1);
        QPointer<tools::TOknoTipsow> w = window.pomoc().oknoTipsow();
        QCOMPARE(bool(w), shown);
        if (w) {
            w->close();
            QTRY_VERIFY(!w);
        }
        window.AutomatTimer();
        window.AutomatTimer();
        QVERIFY(!window.pomoc().oknoTipsow());
        QCOMPARE(tipsy().has_value(), stored >= 0 || shown);
    }
};

VORNIK_TEST_MAIN(TestHelpMenu)
#include "tst_help_menu.moc"
