// The outside programs through the real main window and its items: the servers' state from real
// processes, the server commands, the client in the terminal, the user's programs and the
// "Dodatk&i" menu as the settings give it.
#include "app/main_window/tmglowny.h"
#include "platform/services/dialogs.h"
#include "platform/services/launcher.h"
#include "platform/system/process_list.h"
#include "shell/language/message_slots.h"
#include "shell/language/own_messages.h"
#include "shell/settings/settings_record.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"
#include "tools/programs/programs_controller.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

QAction *item(TMGlowny &w, const QString &name)
{
    auto *a = w.findChild<QAction *>(name);
    if (!a)
        qWarning("no item %s", qPrintable(name));
    return a;
}

int picture(QAction *a) { return a->property("ImageIndex").toInt(); }

// An executable script at root/relative.
QString script(vtest::TestEnvironment &env, const QString &relative)
{
    const QString path = env.write(relative, "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return path;
}

// PATH for the life of a scope.
class PathFor {
public:
    explicit PathFor(const QString &path) : m_saved(qgetenv("PATH")) { qputenv("PATH", path.toLocal8Bit()); }
    ~PathFor() { qputenv("PATH", m_saved); }
    PathFor(const PathFor &) = delete;
    PathFor &operator=(const PathFor &) = delete;

private:
    QByteArray m_saved;
};

}  // namespace

class TestMainWindowPrograms : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { platform::setLauncher(nullptr); }

    // Copies of sleep named as the servers are, started here: the refresh sees them through
    // /proc (this test's own children only, so a server running elsewhere on the machine does
    // not count), and sees them gone once they are ended.
    void stateOfRealServerProcesses()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &w = shown.window();
        vtest::TestEnvironment &env = shown.env();
        QVERIFY(QDir().mkpath(env.file("servers")));
        for (const char *name : {"mariadbd", "apache2"})
            QVERIFY(QFile::copy("/bin/sleep", env.file(QStringLiteral("servers/") + name)));
        const QString client = script(env, "mysql/mariadb");
        w.ustawienia().Konf_PathMYSQL = QFileInfo(client).absolutePath() + "/";
        w.programy().ListaProcesow = [] { return platform::runningProcessNames(::getpid()); };
        QAction *mysql = item(w, "MN_MYSQL");
        QAction *apache = item(w, "MN_APACHE");
        QAction *klient = item(w, "MN_MYSQLK");

        w.AktualizujMySQL();
        QCOMPARE(mysql->text(), w.Komunikat(shell::SlotUruchomMySQL));
        QCOMPARE(picture(mysql), 58);
        QCOMPARE(apache->text(), w.Komunikat(shell::SlotUruchomApache));
        QCOMPARE(picture(apache), 60);
        QVERIFY(!klient->isEnabled());

        QProcess serwery[2];
        serwery[0].start(env.file("servers/mariadbd"), {"300"});
        serwery[1].start(env.file("servers/apache2"), {"300"});
        for (QProcess &p : serwery)
            QVERIFY(p.waitForStarted());
        w.AktualizujMySQL();
        QCOMPARE(mysql->text(), w.Komunikat(shell::SlotZamknijMySQL));
        QCOMPARE(picture(mysql), 144);
        QCOMPARE(apache->text(), w.Komunikat(shell::SlotZamknijApache));
        QCOMPARE(picture(apache), 145);
        QCOMPARE(picture(klient), 147);
        QVERIFY(klient->isEnabled());

        for (QProcess &p : serwery) {
            QVERIFY(::kill(pid_t(p.processId()), SIGKILL) == 0);
            QVERIFY(p.waitForFinished());
        }
        w.AktualizujMySQL();
        QCOMPARE(mysql->text(), w.Komunikat(shell::SlotUruchomMySQL));
        QCOMPARE(picture(mysql), 58);
        QCOMPARE(picture(apache), 60);
        QVERIFY(!klient->isEnabled());
    }

    // Each server item runs the command of the state its last refresh showed: the start while
    // stopped, the stop ("Zamknij serwer MySQL" stops, it does not start a second server) while
    // running; the menus are refreshed at once and again when the command has ended.
    void serverItemsRunTheirCommands()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &w = shown.window();
        vtest::TestEnvironment &env = shown.env();
        for (const char *name : {"mysqld_safe", "mysqladmin", "mariadb"})
            script(env, QStringLiteral("mysql/") + name);
        script(env, "apache/apache2ctl");
        w.ustawienia().Konf_PathMYSQL = env.file("mysql") + "/";
        w.ustawienia().Konf_PathAPACHE = env.file("apache");
        w.ustawienia().Konf_MySQLStart = "mysqld_safe \"--datadir=/srv/my data\"";
        auto launcher = std::make_shared<platform::RecordingLauncher>();
        platform::setLauncher(launcher);
        QStringList running;
        int refreshes = 0;
        w.programy().ListaProcesow = [&running, &refreshes] {
            ++refreshes;
            return running;
        };
        w.Zatwierdz_Zmiany();
        w.AktualizujMySQL();
        QVERIFY(item(w, "MN_MYSQL")->isEnabled() && item(w, "MN_APACHE")->isEnabled());

        refreshes = 0;
        QVERIFY(vtest::choose(item(w, "MN_MYSQL")));
        QCOMPARE(refreshes, 1);
        QTRY_COMPARE(refreshes, 2);  // again once the command has ended
        QCOMPARE(launcher->calls.size(), 1);
        QCOMPARE(launcher->calls[0].program, env.file("mysql/mysqld_safe"));
        QCOMPARE(launcher->calls[0].arguments, QStringList{"--datadir=/srv/my data"});

        running = {"mariadbd"};
        refreshes = 0;
        w.AktualizujMySQL();
        QVERIFY(vtest::choose(item(w, "MN_MYSQL")));
        QCOMPARE(launcher->calls.size(), 2);
        QCOMPARE(launcher->calls[1].kind, QStringLiteral("start"));
        QCOMPARE(launcher->calls[1].program, env.file("mysql/mysqladmin"));
        QCOMPARE(launcher->calls[1].arguments, QStringList{"shutdown"});
        QCOMPARE(refreshes, 2);  // the one before and the one right after the command
        QTRY_COMPARE(refreshes, 3);  // the command has ended

        running = {"apache2"};
        w.AktualizujMySQL();
        QVERIFY(vtest::choose(item(w, "MN_APACHE")));
        QCOMPARE(launcher->calls.last().program, env.file("apache/apache2ctl"));
        QCOMPARE(launcher->calls.last().arguments, QStringList{"stop"});
        running.clear();
        w.AktualizujMySQL();
        QVERIFY(vtest::choose(item(w, "MN_APACHE")));
        QCOMPARE(launcher->calls.last().arguments, QStringList{"start"});
    }

    // The client runs in the desktop's terminal; without one a message says so.
    void clientGoesToTheTerminal()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &w = shown.window();
        vtest::TestEnvironment &env = shown.env();
        const QString client = script(env, "bin/mariadb");
        const QString terminal = script(env, "bin/x-terminal-emulator");
        w.ustawienia().Konf_MySQLKlient = "mariadb -u root";
        auto launcher = std::make_shared<platform::RecordingLauncher>();
        platform::setLauncher(launcher);
        w.programy().ListaProcesow = [] { return QStringList{"mariadbd"}; };
        {
            PathFor path(env.file("bin"));
            w.AktualizujMySQL();
            QVERIFY(item(w, "MN_MYSQLK")->isEnabled());
            QVERIFY(vtest::choose(item(w, "MN_MYSQLK")));
        }
        QCOMPARE(launcher->calls.size(), 1);
        QCOMPARE(launcher->calls[0].program, terminal);
        QCOMPARE(launcher->calls[0].arguments, (QStringList{"-e", client, "-u", "root"}));

        QFile::remove(terminal);
        const qsizetype messages = shown.dialogs()->calls.size();
        {
            PathFor path(env.file("bin"));
            QVERIFY(vtest::choose(item(w, "MN_MYSQLK")));
        }
        QCOMPARE(launcher->calls.size(), 1);
        QCOMPARE(shown.dialogs()->calls.size(), messages + 1);
        QCOMPARE(shown.dialogs()->calls.last().text, w.Komunikat(shell::SlotBrakTerminala));
    }

    // Applying the settings shows "Dodatk&i" and exactly the items whose programs are set; an
    // item starts an executable, opens a document with the desktop's handler, and does nothing
    // for an empty path.
    void userProgramsOfTheMenu()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &w = shown.window();
        vtest::TestEnvironment &env = shown.env();
        const QString program = script(env, "bin/edytor");
        const QString document = env.write("notatki.txt", "tekst\n");
        shell::Ustawienia &u = w.ustawienia();
        u.Konf_PokazDodatki = true;
        u.Konf_PRGP[4] = program;  // "Wiersz poleceń", program 4 being empty
        u.Konf_PRGP[12] = document;  // "Notatnik"
        u.Konf_Wlasne2Path = program;
        w.Zatwierdz_Zmiany();
        auto *menu = w.findChild<QMenu *>("MDodatki");
        QVERIFY(menu && menu->menuAction()->isVisible());
        QVERIFY(w.menuBar()->actions().contains(menu->menuAction()));
        QStringList shown_;
        for (QAction *a : menu->actions())
            if (a->isVisible())
                shown_ << a->objectName();
        QCOMPARE(shown_, (QStringList{"MN_O1", "MN_O3", "MN_O12", "MN_O15", "MN_USER2"}));
        QCOMPARE(item(w, "MN_USER2")->text(), QStringLiteral("EDYTOR"));

        auto launcher = std::make_shared<platform::RecordingLauncher>();
        platform::setLauncher(launcher);
        QVERIFY(vtest::choose(item(w, "MN_O1")));
        QVERIFY(vtest::choose(item(w, "MN_O12")));
        QVERIFY(vtest::choose(item(w, "MN_USER2")));
        QVERIFY(!item(w, "MN_O2")->isVisible());  // its path is empty: no user can choose it
        QCOMPARE(launcher->calls.size(), 3);
        QCOMPARE(launcher->calls[0].kind, QStringLiteral("start"));
        QCOMPARE(launcher->calls[0].program, program);
        QCOMPARE(launcher->calls[0].arguments, QStringList());
        QCOMPARE(launcher->calls[1].kind, QStringLiteral("open"));
        QCOMPARE(launcher->calls[1].program, document);
        QCOMPARE(launcher->calls[2].kind, QStringLiteral("start"));

        u.Konf_PokazDodatki = false;
        w.Zatwierdz_Zmiany();
        QVERIFY(!menu->menuAction()->isVisible());
    }

    // The first show refreshes the items: a course page gone since start-up leaves its item
    // shown but disabled.
    void firstShowRefreshes()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QString page = env.userFolder() + "/VornPomoc/html_4.01/cover.html";
        QVERIFY(QDir().mkpath(QFileInfo(page).absolutePath()));
        QFile(page).open(QIODevice::WriteOnly);
        TMGlowny w({});
        QAction *course = item(w, "MNP10");
        QVERIFY(course->isVisible() && course->isEnabled());
        QVERIFY(QFile::remove(page));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(course->isVisible());
        QVERIFY(!course->isEnabled());
        QVERIFY(vtest::choose(w.OpcZamknijWszystkie));
    }
};

VORNIK_TEST_MAIN(TestMainWindowPrograms)
#include "tst_main_window_programs.moc"
