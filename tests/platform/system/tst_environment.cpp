// The test fixture keeps every test away from the real home.
#include "support/test_environment.h"

class TestEnvironmentIsolation : public QObject {
    Q_OBJECT
private slots:
    void foldersAreScratch()
    {
        vtest::TestEnvironment env;
        QVERIFY(QFileInfo(env.userFolder()).isDir());
        // The program finds its folders through these variables, so they must name the fixture's
        // scratch folders for as long as env lives.
        QCOMPARE(qEnvironmentVariable("VORNIK_HOME"), env.userFolder());
        QCOMPARE(qEnvironmentVariable("VORNIK_REGISTRY"), env.registryFolder());
        QVERIFY(!qEnvironmentVariable("XDG_CONFIG_HOME").startsWith(QDir::homePath() + "/.config"));
        // write() also has to create the missing folder "a".
        const QString path = env.write("a/b.txt", "x");
        QVERIFY(QFile::exists(path));
    }
};

VORNIK_TEST_MAIN(TestEnvironmentIsolation)
#include "tst_environment.moc"
