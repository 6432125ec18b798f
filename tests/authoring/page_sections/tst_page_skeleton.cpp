// The skeleton of a new page.
#include "authoring/page_sections/page_skeleton.h"
#include "support/test_environment.h"

#include <QTest>

using namespace authoring;

// Checks the document type table by position and the whole text of a new page built from one of
// its entries.
class TestPageSkeleton : public QObject {
    Q_OBJECT
private slots:
    void elevenDoctypes()
    {
        QCOMPARE(definicjeTypuDokumentu().size(), 11);
        // Entries are picked by index, so these checks also guard the order: 7 is HTML 2.0 and the
        // last, 10, is WML 1.1.
        QVERIFY(definicjeTypuDokumentu()[7].contains("PUBLIC  \"-//IETF//DTD HTML 2.0//EN\""));
        QVERIFY(definicjeTypuDokumentu()[10].endsWith("\"http://www.wapforum.org/DTD/wml_1.1.xml\">"));
    }

    void doctypeKeepsItsCase()
    {
        const QByteArray doctype = definicjeTypuDokumentu()[0].toLatin1();
        // Capitals apply to tags and attribute names only; the doctype, title and address stay as
        // given. The " /" goes on BASE alone, which has no end tag.
        QCOMPARE(szkieletStrony(doctype, "Tytuł", "http://a/", {WielkoscLiter::Wielkie, "  ", " /"}),
                 doctype
                     + "\r\n<HTML>\r\n<HEAD>\r\n  <TITLE>Tytuł</TITLE>\r\n  <BASE HREF=\"http://a/\" />\r\n"
                       "</HEAD>\r\n<BODY>\r\n\r\n</BODY>\r\n</HTML>\r\n");
        // An empty title or address drops its whole line.
        QCOMPARE(szkieletStrony(doctype, {}, {}, {}),
                 doctype + "\r\n<html>\r\n<head>\r\n</head>\r\n<body>\r\n\r\n</body>\r\n</html>\r\n");
    }
};

VORNIK_TEST_MAIN(TestPageSkeleton)
#include "tst_page_skeleton.moc"
