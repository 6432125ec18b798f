// The help window's keywords and the pages they lead to.
#include "shell/help/help_pages.h"
#include "support/test_environment.h"

#include <QSet>
#include <QtTest>

namespace {

// The lookup passes exists nothing but a page name, so the set of pages has to live at file scope.
// pages() replaces the whole set for each row, which keeps one row's pages out of the next.
QSet<QString> g_pages;  // the pages that exist, for stronaPomocy's lookup
bool exists(const QString &page) { return g_pages.contains(page); }

}  // namespace

class TestHelpPages : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the keyword, whether the Polish help is wanted, the pages that exist and the
    // page expected. An empty expected page means the keyword leads nowhere.
    void pages_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("polish");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("page");
        // Both tags have a page in the e and the s folder, so the rows using this list show which
        // folder is preferred, not merely which one has a file.
        const QStringList tags{"VornPomoc/html/e/table.htm", "VornPomoc/html/s/table.htm", "VornPomoc/html/e/b.htm",
                               "VornPomoc/html/s/b.htm"};
        // The folder named in the keyword decides here, although s/b.htm exists as well.
        QTest::newRow("<e/b> as it stands") << "<e/b>" << true << tags << "VornPomoc/html/e/b.htm";
        QTest::newRow("<table>: the s page wins") << "<table>" << true << tags << "VornPomoc/html/s/table.htm";
        QTest::newRow("<table>: only e") << "<table>" << true << QStringList{"VornPomoc/html/e/table.htm"}
                                         << "VornPomoc/html/e/table.htm";
        QTest::newRow("<table>: only s") << "<table>" << true << QStringList{"VornPomoc/html/s/table.htm"}
                                         << "VornPomoc/html/s/table.htm";
        QTest::newRow("tag without a page") << "<blink>" << true << tags << QString();
        QTest::newRow("attribute") << "<a/HREF>" << true << QStringList{"VornPomoc/html/a/HREF.htm"}
                                   << "VornPomoc/html/a/HREF.htm";
        // The underscore of a function name becomes a hyphen in the file name: mysql_connect gives
        // function.mysql-connect.html.
        QTest::newRow("mysql_connect, polski")
            << "mysql_connect" << true << QStringList{"VornPomoc/php/function.mysql-connect.html"}
            << "VornPomoc/php/function.mysql-connect.html";
        // The expected English page is not in the existing list, so the English path is returned
        // without asking whether the file is there.
        QTest::newRow("mysql_connect, English")
            << "mysql_connect" << false << QStringList{"VornPomoc/php/function.mysql-connect.html"}
            << "VornPomoc/php/en/function.mysql-connect.html";
        QTest::newRow("no Polish page: the English one, missing or not")
            << "str-pad" << true << QStringList() << "VornPomoc/php/en/function.str-pad.html";
        // This page has neither the function. prefix nor the en folder, even when English is asked
        // for.
        QTest::newRow("control structures")
            << "control-structures" << false << QStringList() << "VornPomoc/php/control-structures.html";
        QTest::newRow("topic") << "spechtml" << true << QStringList() << "VornPomoc/html_4.01/cover.html";
        QTest::newRow("help topics") << "Vornik" << true << QStringList() << "VornPomoc/index.html";
        // These are the paths the bad keywords below would form if pasted in unchecked, such as
        // e/../x.htm from <../x>. Since they exist here, an empty result shows that the keyword
        // itself was refused.
        const QStringList odd{"VornPomoc/php/en/function...-x.html", "VornPomoc/html/e/../x.htm",
                              "VornPomoc/html/s/a b.htm", "VornPomoc/html/e/x.htm"};
        QTest::newRow("../x: no page") << "../x" << false << odd << QString();
        QTest::newRow("a function name with a blank") << "str pad" << true << odd << QString();
        QTest::newRow("<../x>: no page") << "<../x>" << true << odd << QString();
        QTest::newRow("<e/../x>: no page") << "<e/../x>" << true << odd << QString();
        QTest::newRow("<a b>: no page") << "<a b>" << true << odd << QString();
        // An ordinary name still finds its page with the same list, so the refusals above do not
        // come from the list.
        QTest::newRow("<x> beside the odd ones") << "<x>" << true << odd << "VornPomoc/html/e/x.htm";
    }
    void pages()
    {
        QFETCH(QString, keyword);
        QFETCH(bool, polish);
        QFETCH(QStringList, existing);
        QFETCH(QString, page);
        g_pages = QSet<QString>(existing.begin(), existing.end());
        const shell::StronaPomocy strona = shell::stronaPomocy(keyword, polish, exists);
        QCOMPARE(strona.plik, page);
        // No row here holds a web address, so none may be marked for the browser.
        QVERIFY(!strona.online);
    }

    void webAddressesGoOnline_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::newRow("http") << "http://127.0.0.1/x.html";
        QTest::newRow("https") << "https://127.0.0.1/x.html";
        QTest::newRow("upper case") << "HTTPS://127.0.0.1/";
    }
    void webAddressesGoOnline()
    {
        QFETCH(QString, keyword);
        const shell::StronaPomocy strona = shell::stronaPomocy(keyword, true, exists);
        QVERIFY(strona.online);
        // The address comes back letter for letter, so the upper case scheme of the last row is
        // recognised but not rewritten.
        QCOMPARE(strona.adres, keyword);
        QVERIFY(strona.plik.isEmpty());
        // Only the scheme differs from an accepted address, so a test for "://" alone would not
        // do.
        QVERIFY(!shell::stronaPomocy(QStringLiteral("ftp://127.0.0.1/"), true, exists).online);
    }

    // A tag keyword keeps 30 characters of its name; one already naming its folder stays.
    void tagCandidates()
    {
        QCOMPARE(shell::kandydatZnacznika(QStringLiteral("<table>"), u's'), QStringLiteral("<s/table>"));
        QCOMPARE(shell::kandydatZnacznika(QStringLiteral("<e/b>"), u's'), QStringLiteral("<e/b>"));
        const QString longName = QStringLiteral("<") + QString(40, u'x') + u'>';
        // The name is cut after 30 of its 40 letters and the closing bracket goes with the rest,
        // so the candidate ends in an x and not in ">".
        QCOMPARE(shell::kandydatZnacznika(longName, u'e'), QStringLiteral("<e/") + QString(30, u'x'));
    }

    // The lookup without a test's own one goes through the program folder, in any letter case.
    void programFolderLookup()
    {
        vtest::TestEnvironment env;
        // The folders come first, because opening a file for writing does not create them.
        QDir().mkpath(env.userFolder() + "/VornPomoc/html/e");
        QFile page(env.userFolder() + "/VornPomoc/html/e/table.htm");
        // An empty file is enough, as the lookup is asked for a path and not for content.
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        // With no lookup passed, the default one is used. The file on disk is table.htm, yet the
        // path keeps the keyword's capitals, so callers must not expect the name as it is stored.
        QCOMPARE(shell::stronaPomocy(QStringLiteral("<TABLE>"), true).plik,
                 QStringLiteral("VornPomoc/html/e/TABLE.htm"));
    }
};

VORNIK_TEST_MAIN(TestHelpPages)
#include "tst_help_pages.moc"
