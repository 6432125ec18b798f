// What the settings' values turn into: colours, fonts with their fallback, file captions of
// the menus and the outside programs' menu items.
#include "shell/settings/program_items.h"
#include "shell/settings/setting_colour.h"
#include "shell/settings/setting_font.h"
#include "shell/settings/settings_apply.h"
#include "shell/settings/settings_menus.h"
#include "shell/settings/settings_record.h"
#include "shell/settings/settings_store.h"
#include "support/test_environment.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMainWindow>
#include <QMenu>
#include <QPalette>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Checks the step from stored settings to what the interface shows, without starting the main
// window. Colours come from a palette or from the number itself, fonts fall back to a usable
// family, file names become captions, and program paths become a list of item states. item() finds
// one state by name and returns a pointer into the list, so the list has to outlive it; an unknown
// name gives null. zastosujPozycjeProgramow() puts such states onto real actions found by object
// name. Tests that need settings start from ustawieniaDomyslne() for a given screen width and
// change the fields in question.
const shell::StanPozycji *item(const QList<shell::StanPozycji> &items, const QString &name)
{
    for (const shell::StanPozycji &i : items) {
        if (i.nazwa == name)
            return &i;
    }
    return nullptr;
}

}  // namespace

class TestSettingValues : public QObject {
    Q_OBJECT
private slots:
    void colours()
    {
        QPalette palette;
        // Three different colours, so that one role taken for another shows up.
        palette.setColor(QPalette::Base, QColor(1, 2, 3));
        palette.setColor(QPalette::Button, QColor(4, 5, 6));
        palette.setColor(QPalette::ButtonText, QColor(7, 8, 9));
        // A top byte of FF makes the low byte the number of a system colour: 5 is read from Base,
        // 15 from Button and 18 from ButtonText.
        QCOMPARE(shell::kolorUstawien(int(0xFF000005u), palette), QColor(1, 2, 3));
        QCOMPARE(shell::kolorUstawien(int(0xFF00000Fu), palette), QColor(4, 5, 6));
        QCOMPARE(shell::kolorUstawien(int(0xFF000012u), palette), QColor(7, 8, 9));
        // A top byte of 0 means a plain colour with red in the low byte: 0x00FF8000 has red 0x00,
        // green 0x80 and blue 0xFF. The plain 5 on the next line is therefore red 5, not system
        // colour 5.
        QCOMPARE(shell::kolorUstawien(0x00FF8000, palette), QColor(0x00, 0x80, 0xFF));
        QCOMPARE(shell::kolorUstawien(5, palette), QColor(5, 0, 0));
    }

    void unknownFontFallsBackToTheSystemFont_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::newRow("fixed pitch") << true;
        QTest::newRow("general") << false;
    }
    void unknownFontFallsBackToTheSystemFont()
    {
        QFETCH(bool, fixed);
        const QFont font = shell::czcionkaUstawien("Vornik Brak Takiej Czcionki 77", 13, fixed);
        QCOMPARE(font.pointSize(), 13);
        const QFont system = QFontDatabase::systemFont(fixed ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont);
        if (qEnvironmentVariableIsSet("VORNIK_PROPORTIONAL_MONOSPACE"))
            QVERIFY(!QFontInfo(system).fixedPitch());  // the second process's configuration holds
        // The editor's fallback is fixed pitch on any machine: the system's own fixed font where
        // that is one, else another monospace family.
        if (!fixed || QFontInfo(system).fixedPitch())
            QCOMPARE(font.family(), system.family());
        if (fixed) {
            QVERIFY2(QFontInfo(font).fixedPitch(), qPrintable(QFontInfo(font).family()));
            // The system's font may go by an alias such as monospace that no installed family
            // bears, so its name is accepted beside those of real families.
            QVERIFY(QFontDatabase::hasFamily(font.family()) || font.family() == system.family());
        }
        // The setting keeps the name it holds.
        shell::Ustawienia u = shell::ustawieniaDomyslne(1024);
        u.KonfCzcionka = "Vornik Brak Takiej Czcionki 77";
        // The result is not needed: the call is made to see that the fallback leaves the stored
        // name alone. Writing the substitute back would lose the user's choice.
        shell::czcionkaUstawien(u.KonfCzcionka, u.KonfCzcionkaS, true);
        QCOMPARE(u.KonfCzcionka, QString("Vornik Brak Takiej Czcionki 77"));
    }

    // A machine whose "monospace" is a proportional family (as fonts and their order vary): the
    // system's fixed font is then not fixed pitch, and the editor must still get one that is.
    // The test runs the case above in a second process with a font configuration of its own.
    void aProportionalSystemFixedFontIsPassedOver()
    {
        // The second process has this variable set, and the skip keeps it from starting a third.
        if (qEnvironmentVariableIsSet("VORNIK_PROPORTIONAL_MONOSPACE"))
            QSKIP("runs in the parent");
        // The proportional family is what monospace gets pointed to, and the other is there to
        // fall back on. Without both the case cannot be set up.
        for (const char *family : {"DejaVu Sans", "DejaVu Sans Mono"}) {
            if (!QFontDatabase::hasFamily(family))
                QSKIP(qPrintable(QString("needs the font %1 (fonts-dejavu-core)").arg(family)));
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile config(dir.filePath("fonts.conf"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        // The rule answers a request for monospace with DejaVu Sans. The cache goes into the
        // temporary folder too, so the user's own font cache is not used for this configuration.
        config.write(
            "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
            "  <dir>/usr/share/fonts</dir>\n  <cachedir>"
            + dir.filePath("cache").toUtf8()
            + "</cachedir>\n"
              "  <match target=\"pattern\">\n    <test name=\"family\"><string>monospace</string></test>\n"
              "    <edit name=\"family\" mode=\"assign\" binding=\"strong\"><string>DejaVu Sans</string></edit>\n"
              "  </match>\n</fontconfig>\n");
        config.close();
        QProcess child;
        // A copy of the whole environment with two additions. Fontconfig reads FONTCONFIG_FILE
        // when it loads its configuration, which this process has already done, so the case needs
        // a new one.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("FONTCONFIG_FILE", config.fileName());
        environment.insert("VORNIK_PROPORTIONAL_MONOSPACE", "1");
        child.setProcessEnvironment(environment);
        // Errors and results come in one stream, so the failure messages below can show the
        // child's complete output.
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The form function:tag limits the child to the one row that asks for a fixed pitch font.
        child.start(QCoreApplication::applicationFilePath(), {"unknownFontFallsBackToTheSystemFont:fixed pitch"});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        // Exit code 0 alone is not enough, since a skipped test gives it too. The PASS line proves
        // that the row was run and held.
        QVERIFY2(output.contains("PASS   : TestSettingValues::unknownFontFallsBackToTheSystemFont(fixed pitch)"),
                 output.constData());
    }

    void fileCaptions()
    {
        QCOMPARE(shell::podpisPliku("polski.lng"), QString("Polski"));
        QCOMPARE(shell::podpisPliku("ENGLISH.LNG"), QString("English"));
        // Only the last dot starts the extension, so v5.0 stays whole. The first letter is raised
        // and the others are lowered.
        QCOMPARE(shell::podpisPliku("vornik v5.0 - STANDARD.exp"), QString("Vornik v5.0 - standard"));
        QCOMPARE(shell::podpisPliku("łódź.lng"), QString("łódź"));  // A to Z only
        // The way back from a caption drops the shortcut marks and the capital, which leaves a
        // plain lower-case name.
        QCOMPARE(shell::nazwaZPodpisu("&Eng&lish"), QString("english"));
    }

    void fileItemsGoToTheTopInReverseOrder()
    {
        QMenu menu;
        menu.addSeparator();
        QAction *builtIn = menu.addAction("Polski");
        // Each file goes to the very top, so the later b.lng ends up above a.lng, and the
        // separator and the built-in item move down to places 2 and 3.
        const QList<QAction *> items = shell::wstawPozycjePlikow(&menu, {"a.lng", "b.lng"});
        QCOMPARE(items.size(), 2);
        QCOMPARE(menu.actions().size(), 4);
        QCOMPARE(menu.actions()[0]->text(), QString("B"));
        QCOMPARE(menu.actions()[1]->text(), QString("A"));
        QCOMPARE(menu.actions()[1]->data().toString(), QString("a.lng"));
        QCOMPARE(menu.actions()[3], builtIn);
    }

    void programItems()
    {
        shell::Ustawienia u = shell::ustawieniaDomyslne(1024);
        u.Konf_PRGP[3] = "C:\\WINDOWS\\CMD.EXE";  // program 4 has no item
        // The array counts from 0 and the programs from 1, so index 1 is program 2 and index 8 is
        // program 9.
        u.Konf_PRGP[1] = "/usr/bin/netscape";
        u.Konf_PRGP[8] = "/opt/x3d";
        vtest::TestEnvironment env;
        const QString mysql = env.write("mysql/mysqld_safe", "#!/bin/sh\n");
        const QString client = env.write("mysql/mariadb", "#!/bin/sh\n");
        // A file counts as a program only with its executable bit, which has to be added to a
        // script written as plain text.
        for (const QString &program : {mysql, client})
            QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
        u.Konf_PathMYSQL = env.file("mysql") + "/";
        u.Konf_ApacheStart = "vornik-no-such-server start";
        u.Konf_Wlasne2Path = "c:\\narzedzia\\moj.exe";
        const QList<shell::StanPozycji> items = shell::pozycjeProgramow(u);
        QVERIFY(!item(items, "MN_O1")->on);
        QVERIFY(!item(items, "MN_O3")->on);
        QVERIFY(item(items, "MN_NETS")->on && item(items, "MN_NETS2")->on);
        QVERIFY(!item(items, "MN_OPER")->on && !item(items, "MN_MOZ2")->on);
        QVERIFY(item(items, "MN_O6")->on && item(items, "MN_O9")->on);
        QVERIFY(!item(items, "MN_O15")->on);
        // wlaczanie marks an item that is greyed out when off instead of hidden.
        // programItemsAppliedByName shows both kinds: MN_MYSQL is disabled there, while MN_O1 is
        // invisible.
        QVERIFY(item(items, "MN_MYSQL")->on && item(items, "MN_MYSQL")->wlaczanie);
        QVERIFY(item(items, "MN_MYSQLK")->on);
        QVERIFY(!item(items, "MN_APACHE")->on);
        QVERIFY(item(items, "MDodatki")->on);
        QVERIFY(!item(items, "MN_USER1")->on);
        QVERIFY(item(items, "MN_USER2")->on);
        // The caption is the file name after the last backslash, in upper case and with its
        // extension: moj.exe gives MOJ.EXE.
        QCOMPARE(item(items, "MN_USER2")->podpis, QString("MOJ.EXE"));
    }

    void extrasMenuOnlyWithPrograms_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("program");  // n of Konf_PRGP_n set, 0 for none
        QTest::addColumn<QString>("own");
        QTest::addColumn<bool>("on");
        QTest::newRow("shown, nothing set") << true << 0 << QString() << false;
        QTest::newRow("a browser only: not in the menu") << true << 2 << QString() << false;
        QTest::newRow("program 5") << true << 5 << QString() << true;
        QTest::newRow("program 17") << true << 17 << QString() << true;
        QTest::newRow("the user's own") << true << 0 << QString("/usr/bin/gimp") << true;
        // The setting has the last word: with Konf_PokazDodatki off, a program that would fill the
        // menu does not bring it back.
        QTest::newRow("not shown, program 5") << false << 5 << QString() << false;
    }

    void extrasMenuOnlyWithPrograms()
    {
        QFETCH(bool, shown);
        QFETCH(int, program);
        QFETCH(QString, own);
        QFETCH(bool, on);
        shell::Ustawienia u = shell::ustawieniaDomyslne(1024);
        u.Konf_PokazDodatki = shown;
        // Clears whatever the defaults hold, so that the row's one program or own path is all that
        // can decide.
        for (QString &p : u.Konf_PRGP)
            p.clear();
        if (program > 0)
            u.Konf_PRGP[program - 1] = "/usr/bin/program";
        u.Konf_Wlasne1Path = own;
        u.Konf_Wlasne2Path.clear();
        // item() points into a temporary list that lives until the end of this full expression. A
        // pointer kept for a later line would dangle.
        QCOMPARE(item(shell::pozycjeProgramow(u), "MDodatki")->on, on);
    }

    void programItemsAppliedByName()
    {
        QMainWindow window;
        QMenu *extras = new QMenu("Dodatk&i", &window);
        extras->setObjectName("MDodatki");
        // The states are matched to actions by objectName, so it is set along with the text. The
        // window is the parent, which lets the actions be found from it and deletes them with it.
        auto named = [&](const char *name) {
            auto *action = new QAction(name, &window);
            action->setObjectName(name);
            extras->addAction(action);
            return action;
        };
        QAction *o1 = named("MN_O1");
        QAction *o2 = named("MN_O2");
        QAction *o3 = named("MN_O3");
        QAction *user = named("MN_USER1");
        QAction *mysql = named("MN_MYSQL");
        // At 640 pixels the extras menu is off by default, so it must be hidden at the end
        // although program 6 and the user's own program are set.
        shell::Ustawienia u = shell::ustawieniaDomyslne(640);
        u.Konf_MySQLStart = "vornik-no-such-server";
        u.Konf_PRGP[5] = "/usr/bin/mc";
        u.Konf_Wlasne1Path = "/home/u/bin/narzedzie";
        shell::zastosujPozycjeProgramow(window, u);
        QVERIFY(!o1->isVisible());
        QVERIFY(o2->isVisible() && o3->isVisible());
        QVERIFY(user->isVisible());
        QCOMPARE(user->text(), QString("NARZEDZIE"));
        QVERIFY(!mysql->isEnabled());
        QVERIFY(!extras->menuAction()->isVisible());  // no "Dodatk&i" on a 640-pixel screen
    }

    // A server item is enabled when its program is found: in the server's folder when one is
    // set, along PATH when it is empty.
    void serverItemsFollowTheirPrograms_data()
    {
        QTest::addColumn<QString>("folder");  // "bin": the folder holding the programs
        QTest::addColumn<bool>("onPath");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("enabled");
        // Only the first word names the program. What follows is arguments and takes no part in
        // the search.
        QTest::newRow("empty folder, program on PATH") << "" << true << "vornik-serwer --tryb" << true;
        QTest::newRow("empty folder, program not on PATH") << "" << false << "vornik-serwer" << false;
        QTest::newRow("folder holds the program") << "bin" << false << "vornik-serwer -k start" << true;
        // A folder that is set is the only place searched: the program is on PATH here, and the
        // item still stays off.
        QTest::newRow("folder without it, PATH not looked at") << "elsewhere" << true << "vornik-serwer" << false;
        // The test replaces @ by the path of the bin folder. A command with a full path is taken
        // as it stands, whatever folder is set.
        QTest::newRow("a full path") << "elsewhere" << false << "@/vornik-serwer" << true;
        // plain.txt lies both in the folder and on PATH, so the missing executable bit alone turns
        // the item off.
        QTest::newRow("a name that is not executable") << "bin" << true << "plain.txt" << false;
        QTest::newRow("no command") << "" << true << "" << false;
    }

    void serverItemsFollowTheirPrograms()
    {
        QFETCH(QString, folder);
        QFETCH(bool, onPath);
        QFETCH(QString, command);
        QFETCH(bool, enabled);
        vtest::TestEnvironment env;
        const QString program = env.write("bin/vornik-serwer", "#!/bin/sh\n");
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
        env.write("bin/plain.txt", "text\n");
        QDir().mkpath(env.file("elsewhere"));
        command.replace("@", env.file("bin"));
        const QByteArray path = qgetenv("PATH");
        // PATH is replaced and not extended, so a program installed on the machine cannot decide a
        // row.
        qputenv("PATH", (onPath ? env.file("bin") : env.file("elsewhere")).toLocal8Bit());
        shell::Ustawienia u = shell::ustawieniaDomyslne(1024);
        const QString dir = folder.isEmpty() ? QString() : env.file(folder) + "/";
        u.Konf_PathAPACHE = dir;
        u.Konf_PathMYSQL = dir;
        u.Konf_ApacheStart = command;
        u.Konf_MySQLStart = command;
        u.Konf_MySQLKlient = command;
        const QList<shell::StanPozycji> items = shell::pozycjeProgramow(u);
        // Put back before the checks, since a failing one leaves the function and later tests
        // would run with the changed PATH. The list made above already holds the results.
        qputenv("PATH", path);
        // All three items were given the same folder and command, so each row has to hold for both
        // servers and the client alike.
        for (const char *name : {"MN_APACHE", "MN_MYSQL", "MN_MYSQLK"}) {
            QVERIFY(item(items, name)->wlaczanie);
            QCOMPARE(item(items, name)->on, enabled);
        }
        // The stop command does not decide.
        u.Konf_ApacheStart = "vornik-no-such-server";
        u.Konf_ApacheStop = command;
        // The start command now names nothing that exists and the stop command is the row's own:
        // even in rows where that one can be found, the item stays off.
        QVERIFY(!item(shell::pozycjeProgramow(u), "MN_APACHE")->on);
    }
};

VORNIK_TEST_MAIN(TestSettingValues)
#include "tst_setting_values.moc"
