// The interpreter and server search and the tool search over temporary trees with injected
// roots, and the check of a program file the user picks.
#include "shell/settings_dialog/program_search.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>

using namespace shell;

namespace {

// Files below the root: "a/b/php" an executable, "a/b/php-" the same name not executable,
// "a/b/" a folder only, "a/l -> target" a symbolic link to root/target.
void zbuduj(const QString &root, const QStringList &wpisy)
{
    // The entries are made in order, and a link may come before its target: "r/b -> other" is
    // created while "other" does not exist yet, which a symbolic link allows.
    for (const QString &wpis : wpisy) {
        if (wpis.contains(QLatin1String(" -> "))) {
            const QStringList czesci = wpis.split(QLatin1String(" -> "));
            const QString link = root + u'/' + czesci[0];
            QDir().mkpath(QFileInfo(link).absolutePath());
            // A target that starts with a slash is used as it is, which lets a tree point at
            // "/proc"; any other one is placed below the root, not beside the link.
            const QString cel = czesci[1].startsWith(u'/') ? czesci[1] : root + u'/' + czesci[1];
            QVERIFY2(QFile::link(cel, link), qPrintable(link));
            continue;
        }
        if (wpis.endsWith(u'/')) {
            QVERIFY(QDir().mkpath(root + u'/' + wpis));
            continue;
        }
        // The minus is a mark and not part of the name: "r/a/php-" makes the file "r/a/php"
        // without execute bits. A file whose real name ends in a minus cannot be built here.
        const bool wykonywalny = !wpis.endsWith(u'-');
        const QString sciezka = root + u'/' + (wykonywalny ? wpis : wpis.chopped(1));
        QDir().mkpath(QFileInfo(sciezka).absolutePath());
        QFile plik(sciezka);
        QVERIFY(plik.open(QIODevice::WriteOnly));
        plik.write("#!/bin/sh\n");
        plik.close();
        QFileDevice::Permissions prawa = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        if (wykonywalny)
            prawa |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        QVERIFY(plik.setPermissions(prawa));
    }
}

// Keeps what the search reports, in the order of the calls. The hook runs inside the search's own
// call, so a test can act in the middle of a walk.
struct Zapis : ObserwatorSzukania {
    QStringList foldery;
    QList<std::pair<int, QString>> znalezione;
    std::function<void(const QString &)> przyFolderze;
    void folder(const QString &sciezka) override
    {
        // Recorded before the hook runs, so a folder whose hook stops the search is still in the
        // list.
        foldery << sciezka;
        if (przyFolderze)
            przyFolderze(sciezka);
    }
    void znaleziono(int slot, const QString &sciezka) override { znalezione.append({slot, sciezka}); }
};

QList<KorzenSzukania> korzenie(const QString &root, const QStringList &foldery, int glebokosc)
{
    QList<KorzenSzukania> wynik;
    for (const QString &f : foldery)
        wynik.append({root + u'/' + f, glebokosc});
    return wynik;
}

QStringList wzgledne(const QString &root, const WynikSerwerow &wynik)
{
    QStringList w;
    // One more than the root's length is cut, to drop the slash after it as well; an empty result
    // stays empty and means not found.
    for (const QString &f : wynik)
        w << (f.isEmpty() ? QString() : f.mid(root.size() + 1));
    return w;
}

}  // namespace

class TestProgramSearch : public QObject {
    Q_OBJECT
private slots:
    void serverSearch_data()
    {
        QTest::addColumn<QStringList>("pliki");
        QTest::addColumn<QStringList>("korzenie");
        QTest::addColumn<int>("glebokosc");
        QTest::addColumn<QStringList>("oczekiwane");  // php, perl, apache, mysql below the root

        // The winner is chosen for each program by itself: php comes from r1, yet r2 is still
        // searched and supplies perl.
        QTest::newRow("first root wins") << QStringList{"r1/bin/php", "r2/bin/php", "r2/bin/perl"}
                                         << QStringList{"r1", "r2"} << 3 << QStringList{"r1/bin/", "r2/bin/", "", ""};
        // Folder "a" is walked to its end before "b" is looked at, so the php three folders down
        // wins over the one just below the root.
        QTest::newRow("depth first") << QStringList{"r/a/deep/er/php", "r/b/php"} << QStringList{"r"} << 5
                                     << QStringList{"r/a/deep/er/", "", "", ""};
        QTest::newRow("own files before sub-folders")
            << QStringList{"r/aa/php", "r/php"} << QStringList{"r"} << 3 << QStringList{"r/", "", "", ""};
        // A dot anywhere in the name keeps a folder out, not only a leading one: "php.d", ".local"
        // and "v1.2" are all passed over.
        QTest::newRow("dotted folders not entered")
            << QStringList{"r/php.d/php", "r/.local/perl", "r/x/php", "r/v1.2/mysql"} << QStringList{"r"} << 3
            << QStringList{"r/x/", "", "", ""};
        QTest::newRow("only executable files") << QStringList{"r/a/php-", "r/b/perl/", "r/c/php"} << QStringList{"r"}
                                               << 3 << QStringList{"r/c/", "", "", ""};
        QTest::newRow("other names") << QStringList{"r/a/mariadb", "r/b/httpd", "r/c/php-cgi"} << QStringList{"r"} << 3
                                     << QStringList{"r/c/", "", "r/b/", "r/a/"};
        // The root counts as depth 0, so with a limit of 2 "r/1/2" is still listed and "r/1/2/3"
        // is not.
        QTest::newRow("depth limit") << QStringList{"r/1/2/3/php", "r/1/2/perl"} << QStringList{"r"} << 2
                                     << QStringList{"", "r/1/2/", "", ""};
        QTest::newRow("root's own entries only")
            << QStringList{"r/sub/php", "r/perl"} << QStringList{"r"} << 0 << QStringList{"", "r/", "", ""};
        // The result is the folder the link stands in, "r/a/", and not "real/", where the file
        // itself is.
        QTest::newRow("linked file counts, linked folder is not entered")
            << QStringList{"real/php", "r/a/php -> real/php", "r/b -> other", "other/perl"} << QStringList{"r"} << 3
            << QStringList{"r/a/", "", "", ""};
    }

    void serverSearch()
    {
        QFETCH(QStringList, pliki);
        QFETCH(QStringList, korzenie);
        QFETCH(int, glebokosc);
        QFETCH(QStringList, oczekiwane);
        vtest::TestEnvironment env;
        zbuduj(env.root(), pliki);
        Zapis zapis;
        OpcjeSzukania opcje;
        // The fetched variable hides the helper of the same name, so the helper is called with its
        // scope.
        opcje.korzenie = ::korzenie(env.root(), korzenie, glebokosc);
        opcje.obserwator = &zapis;
        const WynikSerwerow wynik = szukajProgramowSerwera(opcje);
        QCOMPARE(wzgledne(env.root(), wynik), oczekiwane);
        // Each find is told once, in the slot of its program, with the folder as stored.
        int znalezione = 0;
        for (int p = 0; p < kIloscProgramowSerwera; ++p) {
            if (!wynik[p].isEmpty()) {
                ++znalezione;
                QVERIFY(wynik[p].endsWith(u'/'));
                QVERIFY(zapis.znalezione.contains(std::pair(p, wynik[p])));
            }
        }
        // Together with the loop this rules out extra reports: as many as there are filled slots,
        // and each slot's own is among them.
        QCOMPARE(zapis.znalezione.size(), znalezione);
    }

    void serverSearchEndsOnceAllFourAreFound()
    {
        vtest::TestEnvironment env;
        // Folder "a" itself has three of the programs and "a/sub" the fourth, so the walk has to
        // go one level down before it may end.
        zbuduj(env.root(), {"r/a/apache2", "r/a/mysql", "r/a/perl", "r/a/sub/php", "r/b/php", "r/c/"});
        Zapis zapis;
        OpcjeSzukania opcje;
        opcje.korzenie = korzenie(env.root(), {"r", "r/c"}, 4);
        opcje.obserwator = &zapis;
        const WynikSerwerow wynik = szukajProgramowSerwera(opcje);
        const QString r = env.root() + QStringLiteral("/r/");
        QCOMPARE(wynik, (WynikSerwerow{r + "a/sub/", r + "a/", r + "a/", r + "a/"}));
        // Nothing is listed after the fourth find: not "b", not the second root.
        QCOMPARE(zapis.foldery, (QStringList{r, r + "a/", r + "a/sub/"}));
    }

    void linkLoopsEndAndEachFolderIsListedOnce()
    {
        vtest::TestEnvironment env;
        zbuduj(env.root(), {"r/a/b/back -> r", "r/a/self -> r/a", "r/c/", "r/p -> /proc"});
        Zapis zapis;
        OpcjeSzukania opcje;
        // The same tree twice, once through a link to it: listed once.
        opcje.korzenie = korzenie(env.root(), {"r", "r/a", "r/a/self"}, 1000);
        opcje.obserwator = &zapis;
        QCOMPARE(szukajNarzedzi(opcje), WynikNarzedzi{});
        const QString r = env.root() + QStringLiteral("/r/");
        QCOMPARE(zapis.foldery, (QStringList{r, r + "a/", r + "a/b/", r + "c/"}));
    }

    void kernelTreesAreNeverEntered()
    {
        vtest::TestEnvironment env;
        zbuduj(env.root(), {"p -> /proc", "bin/perl"});
        Zapis zapis;
        OpcjeSzukania opcje;
        // The kernel trees come as plain roots, with a closing slash, through a link, and as
        // sub-folders that the listing of "/" reports. Only "/" itself may be listed.
        opcje.korzenie = {{"/proc", 3}, {"/sys/", 3}, {"/dev", 3}, {env.root() + "/p", 3}, {"/", 1}};
        opcje.obserwator = &zapis;
        // A listing that records what it is asked for, so "/" costs nothing.
        QStringList listowane;
        opcje.listowanie = [&](const QString &folder) -> std::optional<QList<WpisFolderu>> {
            listowane << folder;
            if (folder == u"/")
                return QList<WpisFolderu>{{"proc", true}, {"sys", true}, {"dev", true}, {"bin", false}};
            return QList<WpisFolderu>{};
        };
        szukajProgramowSerwera(opcje);
        QCOMPARE(listowane, QStringList{"/"});
        QCOMPARE(zapis.foldery, QStringList{"/"});
    }

    void aFolderThatCannotBeListedIsSkipped()
    {
        vtest::TestEnvironment env;
        zbuduj(env.root(), {"plik-", "r/a/php", "r/a/x/perl", "r/b/php", "r/b/mysql"});
        const QString r = env.root() + QStringLiteral("/r/");
        // A root below a regular file cannot be listed; neither can "a", through the seam.
        Zapis zapis;
        OpcjeSzukania opcje;
        opcje.korzenie = {{env.root() + "/plik/pod", 2}, {env.root() + "/r", 3}};
        opcje.obserwator = &zapis;
        opcje.listowanie = [&](const QString &folder) {
            return folder == r + "a/" ? std::nullopt : listujFolder(folder);
        };
        // No value means the folder could not be listed, which differs from an empty list for an
        // empty folder. A path below a file and the file itself both give no value.
        QVERIFY(!listujFolder(env.root() + "/plik/pod"));
        QVERIFY(!listujFolder(env.root() + "/plik"));
        QVERIFY(listujFolder(r + "a/x").has_value());
        const WynikSerwerow wynik = szukajProgramowSerwera(opcje);
        // Skipping "a" loses its php and the perl below it, but the walk goes on: php is then
        // taken from "b", and perl stays empty.
        QCOMPARE(wzgledne(env.root(), wynik), (QStringList{"r/b/", "", "", "r/b/"}));
        // A folder is reported before it is listed, so the two that failed are here as well.
        QCOMPARE(zapis.foldery, (QStringList{env.root() + "/plik/pod/", r, r + "a/", r + "b/"}));
    }

    void theStopFlagEndsTheSearch()
    {
        vtest::TestEnvironment env;
        zbuduj(env.root(), {"r/a/php", "r/b/perl", "r/c/mysql"});
        std::stop_source stop;
        Zapis zapis;
        zapis.przyFolderze = [&](const QString &folder) {
            if (folder.endsWith(QLatin1String("/a/")))
                stop.request_stop();
        };
        OpcjeSzukania opcje;
        opcje.korzenie = korzenie(env.root(), {"r"}, 3);
        opcje.obserwator = &zapis;
        opcje.stop = stop.get_token();
        const WynikSerwerow wynik = szukajProgramowSerwera(opcje);
        // The request comes while "a" is being reported. That folder is still finished, so its php
        // is found, but "b" and "c" are not begun.
        QCOMPARE(wzgledne(env.root(), wynik), (QStringList{"r/a/", "", "", ""}));
        QCOMPARE(zapis.foldery.size(), 2);
    }

    void toolsTableHasEverySlotOnce()
    {
        QSet<int> sloty;
        for (const NarzedzieSzukane &n : narzedziaSzukane()) {
            QVERIFY(n.slot >= 1 && n.slot <= kIloscNarzedzi);
            QVERIFY(!sloty.contains(n.slot));
            sloty.insert(n.slot);
            QVERIFY(QString::fromUtf8(n.rola).size() > 0);
            QVERIFY(n.programy.size() > 0);
            for (const char *p : n.programy)
                QVERIFY2(!QByteArray(p).contains('/') && !QByteArray(p).contains('.'), p);
        }
        // Slots in range and without repeats, as many as there are slots, leave none out.
        QCOMPARE(sloty.size(), kIloscNarzedzi);
    }

    void toolsFillSlotsByRole()
    {
        vtest::TestEnvironment env;
        zbuduj(env.root(), {"r/bin/firefox", "r/bin/gimp", "r/bin/gnome-terminal", "r/bin/x-terminal-emulator",
                            "r/bin/xterm", "r/bin/inkscape-", "r/bin/lowriter", "r/a/firefox-esr", "r/a/inkscape",
                            "r/a/krita", "r/.local/bin/blender", "r/bin/mousepad/"});
        Zapis zapis;
        OpcjeSzukania opcje;
        // The first root is the bin folder alone and the second the whole tree above it, so "bin"
        // has precedence although "a" would be met first in the tree.
        opcje.korzenie = {{env.root() + "/r/bin", 0}, {env.root() + "/r", 4}};
        opcje.obserwator = &zapis;
        const WynikNarzedzi wynik = szukajNarzedzi(opcje);
        const QString r = env.root() + QStringLiteral("/r/");
        WynikNarzedzi oczekiwane;
        // Slots count from 1 in the table and from 0 in the result and in the observer's reports,
        // hence the "- 1" throughout.
        oczekiwane[4 - 1] = r + "bin/x-terminal-emulator";  // the table's order within one folder
        oczekiwane[5 - 1] = r + "bin/xterm";
        oczekiwane[7 - 1] = r + "bin/gimp";  // the first folder wins over krita
        oczekiwane[9 - 1] = r + ".local/bin/blender";  // dotted folders are entered
        oczekiwane[10 - 1] = r + "a/inkscape";  // the first one is not executable
        oczekiwane[16 - 1] = r + "bin/lowriter";
        oczekiwane[18 - 1] = r + "bin/firefox";
        QCOMPARE(wynik, oczekiwane);
        QCOMPARE(zapis.znalezione.size(), 7);
        QVERIFY(zapis.znalezione.contains(std::pair(18 - 1, r + "bin/firefox")));
    }

    void defaultRoots()
    {
        // The empty entry and the relative "bin" are dropped. The two absolute ones keep their
        // order and are searched at depth 0; "/usr" and "/opt" follow, so a program on the path is
        // found first.
        const QList<KorzenSzukania> k = domyslneKorzenie("/usr/local/bin::bin:/usr/bin/");
        QCOMPARE(k.size(), 4);
        QCOMPARE(k[0].folder, "/usr/local/bin");
        QCOMPARE(k[0].glebokosc, 0);
        QCOMPARE(k[1].folder, "/usr/bin/");
        QCOMPARE(k[2].folder, "/usr");
        QCOMPARE(k[2].glebokosc, kGlebokoscSzukania);
        QCOMPARE(k[3].folder, "/opt");
    }

    void chosenProgramFile()
    {
        vtest::TestEnvironment env;
        zbuduj(env.root(), {"a/php", "a/notes-", "b/php8.2", "b/perl-", "c/mariadb", "d/php/", "e/php -> a/php"});
        const QString a = env.root() + QStringLiteral("/a/");
        QVERIFY(plikWykonywalny(a + "php"));
        QVERIFY(plikWykonywalny(env.root() + "/e/php"));
        QVERIFY(!plikWykonywalny(a + "notes"));
        QVERIFY(!plikWykonywalny(a + "missing"));
        // A folder usually has execute bits too, so testing the permission alone would accept it.
        QVERIFY(!plikWykonywalny(env.root() + "/d/php"));
        QVERIFY(!plikWykonywalny(QString()));
        // Only the file name is cut off; the slash stays, the form in which the search gives its
        // folders.
        QCOMPARE(folderPliku(env.root() + "/b/php8.2"), env.root() + "/b/");

        QVERIFY(folderMaProgram(a, ProgramPHP));
        QVERIFY(folderMaProgram(a.chopped(1), ProgramPHP));
        QVERIFY(folderMaProgram(env.root() + "/e", ProgramPHP));
        QVERIFY(!folderMaProgram(env.root() + "/b/", ProgramPHP));  // php8.2 is not php
        QVERIFY(!folderMaProgram(env.root() + "/b/", ProgramPERL));  // not executable
        QVERIFY(!folderMaProgram(env.root() + "/d/", ProgramPHP));  // a folder
        QVERIFY(folderMaProgram(env.root() + "/c/", ProgramMYSQL));
        QVERIFY(!folderMaProgram(QString(), ProgramPHP));
        // The message names the first of each program's names.
        QCOMPARE(QString::fromLatin1(nazwyProgramu(ProgramPHP)[0]), "php");
        QCOMPARE(QString::fromLatin1(nazwyProgramu(ProgramPERL)[0]), "perl");
        QCOMPARE(QString::fromLatin1(nazwyProgramu(ProgramAPACHE)[0]), "apache2");
        QCOMPARE(QString::fromLatin1(nazwyProgramu(ProgramMYSQL)[0]), "mysql");
    }
};

VORNIK_TEST_MAIN(TestProgramSearch)
#include "tst_program_search.moc"
