// The batch templates' placeholders: each quote state, and file names a shell would read as code.
#include "support/test_environment.h"
#include "tools/runners/batch_template.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace tools;

// A template line has two readings, and both are checked here. zastapZnaczniki turns placeholders
// into quoted references to shell variables, which is the text that runs, while pokazZnaczniki
// puts the values themselves in, for reading. Both rest on the NAME=value list from
// zmienneSzablonu, and the last test joins script and list in a real shell.
class TestBatchTemplate : public QObject {
    Q_OBJECT
private slots:
    void replacing_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("replaced");
        QTest::newRow("outside") << "gcc %s -o %xs"
                                 << "gcc \"${VORNIK_S}\" -o \"${VORNIK_XS}\"";
        QTest::newRow("double quotes") << "echo \"plik %p w %d\""
                                       << "echo \"plik ${VORNIK_P} w ${VORNIK_D}\"";
        // The shell expands nothing between single quotes, so each placeholder closes them, adds a
        // double-quoted reference and opens them again. The empty '' pairs left over add nothing
        // to the word.
        QTest::newRow("single quotes") << "echo '%xp%e'"
                                       << "echo ''\"${VORNIK_XP}\"''\"${VORNIK_E}\"''";
        // %h is replaced by nothing, so the folder alone is left.
        QTest::newRow("drive") << "cd %h%d"
                               << "cd \"${VORNIK_D}\"";
        // A backslashed quote opens no quoted state, so %s still needs quotes of its own.
        QTest::newRow("escaped quote") << "echo \\\"%s"
                                       << "echo \\\"\"${VORNIK_S}\"";
        QTest::newRow("other percent") << "printf '%5d%%' 3"
                                       << "printf '%5d%%' 3";
        QTest::newRow("no placeholder") << "@REM INOFF"
                                        << "@REM INOFF";
    }

    void replacing()
    {
        QFETCH(QString, line);
        QFETCH(QString, replaced);
        QCOMPARE(zastapZnaczniki(line), replaced);
    }

    // What the report page shows of a template line: the values as they stand, in any quotes.
    void shownWithTheValues()
    {
        const QStringList values = zmienneSzablonu("/home/u/a b/prog.c");
        QCOMPARE(pokazZnaczniki("gcc %s -o %xs && \"%d%xp\" '%e' %h%p", values),
                 QString("gcc /home/u/a b/prog.c -o /home/u/a b/prog && \"/home/u/a b/prog\" '.c' prog.c"));
    }

    void variables()
    {
        QCOMPARE(zmienneSzablonu("/home/u/a b/prog.tar.c"),
                 (QStringList{"VORNIK_S=/home/u/a b/prog.tar.c", "VORNIK_XS=/home/u/a b/prog.tar",
                              "VORNIK_P=prog.tar.c", "VORNIK_XP=prog.tar", "VORNIK_D=/home/u/a b/", "VORNIK_E=.c"}));
        // With no dot in the name both entries stay in the list with empty values, so the
        // positions 1 and 5 hold for any path.
        QCOMPARE(zmienneSzablonu("/tmp/Makefile")[1], QString("VORNIK_XS="));
        QCOMPARE(zmienneSzablonu("/tmp/Makefile")[5], QString("VORNIK_E="));
    }

    // A path holding "%p", quotes and $(...) reaches the script as it is, in every quote state.
    void hostileNamesStayNames()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a b;$(touch x)'\"%p.c");
        // The "|" marks where each loop pass ends: three quote states must give exactly three
        // passes, and a path split at its space would give more.
        const QString script = zastapZnaczniki("for a in %s \"%s\" '%s'; do echo \"$a|\"; done");
        QProcess sh;
        // A $(touch x) that ran would leave its file here, where the last check looks.
        sh.setWorkingDirectory(dir.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Taking everything after the first "=" keeps a value whole even if it holds another "=".
        for (const QString &entry : zmienneSzablonu(path))
            environment.insert(entry.section('=', 0, 0), entry.section('=', 1));
        sh.setProcessEnvironment(environment);
        sh.start("/bin/sh", {"-c", script});
        QVERIFY(sh.waitForFinished());
        QCOMPARE(QString::fromUtf8(sh.readAllStandardOutput()), QString(path + "|\n").repeated(3));
        QVERIFY(!QFileInfo::exists(dir.filePath("x")));
    }
};

VORNIK_TEST_MAIN(TestBatchTemplate)
#include "tst_batch_template.moc"
