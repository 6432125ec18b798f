// The outside programs' rules: the servers' state from process names, the program each menu
// Tag starts, and the help items that follow their pages.
#include "shell/main_window/main_menu.h"
#include "shell/settings/settings_record.h"
#include "shell/settings/settings_store.h"
#include "support/test_environment.h"
#include "tools/programs/server_state.h"
#include "tools/programs/user_programs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

// Checks free functions of the tools and shell namespaces on plain data, with no main window. The
// tests come in pairs: the slot ending in _data fills a table, and Qt Test runs its partner once
// per row, where QFETCH reads the columns by name and type. Process names are literals and program
// paths mere markers, so only the help test touches the disk. Each row builds its own settings
// record or its own environment and actions, so no row depends on another.
class TestOutsidePrograms : public QObject {
    Q_OBJECT
private slots:
    void serverStateFromProcessNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("apache");
        QTest::addColumn<bool>("mysql");
        QTest::newRow("none") << QStringList{"bash", "vornik", "sleep"} << false << false;
        QTest::newRow("nothing at all") << QStringList{} << false << false;
        QTest::newRow("apache2") << QStringList{"bash", "apache2"} << true << false;
        // The name is matched as a substring: "apache" inside "xapache2x" is enough.
        QTest::newRow("apache inside a longer name") << QStringList{"xapache2x"} << true << false;
        QTest::newRow("mysqld") << QStringList{"mysqld"} << false << true;
        QTest::newRow("mariadbd") << QStringList{"systemd", "mariadbd"} << false << true;
        // Case is ignored, and so is whatever follows the server's name, here "-NT.EXE".
        QTest::newRow("the NT build, upper case") << QStringList{"MYSQLD-NT.EXE"} << false << true;
        QTest::newRow("mixed case") << QStringList{"MariaDBd", "Apache"} << true << true;
        // The final "d" tells server from client: "mysql" and "mariadb" are shorter than "mysqld"
        // and "mariadbd", so a running client must not count as a server.
        QTest::newRow("the client is no server") << QStringList{"mariadb", "mysql"} << false << false;
    }

    void serverStateFromProcessNames()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, apache);
        QFETCH(bool, mysql);
        // Both flags are compared in every row, so a match for one server that also set the other
        // would fail: "mysqld" alone must leave apache false.
        const tools::StanSerwerow stan = tools::stanSerwerow(names);
        QCOMPARE(stan.apache, apache);
        QCOMPARE(stan.mysql, mysql);
    }

    void programOfTag_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("prgp4");
        QTest::addColumn<QString>("expected");
        // Tag 5 has two sources: program 4 wins when set, and program 5 is used only when program
        // 4 is empty.
        QTest::newRow("5 takes program 4") << 5 << "/usr/bin/xterm"
                                           << "/usr/bin/xterm";
        QTest::newRow("5 falls back to program 5") << 5 << ""
                                                   << "p5";
        QTest::newRow("6") << 6 << ""
                           << "p6";
        QTest::newRow("17") << 17 << ""
                            << "p17";
        QTest::newRow("18, the browser of the preview") << 18 << ""
                                                        << "p18";
        QTest::newRow("own program 1") << -1 << ""
                                       << "own1";
        QTest::newRow("own program 2") << -2 << ""
                                       << "own2";
        // Tags without an item must give an empty path, not a neighbour's program.
        QTest::newRow("19 has no item") << 19 << ""
                                        << "";
        // Program 4 is filled here on purpose: it is reached through Tag 5 alone, so Tag 4 still
        // gives nothing.
        QTest::newRow("4 has no item") << 4 << "/usr/bin/xterm"
                                       << "";
        QTest::newRow("0") << 0 << ""
                           << "";
    }

    void programOfTag()
    {
        QFETCH(int, tag);
        QFETCH(QString, prgp4);
        QFETCH(QString, expected);
        shell::Ustawienia u = shell::ustawieniaDomyslne(1024);
        // Each entry carries its own number, so an index off by one shows in the result: Tag 6
        // must give "p6", which lies in Konf_PRGP[5].
        for (int n = 1; n <= shell::kIloscPRG; ++n)
            u.Konf_PRGP[n - 1] = QStringLiteral("p%1").arg(n);
        // Has to follow the loop, which would otherwise put "p4" back and keep Tag 5 from falling
        // back to "p5".
        u.Konf_PRGP[3] = prgp4;
        u.Konf_Wlasne1Path = "own1";
        u.Konf_Wlasne2Path = "own2";
        QCOMPARE(tools::sciezkaProgramu(u, tag), expected);
    }

    // Each manual or reference item is enabled while either name of its page exists; the
    // courses' pages are shipped, so theirs stay enabled.
    void helpItemsFollowTheirPages_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("page");
        QTest::newRow("PHP manual, first name") << "MNP6"
                                                << "VornPomoc/php/manual.html";
        QTest::newRow("PHP manual, second name") << "MNP6"
                                                 << "VornPomoc/php/index.html";
        QTest::newRow("HTML 4.01") << "MNP10"
                                   << "VornPomoc/html_4.01/cover.html";
        QTest::newRow("CSS 2") << "MNP11"
                               << "VornPomoc/css2/cover.html";
    }

    void helpItemsFollowTheirPages()
    {
        QFETCH(QString, item);
        QFETCH(QString, page);
        vtest::TestEnvironment env;
        QObject root;
        QStringList names = {"MNP1", "MNP2", "MNP3", "MNP4", "MNP5", "MNP6", "MNP10", "MNP11", "MNP12"};
        for (const QString &name : names) {
            // A new QAction is enabled and visible, so any other state found later was set by the
            // functions under test.
            auto *action = new QAction(name, &root);
            action->setObjectName(name);
        }
        auto enabled = [&root](const QString &name) { return root.findChild<QAction *>(name)->isEnabled(); };
        const QStringList shipped = {"MNP1", "MNP2", "MNP3", "MNP4", "MNP5"};
        // With no page written yet, this pass must disable the three items, which proves that the
        // later enabling comes from the file.
        shell::odswiezPozycjePomocy(&root);
        for (const char *name : {"MNP6", "MNP10", "MNP11"})
            QVERIFY2(!enabled(name), qPrintable(name));
        QFile file(env.userFolder() + "/" + page);
        // Opening a file for writing does not create its parent folders, so they are made first.
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file stays empty: its existence alone decides.
        file.close();
        shell::odswiezPozycjePomocy(&root);
        for (const QString &name : names)
            QCOMPARE(enabled(name),
                     name == item || shipped.contains(name) || name == "MNP12");  // MNP12: not the refresh's
        // At start-up the same table decides which items are shown.
        shell::ustawPozycjePomocy(&root);
        QVERIFY(root.findChild<QAction *>(item)->isVisible());
        // In the "CSS 2" row, for example, MNP11 is shown while MNP6 and MNP10 are hidden.
        for (const char *name : {"MNP2", "MNP3", "MNP4", "MNP5", "MNP6", "MNP10", "MNP11"})
            QCOMPARE(root.findChild<QAction *>(name)->isVisible(), item == name || shipped.contains(name));
        // Qt also reports a hidden action as disabled; with all of them shown, the state checked
        // last comes from the refresh and not from hiding.
        for (QAction *action : root.findChildren<QAction *>())
            action->setVisible(true);
        // The refresh must work in both directions: an item it enabled is disabled again once its
        // page is gone.
        QFile::remove(file.fileName());
        shell::odswiezPozycjePomocy(&root);
        QVERIFY(!enabled(item));
    }
};

VORNIK_TEST_MAIN(TestOutsidePrograms)
#include "tst_outside_programs.moc"
