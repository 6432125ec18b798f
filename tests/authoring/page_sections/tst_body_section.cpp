// The body start tag: read back from a page, built, and put in place.
#include "authoring/page_sections/body_section.h"
#include "support/test_environment.h"

#include <QTest>

using namespace authoring;

namespace {

// Latin-1 turns every byte into exactly one character, so no test page can fail to decode.
QString latin(const QByteArray &b) { return QString::fromLatin1(b); }

OdczytBODY odczyt(const QByteArray &tekst) { return odczytajBODY(tekst, latin); }

}  // namespace

// Both tests are tables of pages. One reads the attributes and builds the tag again from them, the
// other applies the returned replacement to the page and compares the whole result.
class TestBodySection : public QObject {
    Q_OBJECT
private slots:
    void readBack_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("tag");
        // With no tag found the fields stay empty, and building from them still gives a bare tag.
        QTest::newRow("none") << QByteArray("<html><head></head></html>") << false << "<body>";
        // Tag and attribute names match in any case and unquoted values are accepted. Values pass
        // through untouched: 00ff00 gains quotes but no "#".
        QTest::newRow("colours") << QByteArray("<html><BODY BGCOLOR=\"#FF0000\" text=00ff00 link=\"red\">") << true
                                 << "<body bgcolor=\"#FF0000\" text=\"00ff00\" link=\"red\">";
        // Attributes of several body tags are gathered into one tag.
        QTest::newRow("two body tags") << QByteArray("<html><body text=\"a\"><body alink=\"b\">") << true
                                       << "<body text=\"a\" alink=\"b\">";
        // The ">" inside the quoted handler must not end the tag. The rebuilt tag has its own
        // attribute order, with the event last, and the value "Fixed" comes out in lower case.
        QTest::newRow("events and margins")
            << QByteArray("<html><body onload=\"if(a>b) x()\" LeftMargin=\"3\" topmargin=\"4\" bgproperties=\"Fixed\">")
            << true << "<body bgproperties=\"fixed\" leftmargin=\"3\" topmargin=\"4\" OnLoad=\"if(a>b) x()\">";
        // Attributes without a field of their own follow the known ones, so text moves ahead of
        // class and id.
        QTest::newRow("other attributes kept") << QByteArray("<html><body class=\"a\" id=\"b\" text=\"c\">") << true
                                               << "<body text=\"c\" class=\"a\" id=\"b\">";
        QTest::newRow("fragment") << QByteArray("<body vlink=\"#123456\">") << true << "<body vlink=\"#123456\">";
    }
    void readBack()
    {
        QFETCH(QByteArray, page);
        QFETCH(bool, found);
        QFETCH(QString, tag);
        const OdczytBODY o = odczyt(page);
        QCOMPARE(o.znaleziono, found);
        QCOMPARE(znacznikBODY(o.pola), tag);
    }

    void placement_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("result");
        // Only the first tag gives way to the new text; the second stays in the page.
        QTest::newRow("first body replaced")
            << QByteArray("<html><body a=\"1\">x<body>") << QByteArray("<html>B x<body>");
        // Without a body tag the text goes below the line of the head's end tag, whatever its
        // case, followed by two line breaks.
        QTest::newRow("after HEAD end") << QByteArray("<html><head></HEAD>\r\n<p>")
                                        << QByteArray("<html><head></HEAD>\r\nB \r\n\r\n<p>");
        QTest::newRow("handler with >") << QByteArray("<html><body OnLoad=\"if(a>b) f()\">t")
                                        << QByteArray("<html>B t");
        // The commented tag is passed over, so the replacement falls on the real one after it.
        QTest::newRow("body in a comment")
            << QByteArray("<html><!-- <body> --><body text=\"a\">t") << QByteArray("<html><!-- <body> -->B t");
        QTest::newRow("at the caret") << QByteArray("<p>text</p>") << QByteArray();
    }
    void placement()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, result);
        const ZamianaTekstu z = wstawienieBODY(page, odczyt(page), "B ");
        // An empty expected result stands for "no place found in the page", which the code reports
        // as -1. The return keeps that -1 out of the slicing below.
        if (result.isEmpty()) {
            QCOMPARE(z.od, qsizetype(-1));
            return;
        }
        QCOMPARE(page.left(z.od) + z.tekst + page.mid(z.doo), result);
    }
};

VORNIK_TEST_MAIN(TestBodySection)
#include "tst_body_section.moc"
