// The program folder: the shipped tree overlaid by the user folder, paths in any case.
#include "platform/system/file_mask.h"
#include "platform/system/program_folder.h"
#include "support/test_environment.h"

using namespace platform;

namespace {

// A test's own shipped tree, pointed at for the test's lifetime (the environment restores it).
QString makeShipped(const vtest::TestEnvironment &env)
{
    const QString shipped = env.file("shipped");
    QDir().mkpath(shipped);
    // shippedFolder() follows this variable, so it must be set before the first lookup of the
    // test, with env still alive.
    qputenv("VORNIK_SHIPPED", shipped.toLocal8Bit());
    return shipped;
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file gives the same result as an empty one, so the tests compare
    // against bytes that are not empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // On failure QVERIFY marks the test as failed but returns from this helper only; the calling
    // test carries on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

// Each test builds a small shipped tree and a user folder in scratch space, often with names in
// different case, and checks which of the two a lookup, a listing or a write ends up in.
class TestProgramFolder : public QObject {
    Q_OBJECT
private slots:
    void foldersFromEnvironment()
    {
        vtest::TestEnvironment env;
        QCOMPARE(userFolder(), env.userFolder());
        QCOMPARE(shippedFolder(), env.shippedFolder());
        qunsetenv("VORNIK_HOME");
        // The answer changes within one process as soon as the variable is gone, so the folder
        // must not be cached between calls.
        QCOMPARE(userFolder(), qEnvironmentVariable("XDG_DATA_HOME") + "/vornik");
        qunsetenv("VORNIK_SHIPPED");
        QCOMPARE(shippedFolder(), QStringLiteral(VORNIK_SOURCE_DATA));  // no "Data" beside the test
    }

    void normalise_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("expected");
        QTest::newRow("backslashes") << "Data\\x.dat"
                                     << "Data/x.dat";
        QTest::newRow("trailing") << "Data\\"
                                  << "Data";
        QTest::newRow("leading and doubled") << "\\Data\\\\Error\\Vornik.log"
                                             << "Data/Error/Vornik.log";
        QTest::newRow("slashes") << "Data/x"
                                 << "Data/x";
        QTest::newRow("dot") << "Data\\.\\x"
                             << "Data/x";
        // ".." takes away the folder before it, so "sub" vanishes.
        QTest::newRow("up inside") << "Data\\sub\\..\\x"
                                   << "Data/x";
        // With nothing left to take away, ".." is dropped, so the result stays a path below the
        // program folder.
        QTest::newRow("no climbing out") << "..\\..\\etc\\passwd"
                                         << "etc/passwd";
        QTest::newRow("empty") << ""
                               << "";
    }

    void normalise()
    {
        QFETCH(QString, relative);
        QFETCH(QString, expected);
        QCOMPARE(normaliseRelative(relative), expected);
    }

    void anyCaseFindsTheFile_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("as written") << "Data\\Pal1.pal";
        QTest::newRow("upper") << "DATA\\PAL1.PAL";
        QTest::newRow("lower") << "data\\pal1.pal";
        QTest::newRow("slashes") << "dAtA/pAl1.PaL";
    }

    void anyCaseFindsTheFile()
    {
        QFETCH(QString, relative);
        vtest::TestEnvironment env;
        const QString shipped = makeShipped(env);
        put(shipped + "/Data/Pal1.pal", "paleta");
        // The result carries the spelling on disk, not the one asked for; on a case-sensitive file
        // system only that one opens.
        QCOMPARE(findInProgramFolder(relative), shipped + "/Data/Pal1.pal");
        QVERIFY(programFileExists(relative));
        QCOMPARE(contents(readPath(relative)), QByteArray("paleta"));
    }

    void resolveKeepsUnmatchedTail()
    {
        vtest::TestEnvironment env;
        const QString shipped = makeShipped(env);
        QDir().mkpath(shipped + "/Data");
        // "DATA" matches the folder Data and takes its spelling. Nothing matches "Nowy", so from
        // there on the path is kept as written, with the separators turned.
        QCOMPARE(resolveNoCase(shipped, "DATA\\Nowy\\Plik.txt"), shipped + "/Data/Nowy/Plik.txt");
        QCOMPARE(resolveNoCase(shipped, ""), shipped);
    }

    void userCopyWins()
    {
        vtest::TestEnvironment env;
        const QString shipped = makeShipped(env);
        put(shipped + "/Data/tagi.dat", "shipped");
        put(shipped + "/Data/tylko.dat", "only shipped");
        // Both the folder and the file differ in case from the shipped ones, and the user copy
        // must still hide them.
        put(env.userFolder() + "/data/TAGI.dat", "user");

        QCOMPARE(contents(readPath("Data\\tagi.dat")), QByteArray("user"));
        QCOMPARE(contents(readPath("Data\\tylko.dat")), QByteArray("only shipped"));
        QVERIFY(findInProgramFolder("Data\\brak.dat").isEmpty());
        QVERIFY(!programFileExists("Data\\brak.dat"));
        // With the file in neither tree, readPath() still names a place for it in the user folder,
        // reusing the "data" spelling found there, and creates nothing.
        QCOMPARE(readPath("Data\\brak.dat"), env.userFolder() + "/data/brak.dat");
        QVERIFY(!QFileInfo::exists(env.userFolder() + "/data/brak.dat"));
    }

    void writesLandInUserFolder()
    {
        vtest::TestEnvironment env;
        const QString shipped = makeShipped(env);
        // Serves only to make Data/Error exist in the shipped tree, so that the user copy has a
        // spelling to take over.
        put(shipped + "/Data/Error/.keep", "");
        const QString cwd = QDir::currentPath();

        // Folders missing in the user copy are created, spelled as the shipped tree spells them.
        const QString log = writePath("DATA\\error\\Vornik.log");
        QCOMPARE(log, env.userFolder() + "/Data/Error/Vornik.log");
        QVERIFY(QFileInfo(env.userFolder() + "/Data/Error").isDir());
        // writePath() prepares the folders but leaves the creation of the file to the caller.
        QVERIFY(!QFileInfo::exists(log));

        // Existing user folders are reused in whatever case they have.
        QDir().mkpath(env.userFolder() + "/KOPIA");
        QCOMPARE(writePath("Kopia\\a.htm"), env.userFolder() + "/KOPIA/a.htm");
        // A trailing backslash marks the whole path as a folder, so its last part is created as
        // well and the result has no slash at the end.
        QCOMPARE(writePath("Nowy\\Folder\\"), env.userFolder() + "/Nowy/Folder");
        QVERIFY(QFileInfo(env.userFolder() + "/Nowy/Folder").isDir());

        // The first step already made Data in the user folder, so "data" resolves to it and no
        // second folder appears.
        put(writePath("data\\x.dat"), "written");
        QCOMPARE(contents(readPath("Data\\X.DAT")), QByteArray("written"));
        QVERIFY(!QFileInfo::exists(shipped + "/Data/x.dat"));
        // None of the calls may change the working folder, since relative paths elsewhere in the
        // process depend on it.
        QCOMPARE(QDir::currentPath(), cwd);
    }

    void masksMerge()
    {
        vtest::TestEnvironment env;
        const QString shipped = makeShipped(env);
        for (const char *name : {"English.lng", "Deutsch.lng", "readme.txt"})
            put(shipped + "/Data/" + name, "s");
        put(shipped + "/Data/Sub.lng/inner", "folders are not listed");
        for (const char *name : {"ENGLISH.LNG", "Cesky.lng"})
            put(env.userFolder() + "/data/" + name, "u");

        // English.lng and ENGLISH.LNG are one entry, spelled as in the user folder. The lists of
        // both folders come back merged and in alphabetical order.
        QCOMPARE(listProgramFolder("Data\\*.lng"), (QStringList{"Cesky.lng", "Deutsch.lng", "ENGLISH.LNG"}));
        QCOMPARE(listProgramFolder("DATA\\*.*"),
                 (QStringList{"Cesky.lng", "Deutsch.lng", "ENGLISH.LNG", "readme.txt"}));
        // A path that ends in a separator has an empty mask, which lists the same as "*".
        QCOMPARE(listProgramFolder("data\\"), listProgramFolder("Data\\*"));
        QCOMPARE(listProgramFolder("Data\\e*.LNG"), QStringList{"ENGLISH.LNG"});
        QVERIFY(listProgramFolder("Brak\\*.lng").isEmpty());
    }

    void maskTakesTheLongerExtension_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        // An extension of three letters in the mask also takes longer ones that begin with it, in
        // any case: "htm" accepts "HTML".
        QTest::newRow("htm takes html") << "*.htm"
                                        << "Index.HTML" << true;
        QTest::newRow("htm takes htm") << "*.htm"
                                       << "a.htm" << true;
        QTest::newRow("not another extension") << "*.htm"
                                               << "a.xhtml" << false;
        // The extension is what follows the last dot, here "bak".
        QTest::newRow("not a further dot") << "*.htm"
                                           << "a.htm.bak" << false;
        // The looser rule stops at three letters: "html" does not take "htmlx".
        QTest::newRow("four letters exact") << "*.html"
                                            << "a.htmlx" << false;
        // "*.*" means any name, even one without a dot.
        QTest::newRow("any name") << "*.*"
                                  << "README" << true;
        QTest::newRow("empty mask") << ""
                                    << "x.y" << true;
        // The part before the dot is matched in any case too, and "lng" takes "lngx" by the
        // three-letter rule.
        QTest::newRow("prefix") << "e*.lng"
                                << "English.lngx" << true;
        QTest::newRow("prefix other") << "e*.lng"
                                      << "Deutsch.lng" << false;
    }
    void maskTakesTheLongerExtension()
    {
        QFETCH(QString, mask);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        QCOMPARE(platform::maskMatches(mask, name), matches);
    }
};

VORNIK_TEST_MAIN(TestProgramFolder)
#include "tst_program_folder.moc"
