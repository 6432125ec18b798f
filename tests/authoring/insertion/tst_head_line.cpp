// The head line: right after the page's "<head>" tag wherever it stands, the caret keeping its
// place in the text; at the caret in a page without one.
#include "authoring/insertion/head_line.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "support/document_editor.h"
#include "support/test_environment.h"

#include <optional>

// QTest stores each column through its meta type, so BufferCoord is declared one here, at global
// scope, before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(BufferCoord)

namespace {

const QByteArray kLink = "<link rel=\"Stylesheet\" href=\"a.css\" type=\"text/css\">";

}  // namespace

// QTest calls init and cleanup around each data row as well as each plain test, so text, caret,
// undo steps and the read-only flag never pass from one to the next.
class TestHeadLine : public QObject {
    Q_OBJECT

    std::optional<vtest::DocumentEditor> m_fixture;

private slots:
    void init() { m_fixture.emplace(); }
    void cleanup() { m_fixture.reset(); }

    // A caret is {line, column}, both counted from 1, and "L" stands for the inserted line.
    void placesTheLine_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<BufferCoord>("caret");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<BufferCoord>("caretAfter");
        QTest::newRow("head on line 2, caret below")
            << QByteArray("<html>\r\n<head>\r\n<title>T</title>\r\n</head>") << BufferCoord{3, 4}
            << QByteArray("<html>\r\n<head>\r\nL\r\n<title>T</title>\r\n</head>") << BufferCoord{4, 4};
        QTest::newRow("head further down, caret above")
            << QByteArray("<!-- a -->\r\n<!-- b -->\r\n<!-- c -->\r\n<HTML>\r\n<HEAD>\r\n</HEAD>") << BufferCoord{2, 3}
            << QByteArray("<!-- a -->\r\n<!-- b -->\r\n<!-- c -->\r\n<HTML>\r\n<HEAD>\r\nL\r\n</HEAD>")
            << BufferCoord{2, 3};
        // The new break is a bare LF, as in the page around it, and the tag's two-space indent is
        // not copied.
        QTest::newRow("head with parameters, LF lines")
            << QByteArray("<html>\n  <Head profile=\"x\">\n</head>\n") << BufferCoord{3, 1}
            << QByteArray("<html>\n  <Head profile=\"x\">\nL\n</head>\n") << BufferCoord{4, 1};
        // "<header>" merely starts like the tag, so the line goes in at the caret, after the six
        // characters of "<body>", with no breaks and the caret left in front of it.
        QTest::newRow("header is no head") << QByteArray("<body><header>x</header>") << BufferCoord{1, 7}
                                           << QByteArray("<body>L<header>x</header>") << BufferCoord{1, 7};
        QTest::newRow("one-line page") << QByteArray("<html><head><title>T</title></head></html>") << BufferCoord{1, 20}
                                       << QByteArray("<html><head>\r\nL\r\n<title>T</title></head></html>")
                                       << BufferCoord{3, 8};
        QTest::newRow("caret before the head tag on its line")
            << QByteArray("<html><head><title>T</title>") << BufferCoord{1, 2}
            << QByteArray("<html><head>\r\nL\r\n<title>T</title>") << BufferCoord{1, 2};
        QTest::newRow("no head") << QByteArray("<p>x</p>") << BufferCoord{1, 4} << QByteArray("<p>Lx</p>")
                                 << BufferCoord{1, 4};
    }
    void placesTheLine()
    {
        QFETCH(QByteArray, text);
        QFETCH(BufferCoord, caret);
        QFETCH(QByteArray, expected);
        QFETCH(BufferCoord, caretAfter);
        m_fixture->editor().loadText(text);
        m_fixture->editor().setCaretXY(caret);
        QVERIFY(authoring::wstawHead(&m_fixture->document(), "L"));
        QCOMPARE(m_fixture->editor().text(), expected);
        QCOMPARE(m_fixture->editor().caretXY(), caretAfter);
        // One undo has to take back the line and its added breaks together.
        m_fixture->editor().undo();
        QCOMPARE(m_fixture->editor().text(), text);
    }

    void aRealLinkAfterTheHead()
    {
        m_fixture->editor().loadText("<html>\r\n<head>\r\n</head>\r\n<body></body>\r\n</html>\r\n");
        QVERIFY(authoring::wstawHead(&m_fixture->document(), kLink));
        QCOMPARE(m_fixture->editor().lines().line(3), kLink);
        // Five lines and the new one make six; the break at the end of the page opens no further
        // line.
        QCOMPARE(m_fixture->editor().lines().count(), 6);
    }

    void readOnlyTakesNothing()
    {
        m_fixture->editor().loadText("<head>\r\n");
        // The flag sits on the document, and the refusal shows as a false result with the text
        // unchanged.
        m_fixture->document().TylkoDoOdczytu = true;
        QVERIFY(!authoring::wstawHead(&m_fixture->document(), kLink));
        QCOMPARE(m_fixture->editor().text(), QByteArray("<head>\r\n"));
    }
};

VORNIK_TEST_MAIN(TestHeadLine)
#include "tst_head_line.moc"
