// TLink's shortcuts in a home of their own: the file name's suffix, the folders its flags
// name (a missing desktop folder skipped), the entry desktops read, and the missing-name box.
#include "platform/desktop/tlink.h"
#include "platform/desktop/xdg_desktop.h"
#include "platform/text/ini_text.h"
#include "platform/text/text_lines.h"
#include "support/desktop_home.h"
#include "support/dialog_script.h"
#include "support/test_environment.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>

using platform::desktop::TLink;

namespace {

// Every file below the home, relative to it.
QStringList filesBelow(const vtest::DesktopHome &home)
{
    QStringList files;
    // Hidden is needed because .config and .local are dot folders, and without it nothing below
    // them would be listed. The length of path("") is cut from each result, which leaves
    // ".config/..." with no slash in front.
    QDirIterator it(home.path(""), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(home.path("").size());
    // Icons are left out so that the expected lists name only shortcuts and settings.
    // eachFlagItsFolder() checks the program's icon by itself.
    files.removeIf([](const QString &f) { return f.startsWith(".local/share/icons/"); });
    // Directory order is not fixed. Expected lists have to be in sorted order too, with dot
    // folders before "Pulpit".
    files.sort();
    return files;
}

platform::IniText entryOf(const QString &path)
{
    QList<QByteArray> lines;
    platform::readLines(path, lines, 1 << 20);
    return platform::IniText(lines);
}

// A link with its two required fields and no folder flag set, so each test chooses its own
// folders. The blank in the program's path makes the Exec line need quotes.
TLink link(const QString &name)
{
    TLink l;
    l.FileName = "/opt/Vornik 5/vornik";
    l.LinkName = name;
    return l;
}

}  // namespace

// Each test fills a TLink, calls CreateLink() and compares the complete list of files in a fresh
// home, so an extra file fails as surely as a missing one.
class TestTLink : public QObject {
    Q_OBJECT
private slots:
    // The suffix is recognised in any letter case and the name keeps its spelling. Any other
    // ending, such as ".lnk" or the ".0" of a version, counts as part of the name and gets
    // ".desktop" after it.
    void theSuffixIsAddedOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("Vornik") << "Vornik"
                                << "Vornik.desktop";
        QTest::newRow("Vornik.desktop") << "Vornik.desktop"
                                        << "Vornik.desktop";
        QTest::newRow("Vornik.DESKTOP") << "Vornik.DESKTOP"
                                        << "Vornik.DESKTOP";
        QTest::newRow("Vornik.DeskTop") << "Vornik.DeskTop"
                                        << "Vornik.DeskTop";
        QTest::newRow("Vornik.lnk") << "Vornik.lnk"
                                    << "Vornik.lnk.desktop";
        QTest::newRow("Vornik 5.0") << "Vornik 5.0"
                                    << "Vornik 5.0.desktop";
    }
    void theSuffixIsAddedOnce()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        vtest::TestEnvironment env;
        vtest::DesktopHome home;
        TLink l = link(name);
        l._Programs = true;
        l.CreateLink();
        QCOMPARE(filesBelow(home), QStringList({".local/share/applications/" + file}));
    }

    void eachFlagItsFolder()
    {
        vtest::TestEnvironment env;
        vtest::DesktopHome home;
        vtest::DialogScript dialogs;
        // CreateLink() skips a desktop folder that does not exist, so it has to be made first.
        QVERIFY(QDir().mkpath(home.path("Pulpit")));
        QFile dirs(home.path(".config/user-dirs.dirs"));
        QVERIFY(QDir().mkpath(home.path(".config")));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        // The desktop folder is given another name here, so a link in "Pulpit" shows that this
        // setting was read and $HOME expanded.
        dirs.write("# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Pulpit\"\n");
        // Closed before CreateLink() so that the text is on disk and not still in the buffer.
        dirs.close();
        TLink l = link("Vornik");
        l.Arguments = "/min \"a b\"";
        // Six flags leave three shortcuts: _SendTo and _Favorites have no folder, and _Programs
        // and _MenuStart together leave a single entry in applications.
        l._Desktop = l._Programs = l._MenuStart = l._StartUp = l._SendTo = l._Favorites = true;
        l.CreateLink();
        QCOMPARE(filesBelow(home), QStringList({".config/autostart/Vornik.desktop", ".config/user-dirs.dirs",
                                                ".local/share/applications/Vornik.desktop", "Pulpit/Vornik.desktop"}));
        QCOMPARE(dialogs->calls.size(), 0);
        QVERIFY(QFileInfo(home.path("Pulpit/Vornik.desktop")).isExecutable());
        for (const QString &file :
             {QString("Pulpit/Vornik.desktop"), QString(".local/share/applications/Vornik.desktop"),
              QString(".config/autostart/Vornik.desktop")}) {
            // execute() returns a negative value when the validator cannot be started, so a
            // machine without it fails here.
            QCOMPARE(QProcess::execute("desktop-file-validate", {home.path(file)}), 0);
            const platform::IniText entry = entryOf(home.path(file));
            // The program's path is quoted for its blank, while Arguments follow exactly as given,
            // with their own quotes. Path is the program's folder and takes no quotes.
            QCOMPARE(entry.value("Desktop Entry", "Exec"),
                     std::optional<QByteArray>("\"/opt/Vornik 5/vornik\" /min \"a b\""));
            QCOMPARE(entry.value("Desktop Entry", "Path"), std::optional<QByteArray>("/opt/Vornik 5"));
            QCOMPARE(entry.value("Desktop Entry", "Name"), std::optional<QByteArray>("Vornik"));
            QCOMPARE(entry.value("Desktop Entry", "Icon"), std::optional<QByteArray>("vornik"));
        }
        QVERIFY(QFile::exists(home.path(".local/share/icons/hicolor/scalable/apps/vornik.svg")));

        // Again: the files are replaced, not doubled.
        l.Arguments.clear();
        // The same names are written over, so there are still four files, user-dirs.dirs among
        // them. With Arguments empty, Exec must end at the closing quote with no blank after it.
        l.CreateLink();
        QCOMPARE(filesBelow(home).size(), 4);
        QCOMPARE(entryOf(home.path("Pulpit/Vornik.desktop")).value("Desktop Entry", "Exec"),
                 std::optional<QByteArray>("\"/opt/Vornik 5/vornik\""));
    }

    void aMissingDesktopFolderSkipsOnlyThatLink()
    {
        vtest::TestEnvironment env;
        vtest::DesktopHome home;
        TLink l = link("Vornik");
        // Both flags are set so that the missing folder can be seen to cost only its own link.
        l._Desktop = l._Programs = true;
        l.CreateLink();  // no ~/Desktop
        QCOMPARE(filesBelow(home), QStringList({".local/share/applications/Vornik.desktop"}));
    }

    void sendToAndFavouritesWriteNothing()
    {
        vtest::TestEnvironment env;
        vtest::DesktopHome home;
        TLink l = link("Vornik");
        l._SendTo = l._Favorites = true;
        l.CreateLink();
        QCOMPARE(filesBelow(home), QStringList());
        // An empty path is how the backend says that a folder has no counterpart here.
        QVERIFY(platform::desktop::desktop().shortcutFolder(platform::desktop::ShortcutFolder::SendTo).isEmpty());
        QVERIFY(platform::desktop::desktop().shortcutFolder(platform::desktop::ShortcutFolder::Favorites).isEmpty());
    }

    void noProgramOrNameIsTold_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("name");
        QTest::newRow("no program") << ""
                                    << "Vornik";
        QTest::newRow("no name") << "/usr/bin/vornik"
                                 << "";
    }
    void noProgramOrNameIsTold()
    {
        QFETCH(QString, program);
        QFETCH(QString, name);
        vtest::TestEnvironment env;
        vtest::DesktopHome home;
        vtest::DialogScript dialogs;
        TLink l;
        l.FileName = program;
        l.LinkName = name;
        // With a folder chosen, only the missing program or name can be the reason that no file is
        // written.
        l._Programs = true;
        l.CreateLink();
        // One box for either missing field, with the same text. Its line break is a CR alone,
        // which the comparison needs exactly.
        QCOMPARE(dialogs->calls.size(), 1);
        QCOMPARE(dialogs->calls[0].caption, QString("TLink - Błąd"));
        QCOMPARE(dialogs->calls[0].text, QString("Należy wpisać nazwę programu do którego ma odnosić się skrót,\r"
                                                 "lub nie wpisano nazwy skrótu."));
        QCOMPARE(filesBelow(home), QStringList());
    }
};

VORNIK_TEST_MAIN(TestTLink)
#include "tst_tlink.moc"
