// The update script's reply read into what the program does, the request's address, and the
// notice window's fade and close phases counted step by step.
#include "support/test_environment.h"
#include "tools/version_check/notice_fade.h"
#include "tools/version_check/version_query.h"
#include "tools/version_check/version_reply.h"

#include <QLocale>
#include <QtTest>

using tools::czytajOdpowiedz;
using tools::WynikWersji;

// Checks the update reply parser, the request address builder and the notice window's fade state
// without any network or window. The data functions feed table rows to query() and reply(), which
// compare the address or the three result fields with the expected columns. The reply rows cover
// how build, version and content lines decide together, and how "#K" and "#R" share one permitted
// action. The last two tests drive a ZanikanieReklamy by hand, since its state moves on only
// through krok(), sekunda() and zamkniecie().
class TestVersionReply : public QObject {
    Q_OBJECT
private slots:
    void query_data()
    {
        QTest::addColumn<QString>("serwer");
        QTest::addColumn<QString>("jezyk");
        QTest::addColumn<QString>("adres");
        const QString q = QStringLiteral("/vornik/5.0/sys50.php?ID=42&U=7&L=");
        // Every row sends ID 42 and U 7, so only the server part and the L value differ; M and G
        // stay empty.
        QTest::newRow("no scheme") << "updates.example.org"
                                   << "polski"
                                   << "https://updates.example.org" + q + "polski&M=&G=";
        QTest::newRow("port") << "127.0.0.1:8080"
                              << "polski"
                              << "https://127.0.0.1:8080" + q + "polski&M=&G=";
        // A given http scheme is kept, while an address without one gets https. The folder's
        // closing slash must not double: "/base/" and "/vornik" join as "/base/vornik".
        QTest::newRow("http with a folder") << "http://example.org/base/"
                                            << "polski"
                                            << "http://example.org/base" + q + "polski&M=&G=";
        QTest::newRow("blanks and ampersand") << "https://example.org"
                                              << "English & co"
                                              << "https://example.org" + q + "English%20%26%20co&M=&G=";
        // Left unescaped, "&" or "=" would blur the parameters, "#" would cut off the rest as a
        // fragment, and "+" may be read as a blank by a server.
        QTest::newRow("plus, equals, hash") << "https://example.org"
                                            << "a+b=c#d"
                                            << "https://example.org" + q + "a%2Bb%3Dc%23d&M=&G=";
        // A server of blanks only gives an empty address, which the comparison treats as equal to
        // the null QString.
        QTest::newRow("empty server") << "  "
                                      << "polski" << QString();
    }
    void query()
    {
        QFETCH(QString, serwer);
        QFETCH(QString, jezyk);
        QFETCH(QString, adres);
        // FullyEncoded keeps the percent escapes in the text; a prettier format could decode %20
        // and hide a missing escape.
        QCOMPARE(tools::adresZapytania(serwer, 42, 7, jezyk).toString(QUrl::FullyEncoded), adres);
    }

    void reply_data()
    {
        QTest::addColumn<QByteArray>("odpowiedz");
        QTest::addColumn<int>("aktualizacja");
        QTest::addColumn<bool>("otwarto");
        QTest::addColumn<QString>("strona");
        QTest::addColumn<QString>("reklama");
        QTest::addColumn<bool>("nowsza");
        // "[9]" with its CR and LF is five bytes and yields nothing, although 9 is above the
        // program's build 0.
        QTest::newRow("five characters") << QByteArray("[9]\r\n") << 0 << false << ""
                                         << "" << false;
        // The build must exceed the program's, 123 against 100 here, and the version must be above
        // 5.0; the next two rows break one condition each.
        QTest::newRow("newer build") << QByteArray("[123]\r\n5.01\r\nx\r\nnowa wersja\r\n-\r\n") << 100 << false << ""
                                     << "" << true;
        QTest::newRow("same build") << QByteArray("[123]\r\n5.01\r\nx\r\nnowa wersja\r\n-\r\n") << 123 << false << ""
                                    << "" << false;
        QTest::newRow("version 5.0") << QByteArray("[999]\r\n5.0\r\nx\r\nnowa wersja\r\n-\r\n") << 0 << false << ""
                                     << "" << false;
        QTest::newRow("version 5,01") << QByteArray("[123]\r\n5,01\r\nx\r\nnowa wersja\r\n-\r\n") << 0 << false << ""
                                      << "" << true;
        // With -1 as the program's build, even a build read as 0 would be higher, so the
        // unreadable version must not pass as a newer one.
        QTest::newRow("unreadable numbers")
            << QByteArray("[abc]\r\nwersja\r\nx\r\nnowa wersja\r\n-\r\n") << -1 << false << ""
            << "" << false;
        // The first usable line wins, whether "#K" or "#R"; the next row shows a page line dropped
        // after a notice.
        QTest::newRow("two notices") << QByteArray("[1]\r\n5.0\r\nx\r\n#Khttp://a.example/1\r\n#Khttp://a.example/2"
                                                   "\r\n-\r\n")
                                     << 0 << false << ""
                                     << "http://a.example/1" << false;
        QTest::newRow("page after notice")
            << QByteArray("[1]\r\n5.0\r\nx\r\n#Khttp://a.example/k\r\n#Rhttp://a.example/r\r\n-\r\n") << 0 << false
            << ""
            << "http://a.example/k" << false;
        QTest::newRow("page") << QByteArray("[1]\r\n5.0\r\nx\r\n#RHTTPS://a.example/r\r\n-\r\n") << 0 << false
                              << "HTTPS://a.example/r"
                              << "" << false;
        // Only web addresses count. The refused path, file: and javascript: lines do not use up
        // the single action, so the notice after them is still taken.
        QTest::newRow("local program, then a notice")
            << QByteArray("[1]\r\n5.0\r\nx\r\n#R/usr/bin/xterm\r\n#Rfile:///bin/sh\r\n#Kjavascript:alert(1)\r\n"
                          "#Khttp://a.example/k\r\n-\r\n")
            << 0 << false << ""
            << "http://a.example/k" << false;
        QTest::newRow("acted on earlier")
            << QByteArray("[1]\r\n5.0\r\nx\r\n#Khttp://a.example/k\r\n-\r\n") << 0 << true << ""
            << "" << false;
        // The text ends without CR, LF or the closing "-", and the last line must still be read
        // whole.
        QTest::newRow("last line without CR")
            << QByteArray("[1]\r\n5.0\r\nx\r\n#Khttp://a.example/page") << 0 << false << ""
            << "http://a.example/page" << false;
        // Build 5 with 5.02 is newer than 1, so its own "#K" is passed over. Block 6 has version
        // 5.0, is not newer, and its notice is read.
        QTest::newRow("newer build skips the rest of its block")
            << QByteArray("[5]\r\n5.02\r\nx\r\nnowa\r\n#Khttp://a.example/skipped\r\n-\r\n[6]\r\n5.0\r\nx\r\n"
                          "#Khttp://a.example/next\r\n-\r\n")
            << 1 << false << ""
            << "http://a.example/next" << true;
        // Build 5 and version 5.1 would be newer, but a one-character line and an empty one do not
        // count as content, so nothing is reported.
        QTest::newRow("short lines skipped") << QByteArray("[5]\r\n5.1\r\nx\r\nn\r\n\r\n-\r\n") << 1 << false << ""
                                             << "" << false;
    }
    void reply()
    {
        QFETCH(QByteArray, odpowiedz);
        QFETCH(int, aktualizacja);
        QFETCH(bool, otwarto);
        const WynikWersji w = czytajOdpowiedz(odpowiedz, aktualizacja, otwarto);
        QTEST(w.adresStrony, "strona");
        QTEST(w.adresReklamy, "reklama");
        QTEST(w.nowszaWersja, "nowsza");
    }

    void versionReadsAlikeInAPolishLocale()
    {
        // Holds the default locale so that it can be put back for the tests that follow.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        QCOMPARE(tools::wersjaWSetnych("5.01", 0), 501);
        QCOMPARE(tools::wersjaWSetnych("5,01", 0), 501);
        QCOMPARE(tools::wersjaWSetnych(" 5,5 ", 0), 550);
        // Text that is no number gives back the second argument, here 7.
        QCOMPARE(tools::wersjaWSetnych("pięć", 7), 7);
        QVERIFY(czytajOdpowiedz("[123]\r\n5.01\r\nx\r\nnowa wersja\r\n-\r\n", 0, false).nowszaWersja);
        QLocale::setDefault(before);
    }

    void noticeFadesInStaysAndFadesOut()
    {
        tools::ZanikanieReklamy z;
        QVERIFY(z.zanikanie);
        QCOMPARE(z.tag, 0);
        int kroki = 0;
        while (z.tag == 0) {
            // A step answers true only when the fade-out ends, so the whole fade-in must answer
            // false.
            QVERIFY(!z.krok());
            ++kroki;
        }
        QCOMPARE(kroki, 63);  // 63 x 4 = 252 reaches 250
        // 62 steps give 248; the 63rd would pass the limit, so the opacity stays at 248 and the
        // countdown starts.
        QCOMPARE(z.przezroczystosc, 248);
        QVERIFY(!z.zanikanie);
        QVERIFY(z.odliczanie);
        for (int s = 1; s <= 30; ++s)
            QVERIFY(!z.sekunda());
        QVERIFY(z.sekunda());  // the 31st second asks to close
        QVERIFY(!z.zamkniecie());  // refused: the fade-out starts
        QCOMPARE(z.tag, 1);
        QVERIFY(z.zanikanie);
        QVERIFY(!z.zamkniecie());  // still refused while fading
        kroki = 0;
        bool zamknij = false;
        while (!zamknij) {
            zamknij = z.krok();
            ++kroki;
            // Stops a fade-out that never ends from hanging the test.
            QVERIFY(kroki < 100);
        }
        QCOMPARE(kroki, 61);  // from 248 down to 4
        QCOMPARE(z.tag, 2);
        QVERIFY(z.zamkniecie());
    }

    void closeWhileFadingInFadesOutFromThere()
    {
        tools::ZanikanieReklamy z;
        for (int i = 0; i < 10; ++i)
            z.krok();
        // Ten steps of 4; the close request then turns the fade round at 40 instead of letting it
        // reach 248 first.
        QCOMPARE(z.przezroczystosc, 40);
        QVERIFY(!z.zamkniecie());
        int kroki = 0;
        while (!z.krok())
            ++kroki;
        // The loop counts only the steps that answered false, 8 of them; the one that ended it
        // makes 9, and 40 - 9 * 4 = 4.
        QCOMPARE(kroki + 1, 9);  // 40 down to 4
        QVERIFY(!z.odliczanie);
        QVERIFY(z.zamkniecie());
    }
};

VORNIK_TEST_MAIN(TestVersionReply)
#include "tst_version_reply.moc"
