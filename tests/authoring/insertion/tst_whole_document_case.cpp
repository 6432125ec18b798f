// The whole-page tag case through the tokenizer: tags rewritten in place, everything else kept
// byte for byte (Polish letters of any code page included), one undo step, refused when the
// parse stops early, and the form loading applies without marking the document changed.
#include "authoring/insertion/whole_document_case.h"
#include "authoring/tokenizer/html_parser.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "support/document_editor.h"
#include "support/test_environment.h"

#include <optional>

// Exercises the rewriting of tag and attribute case and of value quotes at three levels. Table
// rows first run raw bytes through przepiszZnaczniki. The same pages are then cut into pieces of
// several sizes and must agree with the whole-page result, a refusal included. Finally the text
// goes through a document's editor, where the returned status, caret, bookmark, undo and modified
// flags count as much as the bytes. The parser lives as long as the test object, while the
// document is rebuilt around each test function and data row.
Q_DECLARE_METATYPE(authoring::OpcjeWielkosci)

using authoring::OpcjeWielkosci;
using authoring::WynikWielkosci;

namespace {

// The middle flag is the one for quotes, since nothing else differs between upperQuoted and
// upperBare. The first and third change together in these four sets, so no row here tells apart
// what each of them does.
const OpcjeWielkosci upperQuoted{true, true, true};
const OpcjeWielkosci upperBare{true, false, true};
const OpcjeWielkosci lowerQuoted{false, true, false};
const OpcjeWielkosci lowerBare{false, false, false};

}  // namespace

class TestWholeDocumentCase : public QObject {
    Q_OBJECT

    std::optional<vtest::DocumentEditor> m_fixture;
    // Shared by all tests and not reset between them, so a call also has to cope with a parser
    // that the previous text left in the middle of a comment or script.
    authoring::THTMLParser m_parser;

    // Valid only between init() and cleanup(); outside them the optional is empty and must not be
    // dereferenced.
    TSynEdit &editor() { return m_fixture->editor(); }

private slots:
    // Qt Test calls this before each data row too, so a file type, read-only flag or bookmark set
    // by one row cannot reach the next.
    void init() { m_fixture.emplace(); }
    void cleanup() { m_fixture.reset(); }

    void rewrite_data()
    {
        QTest::addColumn<OpcjeWielkosci>("options");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        // The apostrophes go because "center" can stand bare; "Ab" lies between tags and keeps its
        // capital.
        QTest::newRow("lower, bare") << lowerBare << QByteArray("<HTML><P ALIGN='center'>Ab</P>")
                                     << QByteArray("<html><p align=center>Ab</p>");
        QTest::newRow("upper, quoted, empty alt") << upperQuoted << QByteArray("<html><img src=a.gif alt=\"\">")
                                                  << QByteArray("<HTML><IMG SRC=\"a.gif\" ALT=\"\">");
        // The option asks for no quotes, yet an empty value keeps them, as nothing would be left
        // to write after the equals sign. The src value in the same tag does lose its quotes.
        QTest::newRow("empty alt without quotes") << lowerBare << QByteArray("<html><img src=\"a.gif\" alt=\"\">")
                                                  << QByteArray("<html><img src=a.gif alt=\"\">");
        // A parameter without an equals sign has no value to quote, so just its name changes case.
        QTest::newRow("bare parameter") << upperQuoted << QByteArray("<html><option selected value=1>")
                                        << QByteArray("<HTML><OPTION SELECTED VALUE=\"1\">");
        QTest::newRow("quoted value then slash")
            << upperQuoted << QByteArray("<html><img src=\"a.gif\"/>") << QByteArray("<HTML><IMG SRC=\"a.gif\"/>");
        QTest::newRow("apostrophes then slash")
            << upperQuoted << QByteArray("<html><img src='a.gif'/>") << QByteArray("<HTML><IMG SRC=\"a.gif\"/>");
        // Dropping the quotes would give src=a.gif/ and the slash would be read as part of the
        // value, so this value stays quoted under lowerBare.
        QTest::newRow("slash kept without quotes")
            << lowerBare << QByteArray("<html><img src=\"a.gif\"/>") << QByteArray("<html><img src=\"a.gif\"/>");
        // Lower case applies to names: the value ALL gains quotes but keeps its capitals, and the
        // blank before the slash stays.
        QTest::newRow("xhtml empty element")
            << lowerQuoted << QByteArray("<HTML><BR CLEAR=ALL />") << QByteArray("<html><br clear=\"ALL\" />");
        // The declaration passes through whole, its lower-case words and the apostrophes around x
        // included, although the same options change the tag on the next line.
        QTest::newRow("doctype") << upperQuoted
                                 << QByteArray("<!doctype html public \"-//W3C//DTD HTML 4.01//EN\" 'x'>\r\n<html>")
                                 << QByteArray("<!doctype html public \"-//W3C//DTD HTML 4.01//EN\" 'x'>\r\n<HTML>");
        // Neither the > in a comparison nor the ? inside a string may end the block; ending it
        // there would expose script text to the rewrite.
        QTest::newRow("server script") << upperQuoted
                                       << QByteArray("<html><?php if ($a > 1) { echo \"?\"; } ?><% If b > 2 Then %>")
                                       << QByteArray("<HTML><?php if ($a > 1) { echo \"?\"; } ?><% If b > 2 Then %>");
        // The apostrophe in Don't must not open a quoted value, which would swallow the end of the
        // comment and the real tag behind it.
        QTest::newRow("comment") << upperBare << QByteArray("<html><!-- <b class='x'>Don't</b> --><b>")
                                 << QByteArray("<HTML><!-- <b class='x'>Don't</b> --><B>");
        // The a<b in the contents looks like the start of a tag. Only the opening and closing
        // script tags may change, and the quotes around y stay as typed.
        QTest::newRow("script contents")
            << upperQuoted << QByteArray("<html><script type=text/javascript>if (a<b) {x=\"y\";}</script>")
            << QByteArray("<HTML><SCRIPT TYPE=\"text/javascript\">if (a<b) {x=\"y\";}</SCRIPT>");
        QTest::newRow("style contents") << upperQuoted << QByteArray("<html><style>p>a { color: red }</style>")
                                        << QByteArray("<HTML><STYLE>p>a { color: red }</STYLE>");
        // Names and quotes change inside the tag while the line breaks, the tab and the two blanks
        // before the > stay where they were.
        QTest::newRow("line breaks inside a tag")
            << upperQuoted << QByteArray("<html><a\r\n   href=x\r\n\ttitle='y'  >t</a>")
            << QByteArray("<HTML><A\r\n   HREF=\"x\"\r\n\tTITLE=\"y\"  >t</A>");
        // Double quotes around this value would end it right after "say ", so the apostrophes
        // remain even though quoting is on.
        QTest::newRow("value holding a double quote")
            << upperQuoted << QByteArray("<html><a title='say \"hi\"'>") << QByteArray("<HTML><A TITLE='say \"hi\"'>");
        // Written bare, the value would end at "two" and "words" would become a parameter of its
        // own.
        QTest::newRow("value holding a blank")
            << lowerBare << QByteArray("<HTML><A TITLE=\"two words\">") << QByteArray("<html><a title=\"two words\">");
        QTest::newRow("value holding an apostrophe")
            << lowerBare << QByteArray("<HTML><A TITLE=\"Don't\">") << QByteArray("<html><a title=\"Don't\">");
        // The apostrophe in a bare value stops the rewriting: A and TITLE are already in upper
        // case, while the value and all the tags after it stay as they were. A result still comes
        // back, unlike for an unclosed comment.
        QTest::newRow("broken bare value") << upperQuoted << QByteArray("<html><a title=Don't>x</a><p>Rock'n</p>")
                                           << QByteArray("<HTML><A TITLE=Don't>x</a><p>Rock'n</p>");
        // Once the loose < is met the rest is kept as it stands, so the final p tag stays in lower
        // case.
        QTest::newRow("stray less-than") << upperQuoted << QByteArray("<html><body>a < b, if (a<b) {x=\"y\";} <p>")
                                         << QByteArray("<HTML><BODY>a < b, if (a<b) {x=\"y\";} <p>");
        // A tag with server code among its parameters is left whole, its name included, while the
        // html tag before it is still changed.
        QTest::newRow("php inside a tag") << upperQuoted << QByteArray("<html><input <?php echo $Checked ?>>")
                                          << QByteArray("<HTML><input <?php echo $Checked ?>>");
        // The > that closes the server code must not be taken for the end of the a tag; here the
        // code sits in a quoted value, so the tag can be rewritten around it.
        QTest::newRow("php inside a value") << upperQuoted << QByteArray("<html><a href='<?= $Url ?>'>")
                                            << QByteArray("<HTML><A HREF=\"<?= $Url ?>\">");
        // Byte A5 is a capital letter in cp1250 and a small one in cp852, so any case mapping
        // beyond ASCII would damage one of these two rows.
        QTest::newRow("cp1250 letters") << upperQuoted
                                        << QByteArray("<html><p class=\xA5\x8F\x8C\xB9>\xA5\x8F\x8C\xB9</p>")
                                        << QByteArray("<HTML><P CLASS=\"\xA5\x8F\x8C\xB9\">\xA5\x8F\x8C\xB9</P>");
        QTest::newRow("cp852 letters") << lowerBare
                                       << QByteArray("<HTML><P TITLE='\xA4\x8D\x97\xA5'>\xA4\x8D\x97\xA5 \xBD\xBE</P>")
                                       << QByteArray("<html><p title=\xA4\x8D\x97\xA5>\xA4\x8D\x97\xA5 \xBD\xBE</p>");
    }
    void rewrite()
    {
        QFETCH(OpcjeWielkosci, options);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        const std::optional<QByteArray> result = authoring::przepiszZnaczniki(m_parser, text, options);
        // Returns from the test when there is no result, which keeps the dereference on the next
        // line valid.
        QVERIFY(result.has_value());
        QCOMPARE(*result, expected);
    }

    // An unclosed comment and an unclosed script both give an empty optional rather than a page
    // rewritten halfway, so a caller has no partial text to put in the editor by mistake.
    void incompleteParseGivesNothing()
    {
        QVERIFY(!authoring::przepiszZnaczniki(m_parser, "<html><p>x</p><!-- open\r\n<b>y</b>", upperQuoted));
        QVERIFY(!authoring::przepiszZnaczniki(m_parser, "<html><script>if(a) {", upperQuoted));
    }

    // Pieces of any size give what the whole page gives, failures included.
    void piecesGiveTheWholePagesRewrite_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("page") << QByteArray(
            "<html>\r\n<Body Class=x>\r\n<p Align=left>a\r\nb</p>\r\n</Body>\r\n</html>\r\n");
        // The tag runs over three lines and one value holds a >, so a cut at a line end or at the
        // first > would split it.
        QTest::newRow("tag over lines") << QByteArray("<html>\n<td\n  class=c\n  title='a > b'>x</td>\n<br>\n");
        QTest::newRow("comment over lines") << QByteArray("<html>\n<!-- <p class=x>\n<b> -->\n<i class=y>z</i>\n");
        QTest::newRow("script and style")
            << QByteArray("<html>\n<script>\nif (a <b) {\n}\n</script>\n<style>\np { }\n</style>\n<hr size=1>\n");
        QTest::newRow("server code") << QByteArray("<html>\n<?php\nif ($a < $b)\n  echo '<P>';\n?>\n<Em>x</Em>\n");
        // The body tag fills the first 7 of 687 bytes. Whatever the page's start decides about
        // rewriting has to carry over to later pieces, which hold nothing but paragraphs.
        QTest::newRow("no marks after the first piece")
            << QByteArray("<body>\n" + QByteArray("<p class=a>x</p>\n").repeated(40));
        // The earlier lines are complete, yet the open comment at the end must make the run in
        // pieces fail as a whole, just as the single run does.
        QTest::newRow("broken at the end") << QByteArray("<html>\n<p>x</p>\n<!-- open\n<b>y</b>\n");
        QTest::newRow("no markup") << QByteArray("plain <p>text\nwithout marks\n");
    }
    void piecesGiveTheWholePagesRewrite()
    {
        QFETCH(QByteArray, text);
        const std::optional<QByteArray> whole = authoring::przepiszZnaczniki(m_parser, text, upperQuoted);
        // The small sizes force cuts inside tags, comments and scripts; 1 << 20 is 1048576, far
        // above the longest text here, and covers the case of a single piece.
        for (qsizetype piece : {1, 5, 16, 1 << 20}) {
            const std::optional<QByteArray> pieces = authoring::przepiszZnacznikiWKawalkach(text, upperQuoted, piece);
            // Comparing presence first covers refusals and also makes it valid to dereference
            // pieces below whenever whole holds a value.
            QCOMPARE(pieces.has_value(), whole.has_value());
            if (whole)
                QCOMPARE(*pieces, *whole);
        }
    }

    // Each of the 500 cells loses four quote characters, 2000 bytes in all, which the size check
    // tests loosely with 1000.
    void manyQuotedValuesDropTheirQuotesInOneStep()
    {
        QByteArray page = "<html>\r\n<body>\r\n";
        for (int i = 0; i < 500; ++i)
            page += "<td class=\"c\" align=\"left\">" + QByteArray::number(i) + "</td>\r\n";
        page += "</body>\r\n</html>\r\n";
        editor().loadText(page);
        // Columns 2 and 5 lie before the first quote that is removed, at column 11, so both the
        // bookmark and the caret must come back exactly as set.
        editor().setBookmark(3, {100, 2});
        editor().setCaretXY({200, 5});
        QCOMPARE(authoring::wielkoscTagow(m_fixture->document(), m_parser, lowerBare), WynikWielkosci::Zmieniony);
        BufferCoord bookmark;
        QVERIFY(editor().getBookmark(3, bookmark));
        QCOMPARE(bookmark, (BufferCoord{100, 2}));
        const QByteArray text = editor().text();
        QVERIFY(text.size() < page.size() - 1000);
        // Cell 499 is the last one, so finding it rewritten and followed by the closing body tag
        // shows that the change reached the end of the page.
        QVERIFY(text.contains("<td class=c align=left>499</td>\r\n</body>"));
        QCOMPARE(editor().caretXY(), (BufferCoord{200, 5}));
        QVERIFY(editor().modified());
        editor().undo();
        QCOMPARE(editor().text(), page);
        // With nothing more to undo, the whole rewrite was one step and loading the text had left
        // none of its own.
        QVERIFY(!editor().canUndo());
    }

    void polishLettersKeepTheirBytesInTheEditor_data()
    {
        QTest::addColumn<QByteArray>("letters");
        QTest::newRow("cp1250") << QByteArray("\xA5\x8F\x8C\xB9");  // ĄŹŚą
        QTest::newRow("cp852") << QByteArray("\xA4\x8D\x97\xA5");  // ĄŹŚą
    }
    void polishLettersKeepTheirBytesInTheEditor()
    {
        QFETCH(QByteArray, letters);
        // The letters stand in a quoted value, a bare value, plain text and a comment, so the
        // bytes are checked in places that are rewritten and in places that are copied.
        const QByteArray page = "<html>\r\n<p title='" + letters + "' class=" + letters + ">" + letters
                                + "</p>\r\n<!-- " + letters + " -->\r\n</html>\r\n";
        editor().loadText(page);
        QCOMPARE(authoring::wielkoscTagow(m_fixture->document(), m_parser, upperQuoted), WynikWielkosci::Zmieniony);
        QCOMPARE(editor().text(), "<HTML>\r\n<P TITLE=\"" + letters + "\" CLASS=\"" + letters + "\">" + letters
                                      + "</P>\r\n<!-- " + letters + " -->\r\n</HTML>\r\n");
    }

    void refusedAfterAnIncompleteParse()
    {
        const QByteArray page = "<html><p>x</p>\r\n<!-- never closed\r\n<b>y</b>\r\n";
        editor().loadText(page);
        QCOMPARE(authoring::wielkoscTagow(m_fixture->document(), m_parser, upperQuoted), WynikWielkosci::BladAnalizy);
        QCOMPARE(editor().text(), page);
        // A refusal must leave the modified flag alone as well as the text.
        QVERIFY(!editor().modified());
    }

    void onlyTypesOneToFour_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("rewritten");
        // Rows 0 and 5 are the edges of the accepted range 1 to 4.
        for (int type = 0; type <= 16; ++type)
            QTest::addRow("type %d", type) << type << (type >= 1 && type <= 4);
    }
    void onlyTypesOneToFour()
    {
        QFETCH(int, type);
        QFETCH(bool, rewritten);
        m_fixture->document().TypPliku = type;
        editor().loadText("<html><b>x</b></html>");
        const WynikWielkosci result = authoring::wielkoscTagow(m_fixture->document(), m_parser, upperQuoted);
        // Checks just whether the text was changed; which status a refused type gets is left open.
        QCOMPARE(result == WynikWielkosci::Zmieniony, rewritten);
        QCOMPARE(editor().text(),
                 rewritten ? QByteArray("<HTML><B>x</B></HTML>") : QByteArray("<html><b>x</b></html>"));
    }

    // Types 3 and 4 are among those accepted by type, so here the contents themselves have to
    // prevent the rewrite. The last row puts the start of a body tag inside a script string, which
    // must not make the text count as a page.
    void scriptAndStyleSheetsSurvive_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("wmlscript") << 3 << QByteArray("extern function f(a, b) {\r\n  if (a<b) {x=\"y\";}\r\n}\r\n");
        QTest::newRow("css") << 4 << QByteArray("ul>li { color: red }\r\na[href=\"x\"] { }\r\n");
        QTest::newRow("script naming a body") << 3 << QByteArray("var s = \"<body\";\r\nif (a<b) {x=\"y\";}\r\n");
    }
    void scriptAndStyleSheetsSurvive()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, text);
        m_fixture->document().TypPliku = type;
        editor().loadText(text);
        QVERIFY(authoring::wielkoscTagow(m_fixture->document(), m_parser, upperQuoted) != WynikWielkosci::Zmieniony);
        QCOMPARE(editor().text(), text);
    }

    void emptyAndReadOnlyDocumentsAreLeftAlone()
    {
        editor().loadText({});
        QCOMPARE(authoring::wielkoscTagow(m_fixture->document(), m_parser, upperQuoted), WynikWielkosci::Pominiety);
        editor().loadText("<html><b>x</b>");
        // Set after loading, so the text is in place and the flag alone accounts for the skipped
        // call.
        m_fixture->document().TylkoDoOdczytu = true;
        QCOMPARE(authoring::wielkoscTagow(m_fixture->document(), m_parser, upperQuoted), WynikWielkosci::Pominiety);
        QCOMPARE(editor().text(), QByteArray("<html><b>x</b>"));
    }

    void onLoadTheDocumentStaysUnmodified_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<bool>("xhtml");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray page = "<Html>\r\n<Body Class=x>\xA5</Body>\r\n</Html>\r\n";
        QTest::newRow("0 keeps") << 0 << false << page;
        QTest::newRow("1 upper") << 1 << false << QByteArray("<HTML>\r\n<BODY CLASS=\"x\">\xA5</BODY>\r\n</HTML>\r\n");
        QTest::newRow("2 lower") << 2 << false << QByteArray("<html>\r\n<body class=\"x\">\xA5</body>\r\n</html>\r\n");
        // Setting 1 asks for upper case, but the xhtml flag wins and gives lower case.
        QTest::newRow("xhtml lower") << 1 << true
                                     << QByteArray("<html>\r\n<body class=\"x\">\xA5</body>\r\n</html>\r\n");
    }
    void onLoadTheDocumentStaysUnmodified()
    {
        QFETCH(int, setting);
        QFETCH(bool, xhtml);
        QFETCH(QByteArray, expected);
        const QByteArray page = "<Html>\r\n<Body Class=x>\xA5</Body>\r\n</Html>\r\n";
        editor().loadText(page);
        authoring::wielkoscTagowPoWczytaniu(m_fixture->document(), m_parser, setting, xhtml);
        QCOMPARE(editor().text(), expected);
        QVERIFY(!editor().modified());
        // The editor and the document each hold a flag of their own, and both must stay clear
        // after the rewrite on loading.
        QVERIFY(!m_fixture->document().Modyfikowany);
        // The rewrite can still be undone even though the document counts as unmodified. With
        // setting 0 the text did not change, so there is no step of this call to take back.
        if (expected != page) {
            editor().undo();
            QCOMPARE(editor().text(), page);
        }
    }
};

VORNIK_TEST_MAIN(TestWholeDocumentCase)
#include "tst_whole_document_case.moc"
