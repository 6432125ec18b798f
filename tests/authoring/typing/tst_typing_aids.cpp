// The typing aids on a real editor and as rules: the "</" completion's search and insertion,
// typed Polish letters in each code page, brackets and quotes in pairs, the hard wrap.
#include "authoring/typing/closing_tag.h"
#include "authoring/typing/hard_wrap.h"
#include "authoring/typing/line_wrap.h"
#include "authoring/typing/pairs.h"
#include "authoring/typing/typed_letters.h"
#include "authoring/typing/typing_aids.h"
#include "authoring/typing/typing_settings.h"
#include "platform/editor/synedit.h"
#include "shell/code_pages/code_pages.h"
#include "shell/documents/tedytor.h"
#include "support/document_editor.h"
#include "support/test_environment.h"

#include <QProcess>
#include <QtTest>

namespace {

// "|" marks the caret; lines end with "\n".
void place(TSynEdit &editor, const QByteArray &marked)
{
    // The text must contain the marker, as both line and column are worked out from its offset.
    // The first "|" counts; a second would stay in the text.
    const qsizetype at = marked.indexOf('|');
    QByteArray text = marked;
    text.remove(at, 1);
    editor.setText(text);
    const QByteArray before = text.left(at);
    const int line = int(before.count('\n')) + 1;
    // Columns count from 1. For "<ul>\n<li>word\n<|" the marker is at offset 15 and the last break
    // before it at 13, so the column is 15 - 14 + 1 = 2. On the first line lastIndexOf() gives -1,
    // which makes the line start 0.
    const int column = int(at - (before.lastIndexOf('\n') + 1)) + 1;
    editor.setCaretXY({line, column});
}

// The reverse of place(): puts "|" back where the caret stands, so one string comparison checks
// both text and caret.
QByteArray marked(const TSynEdit &editor)
{
    QByteArray text = editor.text();
    int line = 1;
    qsizetype at = 0;
    // Steps over one break for each line above the caret, leaving `at` on the first character of
    // the caret's line.
    while (line < editor.caretY()) {
        at = text.indexOf('\n', at) + 1;
        ++line;
    }
    text.insert(at + editor.caretX() - 1, '|');
    return text;
}

// The text in a code page, as the system's iconv writes it.
QByteArray iconv(const QString &text, const QString &charset)
{
    QProcess process;
    process.start(QStringLiteral("iconv"),
                  {QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"), charset});
    // Without the program the result is empty. The caller's size check then fails the test, so a
    // missing iconv doesn't pass unnoticed.
    if (!process.waitForStarted())
        return {};
    process.write(text.toUtf8());
    // iconv reads until its input ends, so the channel has to be closed before waiting; otherwise
    // both sides would wait for each other until the timeout.
    process.closeWriteChannel();
    process.waitForFinished();
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}

}  // namespace

class TestTypingAids : public QObject {
    Q_OBJECT

    std::unique_ptr<vtest::DocumentEditor> m_doc;

private slots:
    // QtTest calls this before each data row as well, so a document type or text set by one row is
    // gone in the next.
    void init() { m_doc = std::make_unique<vtest::DocumentEditor>(); }
    void cleanup() { m_doc.reset(); }

    // "/" typed where the caret stands; the settings' switches as given.
    void closingTagCompletion_data()
    {
        QTest::addColumn<int>("type");
        // Whether an open <li> is closed in its own right or passed over in favour of the element
        // around it.
        QTest::addColumn<bool>("li");  // Konf_POM_5
        QTest::addColumn<bool>("xhtml");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");  // empty: nothing happens, "/" is typed
        QTest::newRow("li passed over") << 0 << false << false << QByteArray("<ul>\n<li>word\n<|")
                                        << QByteArray("<ul>\n<li>word\n</ul>|");
        // The ">" after the caret belongs to the pair made when "<" was typed. It is used for the
        // closing tag and the caret ends up behind it.
        QTest::newRow("li passed over, <> pair")
            << 0 << false << false << QByteArray("<ul>\n<li>word\n<|>") << QByteArray("<ul>\n<li>word\n</ul>|");
        QTest::newRow("li closed with Konf_POM_5")
            << 0 << true << false << QByteArray("<ul>\n<li>word\n<|") << QByteArray("<ul>\n<li>word\n</li>|");
        QTest::newRow("HTML upper case") << 1 << false << false << QByteArray("<ul>\n<li>word\n<|")
                                         << QByteArray("<ul>\n<li>word\n</UL>|");
        // The xhtml switch wins twice: <li> is closed though its own switch is off, and the name
        // is lower case though the document type is HTML and the tags in the text are upper case.
        QTest::newRow("XHTML closes li, lower case")
            << 1 << false << true << QByteArray("<UL>\n<LI>word\n<|") << QByteArray("<UL>\n<LI>word\n</li>|");
        // Read backwards, "</div>" is matched by the inner "<div>", which leaves the outer one
        // open.
        QTest::newRow("nested equal elements") << 0 << false << false << QByteArray("<div>\n<div>a</div>\n<|")
                                               << QByteArray("<div>\n<div>a</div>\n</div>|");
        QTest::newRow("comment and br passed over") << 0 << false << false << QByteArray("<p>text<br><!-- note -->\n<|")
                                                    << QByteArray("<p>text<br><!-- note -->\n</p>|");
        // "<!" and "<?" open no element, whatever follows them.
        QTest::newRow("comment without a blank passed over")
            << 0 << false << false << QByteArray("<p>text<!--note-->\n<|") << QByteArray("<p>text<!--note-->\n</p>|");
        QTest::newRow("br/ is open") << 0 << false << false << QByteArray("<p><br/>\n<|")
                                     << QByteArray("<p><br/>\n</br/>|");
        // The blank after "<" leaves no name, so this is not taken for an element.
        QTest::newRow("empty name closes nothing") << 0 << false << false << QByteArray("a < b\n<|") << QByteArray();
        QTest::newRow("> next is not doubled")
            << 0 << false << false << QByteArray("<b>x<|>y") << QByteArray("<b>x</b>|y");
        QTest::newRow("before text") << 0 << false << false << QByteArray("<b>x<|y") << QByteArray("<b>x</b>|y");
        QTest::newRow("beyond the line's end")
            << 0 << false << false << QByteArray("<b>x<|") << QByteArray("<b>x</b>|");
        // <br> needs no closing tag and "</b>" has no opening one, so the search ends without a
        // result.
        QTest::newRow("nothing open") << 0 << false << false << QByteArray("<br>text</b>\n<|") << QByteArray();
        QTest::newRow("not after <") << 0 << false << false << QByteArray("<b>x|") << QByteArray();
        // There is no character before the caret on its line, so no "<" to complete.
        QTest::newRow("first column") << 0 << false << false << QByteArray("<b>\n|") << QByteArray();
    }
    void closingTagCompletion()
    {
        QFETCH(int, type);
        QFETCH(bool, li);
        QFETCH(bool, xhtml);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        authoring::UstawieniaPisania u;
        // The switches count from 0 here, so index 4 is the one called Konf_POM_5.
        u.zamykaneOpcjonalne[4] = li;
        u.xhtml = xhtml;
        m_doc->document().TypPliku = type;
        TSynEdit &e = m_doc->editor();
        place(e, before);
        // The rule is called directly and no key is sent. When it returns false the text must be
        // untouched, since "/" is then still to be typed by the caller.
        const bool done = authoring::zamknijElement(m_doc->document(), u);
        QCOMPARE(done, !after.isEmpty());
        QCOMPARE(marked(e), after.isEmpty() ? before : after);
    }

    // The search goes on through blocks of lines read back from the caret.
    void searchReadsBackAcrossManyLines()
    {
        // 3000 rows of 19 bytes put 57000 bytes of closed cells and <br> between the caret and
        // <table>, and the search still has to find it.
        QByteArray text = "<table>\n";
        for (int i = 0; i < 3000; ++i)
            text += "<td>cell</td> <br>\n";
        text += "<|";
        authoring::UstawieniaPisania u;
        place(m_doc->editor(), text);
        QCOMPARE(authoring::elementDoZamkniecia(m_doc->editor(), u), std::optional<QByteArray>("table"));
        // An element opened further back than the search goes is not looked for: "/" is typed.
        const QByteArray row = "<td>cell</td> <br>\n";
        // The division rounds down and the + 1 makes up for it, so the rows fill more than twice
        // kZasiegZamykania and <div> is certainly out of reach.
        place(m_doc->editor(), "<div>\n" + row.repeated(2 * authoring::kZasiegZamykania / row.size() + 1) + "<|");
        QCOMPARE(authoring::elementDoZamkniecia(m_doc->editor(), u), std::optional<QByteArray>());
        int depth = 0;
        QCOMPARE(authoring::otwartyElement("<a></b></a>", 100, depth, u), std::optional<QByteArray>());
        QCOMPARE(depth, 1);  // "<a>" used up one of the two closing tags; the other goes on
        // depth is still 1 from the call before: "<b>" uses it up and "<i>" is left open. The
        // count carried over in depth is what lets a search continue from one block of text into
        // the one before it.
        QCOMPARE(authoring::otwartyElement("<i><b>", 5, depth, u), std::optional<QByteArray>("i"));
    }

    // Each Polish letter typed (as its Windows-1250 byte) becomes the letter of the document's
    // code page: the bytes come from iconv where it knows the code page, else from the
    // published code charts.
    void polishLettersInEachCodePage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("charset");  // iconv's name, or empty
        QTest::addColumn<QByteArray>("bytes");  // without iconv: Ą Ć Ę Ł Ń Ó Ś Ź Ż ą ć ę ł ń ó ś ź ż
        // Without Polish letters each one falls back to its base letter, upper case first, and
        // both Ź and Ż become Z.
        QTest::newRow("Bez polskich") << 0 << QString() << QByteArray("ACELNOSZZacelnoszz");
        QTest::newRow("ISO 8859-2") << 1 << "ISO-8859-2" << QByteArray();
        QTest::newRow("Windows-1250") << 2 << "CP1250" << QByteArray();
        QTest::newRow("IBM (CP852)") << 3 << "CP852" << QByteArray();
        // Eighteen bytes in the order given above, the capitals on the first line and the small
        // letters on the second.
        QTest::newRow("Mazovia") << 4 << QString()
                                 << QByteArray("\x8F\x95\x90\x9C\xA5\xA3\x98\xA0\xA1"
                                               "\x86\x8D\x91\x92\xA4\xA2\x9E\xA6\xA7");
        QTest::newRow("AmigaPL") << 5 << QString()
                                 << QByteArray("\xC2\xCA\xCB\xCE\xCF\xD3\xD4\xDA\xDB"
                                               "\xE2\xEA\xEB\xEE\xEF\xF3\xF4\xFA\xFB");
        QTest::newRow("Mac") << 6 << "MAC-CENTRALEUROPE" << QByteArray();
    }
    void polishLettersInEachCodePage()
    {
        QFETCH(int, page);
        QFETCH(QString, charset);
        QFETCH(QByteArray, bytes);
        const QString letters = QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
        // The input is always Windows-1250, whatever the target page, because that is the form in
        // which the function takes a typed letter.
        const QByteArray typed = iconv(letters, QStringLiteral("CP1250"));
        // Where iconv knows the page its output replaces the row's empty bytes; the other rows
        // keep their own list.
        if (!charset.isEmpty())
            bytes = iconv(letters, charset);
        // One byte per letter on both sides. This guards the indexing below and also catches an
        // iconv call that failed and gave nothing.
        QCOMPARE(typed.size(), 18);
        QCOMPARE(bytes.size(), 18);
        for (int i = 0; i < 18; ++i)
            QCOMPARE(int(uchar(authoring::literaWKodowaniu(typed[i], page))), int(uchar(bytes[i])));
    }

    void lettersOutsideTheTable()
    {
        namespace cp = shell::codepages;
        // Plain ASCII is the same in each of these pages and must come back unchanged.
        QCOMPARE(authoring::literaWKodowaniu('a', cp::Ibm852), 'a');
        QCOMPARE(authoring::literaWKodowaniu(char(0xA4), cp::Ibm852), char(0xA4));  // not a letter
        QCOMPARE(authoring::literaWKodowaniu(char(0xB9), 12), char(0xB9));  // no such code page
    }

    // Each row gives a document type, the line above, the caret's line and the key. An empty
    // result means that the key is left for the caller to type.
    void pairs_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("above");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<char>("typed");
        QTest::addColumn<QByteArray>("after");  // the line with "|" for the caret; empty: typed as it is
        QTest::newRow("<") << 1 << QByteArray() << QByteArray("text |") << '<' << QByteArray("text <|>");
        QTest::newRow("< before >") << 1 << QByteArray() << QByteArray("|>") << '<' << QByteArray();
        // In a PHP document "<" after a variable is taken as a comparison, so it gets no partner.
        QTest::newRow("< after a variable") << 6 << QByteArray() << QByteArray("if ($a |") << '<' << QByteArray();
        // Same document type, but the text follows a tag that is already closed, so "<" starts
        // markup and is paired.
        QTest::newRow("< after a closed tag")
            << 6 << QByteArray() << QByteArray("<b>a word |") << '<' << QByteArray("<b>a word <|>");
        // A call at the end of the line also gets its ";", and the caret stays between the
        // brackets.
        QTest::newRow("( PHP call") << 6 << QByteArray() << QByteArray("echo time|") << '('
                                    << QByteArray("echo time(|);");
        // A declaration takes no ";". The capital F shows that the keyword is found in either
        // case.
        QTest::newRow("( PHP function") << 6 << QByteArray() << QByteArray("Function f|") << '('
                                        << QByteArray("Function f(|)");
        // Text after the caret means that the statement goes on, so no ";" is added.
        QTest::newRow("( mid-line") << 6 << QByteArray() << QByteArray("a|b") << '(' << QByteArray("a(|)b");
        QTest::newRow("( before )") << 6 << QByteArray() << QByteArray("f|)") << '(' << QByteArray();
        // In HTML the line above decides: it ends with ";", so this one is taken for script too
        // and gets its own. The next row, with no ";" above, gets the brackets alone.
        QTest::newRow("( HTML, ; above") << 1 << QByteArray("x = 1;") << QByteArray("f|") << '(' << QByteArray("f(|);");
        QTest::newRow("( HTML, none above")
            << 1 << QByteArray("x = 1") << QByteArray("f|") << '(' << QByteArray("f(|)");
        QTest::newRow("( plain text") << 0 << QByteArray() << QByteArray("f|") << '(' << QByteArray("f(|)");
        QTest::newRow("{") << 5 << QByteArray() << QByteArray("|") << '{' << QByteArray("{|}");
        QTest::newRow("{ before }") << 5 << QByteArray() << QByteArray("|}") << '{' << QByteArray();
        QTest::newRow("[") << 5 << QByteArray() << QByteArray("a|") << '[' << QByteArray("a[|]");
        QTest::newRow("\"") << 1 << QByteArray() << QByteArray("<a href=|>") << '"' << QByteArray("<a href=\"|\">");
        // The same quote already follows the caret, so a pair would leave one too many.
        QTest::newRow("\" before \"") << 1 << QByteArray() << QByteArray("=|\"") << '"' << QByteArray();
        QTest::newRow("'") << 1 << QByteArray() << QByteArray("|") << '\'' << QByteArray("'|'");
        QTest::newRow("a letter") << 1 << QByteArray() << QByteArray("|") << 'a' << QByteArray();
    }
    void pairs()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, above);
        QFETCH(QByteArray, line);
        QFETCH(char, typed);
        QFETCH(QByteArray, after);
        // The break is added only with a line above, so that the caret's line is otherwise the
        // first one.
        const QByteArray prefix = above.isEmpty() ? QByteArray() : above + "\n";
        m_doc->document().TypPliku = type;
        TSynEdit &e = m_doc->editor();
        place(e, prefix + line);
        char key = typed;
        // key is passed by reference: when a pair has been inserted it comes back as '\0', which
        // tells the caller to type nothing more. Otherwise it keeps its value and the text is
        // unchanged.
        authoring::pomocePisania(m_doc->document(), key, authoring::UstawieniaPisania());
        QCOMPARE(key, after.isEmpty() ? typed : '\0');
        QCOMPARE(marked(e), prefix + (after.isEmpty() ? line : after));
        if (!after.isEmpty()) {
            e.undo();  // one step
            // The expected text has to lose its caret marker, as text() knows nothing of it.
            QCOMPARE(e.text(), QByteArray(prefix + line).replace("|", ""));
        }
    }

    void pairingFollowsItsSwitches()
    {
        authoring::UstawieniaPisania u;
        u.autoNawiasy = false;
        u.autoCudzyslowa = false;
        TSynEdit &e = m_doc->editor();
        // With both switches off, none of the six opening characters may be swallowed or change
        // the text.
        for (char typed : {'<', '(', '{', '[', '"', '\''}) {
            place(e, "|");
            char key = typed;
            authoring::pomocePisania(m_doc->document(), key, u);
            QCOMPARE(key, typed);
            QCOMPARE(e.text(), QByteArray());
        }
        u = {};
        // This switch holds "<" back after a variable. With the defaults the row "< after a
        // variable" gets no pair; with it off, "$a " followed by "<" does.
        u.autoNawiasyHTML = false;
        const authoring::MiejscePisania m{"$a ", 4, {}, 6};
        QCOMPARE(authoring::paraNawiasu('<', m, u), std::optional(authoring::Para{"<>", 1}));
        u.srednik = false;
        // Nine characters, so column 10 is the end of the line, where the default settings would
        // add ";" as in the row "( PHP call".
        const authoring::MiejscePisania call{"echo time", 10, {}, 6};
        QCOMPARE(authoring::paraNawiasu('(', call, u), std::optional(authoring::Para{"()", 1}));
    }

    void hardWrapRule_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("caret");
        QTest::addColumn<bool>("splits");
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<QByteArray>("moved");
        QTest::addColumn<bool>("caretOnNew");
        QTest::addColumn<int>("caretColumn");
        // The last usable blank is in column 10. It is dropped, nine characters stay and "ijkl"
        // moves down; the caret goes from column 15 to 15 - 10 = 5.
        QTest::newRow("caret after the split") << QByteArray("abcd efgh ijkl") << 10 << 15 << true
                                               << QByteArray("abcd efgh") << QByteArray("ijkl") << true << 5;
        QTest::newRow("caret in the kept part") << QByteArray("abcd efgh ijkl") << 10 << 3 << true
                                                << QByteArray("abcd efgh") << QByteArray("ijkl") << false << 3;
        // A caret right before the dropped blank stays on the old line, at the end of the kept
        // part.
        QTest::newRow("caret on the split") << QByteArray("abcd efgh ijkl") << 10 << 10 << true
                                            << QByteArray("abcd efgh") << QByteArray("ijkl") << false << 10;
        // The blank in column 11 still counts, because the ten characters before it just fit the
        // margin. The caret moves from 14 to 14 - 11 = 3.
        QTest::newRow("blank right after the margin") << QByteArray("abcd efghi jk") << 10 << 14 << true
                                                      << QByteArray("abcd efghi") << QByteArray("jk") << true << 3;
        // A tab is a place to split like a blank, and is dropped in the same way.
        QTest::newRow("tab") << QByteArray("abcdefg\thijkl") << 10 << 1 << true << QByteArray("abcdefg")
                             << QByteArray("hijkl") << false << 1;
        QTest::newRow("no blank") << QByteArray("abcdefghijklmnopqrst") << 10 << 21 << false << QByteArray()
                                  << QByteArray() << false << 0;
        // Exactly ten characters with the margin at ten: the line fits and stays whole, although
        // it contains blanks.
        QTest::newRow("not longer") << QByteArray("abcd efgh ") << 10 << 11 << false << QByteArray() << QByteArray()
                                    << false << 0;
    }
    void hardWrapRule()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, margin);
        QFETCH(int, caret);
        QFETCH(bool, splits);
        const auto z = authoring::zawinLinie(line, margin, caret);
        QCOMPARE(z.has_value(), splits);
        // The check above has already compared this with the row, so an empty result here is the
        // expected one and there is nothing more to look at.
        if (!z)
            return;
        QTEST(z->przed, "kept");
        QTEST(z->po, "moved");
        QTEST(z->kursorNaNowej, "caretOnNew");
        QTEST(z->kolumnaKursora, "caretColumn");
    }

    void hardWrapInTheEditor()
    {
        TSynEdit &e = m_doc->editor();
        // Lines before and after the wrapped one show that the split touches the caret's line
        // alone.
        place(e, "first\r\nabcd efgh ijkl|\r\nlast");
        QVERIFY(authoring::zawinLinieKursora(e, 10));
        QCOMPARE(marked(e), QByteArray("first\r\nabcd efgh\r\nijkl|\r\nlast"));
        // Splitting the line and moving the caret must undo as one step.
        e.undo();
        QCOMPARE(e.text(), QByteArray("first\r\nabcd efgh ijkl\r\nlast"));
        // The caret need not be at the end: any place on a long line will do, and one before the
        // split keeps its position.
        place(e, "a|bcd efgh ijkl");
        QVERIFY(authoring::zawinLinieKursora(e, 10));
        QCOMPARE(marked(e), QByteArray("a|bcd efgh\r\nijkl"));
        place(e, "abcdefghijklmnopqrst|");
        // False tells the caller that nothing was split, and the line count confirms it.
        QVERIFY(!authoring::zawinLinieKursora(e, 10));
        QCOMPARE(e.lineCount(), 1);
    }

    void theRangeStaysAheadOfTheCaretLine()
    {
        TSynEdit &e = m_doc->editor();
        // A known start: the range has to be 100 more than the line's length, so 700 characters
        // just fit into 800 and 701 push it to 801.
        e.setMaxLeftChar(800);
        place(e, QByteArray(700, 'x') + "|");
        authoring::poszerzZakres(e);
        QCOMPARE(e.maxLeftChar(), 800);
        place(e, QByteArray(701, 'x') + "|");
        authoring::poszerzZakres(e);
        QCOMPARE(e.maxLeftChar(), 801);
    }

    void lineLengthCountsCharacters()
    {
        TSynEdit &e = m_doc->editor();
        e.setText("ab\r\n\xB9\xE6\xEA x\r\n\r\nlast");
        QCOMPARE(e.lineLength(1), 2);
        QCOMPARE(e.lineLength(2), 5);
        QCOMPARE(e.lineLength(3), 0);
        QCOMPARE(e.lineLength(4), 4);
        QCOMPARE(e.lineLength(5), 0);
        // Both line numbers are included. The break between the lines is kept, the one after the
        // last is not.
        QCOMPARE(e.linesText(1, 2), QByteArray("ab\r\n\xB9\xE6\xEA x"));
    }
};

VORNIK_TEST_MAIN(TestTypingAids)
#include "tst_typing_aids.moc"
