// Inserting generated text into a document's real editor, offscreen: at the caret, around the
// selection and column blocks, caret placement, one undo step, read-only documents refused.
#include "authoring/insertion/design_page.h"
#include "authoring/insertion/text_insertion.h"
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "shell/code_pages/code_pages.h"
#include "shell/code_pages/editor_letters.h"
#include "shell/documents/tedytor.h"
#include "support/document_editor.h"
#include "support/test_environment.h"

#include <optional>

// Runs the insertion functions on a real document and editor, which a fixture creates anew for
// each test. A test loads text, sets a caret or selection, calls one of the functions and compares
// the editor's bytes, often once more after an undo. The functions return false when they refuse,
// and the text must then be untouched. A fake design page, passed as an optional last argument,
// shows where the text goes when that page is visible.
Q_DECLARE_METATYPE(BufferCoord)

using authoring::WielkoscLiter;

namespace {

// With one byte per letter a column equals a letter position: after the four letters of żółw the
// caret is at column 5.
QByteArray cp(const char *utf8) { return platform::cp1250::encode(QString::fromUtf8(utf8)); }

// Stands in for the design page without a browser view. It reports whatever visibility and
// selection the test sets and only collects what is pasted, so the order and exact bytes can be
// compared.
class FakeDesignPage : public authoring::StronaProjektu {
public:
    bool widoczna() const override { return shown; }
    QByteArray zaznaczonyHTML() const override { return selected; }
    void wklejHTML(const QByteArray &html) override { pasted << html; }
    bool shown = true;
    QByteArray selected;
    QList<QByteArray> pasted;
};

}  // namespace

class TestTextInsertion : public QObject {
    Q_OBJECT

    std::optional<vtest::DocumentEditor> m_fixture;

    // The reference is good only between init and cleanup, because the fixture owns the editor.
    TSynEdit &editor() { return m_fixture->editor(); }

    // Loading leaves no undo step and no modified mark, and the undo and read-only tests depend on
    // that.
    void start(const QByteArray &text) { m_fixture->editor().loadText(text); }

private slots:
    void init() { m_fixture.emplace(); }
    void cleanup() { m_fixture.reset(); }

    void wrapAndPlaceCaret_data()
    {
        QTest::addColumn<QByteArray>("text");
        // A QFETCH column of this type needs the metatype declared at the top. The coordinates are
        // line then column, both counted from 1, so {1, 4} is the place after "abc".
        QTest::addColumn<BufferCoord>("anchor");  // selection anchor; equal to caret: none
        QTest::addColumn<BufferCoord>("caret");
        QTest::addColumn<QByteArray>("open");
        QTest::addColumn<QByteArray>("close");
        // The column counts characters from the start of the inserted text. A back value above 0
        // counts from its end instead, and a line value above 0 moves that many lines down and
        // counts from the start of that line.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("back");
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("expected");  // "|" marks where a typed x lands

        QTest::newRow("between the tags") << QByteArray() << BufferCoord{1, 1} << BufferCoord{1, 1} << QByteArray("<b>")
                                          << QByteArray("</b>") << 3 << 0 << 0 << QByteArray("<b>|</b>");
        // The text ends up as ab<br>, and two characters back from its end is the place before
        // "r>".
        QTest::newRow("back two") << QByteArray("ab") << BufferCoord{1, 3} << BufferCoord{1, 3} << QByteArray("<br>")
                                  << QByteArray() << 0 << 2 << 0 << QByteArray("ab<b|r>");
        QTest::newRow("selection, caret after")
            << QByteArray("abc") << BufferCoord{1, 1} << BufferCoord{1, 4} << QByteArray("<b>") << QByteArray("</b>")
            << 3 << 0 << 0 << QByteArray("<b>abc|</b>");
        QTest::newRow("selection, caret before")
            << QByteArray("abc") << BufferCoord{1, 4} << BufferCoord{1, 1} << QByteArray("<b>") << QByteArray("</b>")
            << 3 << 0 << 0 << QByteArray("<b>abc|</b>");
        QTest::newRow("selection over two lines")
            << QByteArray("ab\r\ncd") << BufferCoord{1, 1} << BufferCoord{2, 3} << QByteArray("<b>")
            << QByteArray("</b>") << 3 << 0 << 0 << QByteArray("<b>ab\r\ncd|</b>");
        // Column 9 falls between the quotes of the 11-character open part, so the caret stays
        // there. A column equal to the length of the open part, as in the rows above, goes past
        // the selected text instead.
        QTest::newRow("selection, column inside open")
            << QByteArray("abc") << BufferCoord{1, 1} << BufferCoord{1, 4} << QByteArray("<a href=\"\">")
            << QByteArray("</a>") << 9 << 0 << 0 << QByteArray("<a href=\"|\">abc</a>");
        // Without a close part the caret goes behind the selected text even though column 3 lies
        // inside the four characters of <br>.
        QTest::newRow("selection, no close")
            << QByteArray("abc") << BufferCoord{1, 1} << BufferCoord{1, 4} << QByteArray("<br>") << QByteArray() << 3
            << 0 << 0 << QByteArray("<br>abc|");
        // The result <i>abc</i> ends in a four-character close tag, so going back 4 puts the caret
        // just before it.
        QTest::newRow("selection, back") << QByteArray("abc") << BufferCoord{1, 1} << BufferCoord{1, 4}
                                         << QByteArray("<i>") << QByteArray("</i>") << 0 << 4 << 0
                                         << QByteArray("<i>abc|</i>");
        QTest::newRow("after polish letters")
            << cp("żółw") << BufferCoord{1, 5} << BufferCoord{1, 5} << QByteArray("<b>") << QByteArray("</b>") << 3 << 0
            << 0 << cp("żółw<b>|</b>");
        QTest::newRow("polish selection") << cp("ąę ść") << BufferCoord{1, 1} << BufferCoord{1, 3} << QByteArray("<u>")
                                          << QByteArray("</u>") << 3 << 0 << 0 << cp("<u>ąę|</u> ść");
        // The line ends at column 3 and the caret is at column 6, so three spaces fill the gap
        // before the tag.
        QTest::newRow("past the line end")
            << QByteArray("ab\r\ncd") << BufferCoord{1, 6} << BufferCoord{1, 6} << QByteArray("<i>")
            << QByteArray("</i>") << 3 << 0 << 0 << QByteArray("ab   <i>|</i>\r\ncd");
        QTest::newRow("at the line end") << QByteArray("ab\r\ncd") << BufferCoord{1, 3} << BufferCoord{1, 3}
                                         << QByteArray("<i>") << QByteArray("</i>") << 3 << 0 << 0
                                         << QByteArray("ab<i>|</i>\r\ncd");
        QTest::newRow("three-line form") << QByteArray() << BufferCoord{1, 1} << BufferCoord{1, 1}
                                         << QByteArray("<form action=\"\" method=\"\">\r\n\r\n</form>") << QByteArray()
                                         << 14 << 0 << 0
                                         << QByteArray("<form action=\"|\" method=\"\">\r\n\r\n</form>");
        // One line down, column 6 counts from the start of that line: two spaces and the four
        // characters of <li>. The column where the insertion began plays no part.
        QTest::newRow("line offset") << QByteArray() << BufferCoord{1, 1} << BufferCoord{1, 1}
                                     << QByteArray("<ul>\r\n  <li>") << QByteArray("\r\n</ul>") << 6 << 0 << 1
                                     << QByteArray("<ul>\r\n  <li>|\r\n</ul>");
    }
    void wrapAndPlaceCaret()
    {
        QFETCH(QByteArray, text);
        QFETCH(BufferCoord, anchor);
        QFETCH(BufferCoord, caret);
        QFETCH(QByteArray, open);
        QFETCH(QByteArray, close);
        QFETCH(int, column);
        QFETCH(int, back);
        QFETCH(int, line);
        QFETCH(QByteArray, expected);
        start(text);
        if (anchor == caret)
            editor().setCaretXY(caret);
        else
            editor().setSelection(anchor, caret);
        // Confirms that the backward selection really leaves the caret at its front. Without this
        // the row would repeat the forward case.
        if (anchor != caret && caret.column < anchor.column)
            QCOMPARE(editor().caretXY(), caret);
        QVERIFY(
            authoring::wstawPolecenie(&m_fixture->document(), {open, close, column, back, line}, WielkoscLiter::Bez));
        // Typing a mark shows where the caret is. It would also replace anything still selected,
        // so finding "abc" whole proves that no selection was left.
        editor().setSelText("|");
        QCOMPARE(editor().text(), expected);
    }

    void wrapIsOneUndoStep()
    {
        start("abc");
        editor().setSelection({1, 1}, {1, 4});
        // The tags, the selected text and the case change must form a single step. One undo brings
        // back the loaded text, and nothing remains to undo after it.
        authoring::wstawPolecenie(&m_fixture->document(), {"<b>", "</b>", 3, 0, 0}, WielkoscLiter::Wielkie);
        QCOMPARE(editor().text(), QByteArray("<B>abc</B>"));
        editor().undo();
        QCOMPARE(editor().text(), QByteArray("abc"));
        QVERIFY(!editor().canUndo());
    }

    void columnBlockWrapsEachLine()
    {
        start("abc\r\ndef\r\nghi");
        editor().setSelectionMode(TSynEdit::SelectionMode::Column);
        editor().setSelection({1, 2}, {3, 3});
        QVERIFY(authoring::wstawPolecenie(&m_fixture->document(), {"<b>", "</b>", 3, 0, 0}, WielkoscLiter::Male));
        QCOMPARE(editor().text(), QByteArray("a<b>b</b>c\r\nd<b>e</b>f\r\ng<b>h</b>i"));
        editor().undo();
        QCOMPARE(editor().text(), QByteArray("abc\r\ndef\r\nghi"));
    }

    void columnBlockRefusesTextOverLines()
    {
        start("abc\r\ndef");
        editor().setSelectionMode(TSynEdit::SelectionMode::Column);
        editor().setSelection({1, 2}, {2, 3});
        // A line break in the open or close part would push the later rows of the block out of
        // place, so the call returns false and changes no row.
        QVERIFY(!authoring::wstawPolecenie(&m_fixture->document(), {"<ul>\r\n<li>", "\r\n</ul>", 0, 0, 0},
                                           WielkoscLiter::Bez));
        QCOMPARE(editor().text(), QByteArray("abc\r\ndef"));
    }

    void insertReplacesSelectionAsOneStep()
    {
        start("one two");
        // Columns 5 to 8 cover "two". The new text takes its place with its line break kept, and
        // removal and insertion are undone together.
        editor().setSelection({1, 5}, {1, 8});
        QVERIFY(authoring::wstawTresc(&m_fixture->document(), "<b>2</b>\r\n<i>3</i>"));
        QCOMPARE(editor().text(), QByteArray("one <b>2</b>\r\n<i>3</i>"));
        editor().undo();
        QCOMPARE(editor().text(), QByteArray("one two"));
        editor().setCaretXY({1, 4});
        QVERIFY(authoring::wstawTresc(&m_fixture->document(), cp("ą")));
        QCOMPARE(editor().text(), cp("oneą two"));
        // Empty text is refused with false rather than counted as a successful insertion.
        QVERIFY(!authoring::wstawTresc(&m_fixture->document(), {}));

        // In a document of ISO 8859-2 the Polish letters go in as its own.
        start("x");
        // The callers still pass code page 1250 bytes, and the editor's letter set decides what is
        // stored. The letter ś goes in as 0x9C and is kept as 0xB6, and ź goes from 0x9F to 0xBC,
        // both through plain insertion and inside a wrapping tag.
        editor().setLetters(shell::codepages::LiteryEdytora(shell::codepages::Iso88592));
        editor().setCaretXY({1, 2});
        QVERIFY(authoring::wstawTresc(&m_fixture->document(), cp("ś")));
        QVERIFY(authoring::wstawPolecenie(&m_fixture->document(), {cp("<b title=\"ź\">"), "</b>", 0, 0, 0},
                                          WielkoscLiter::Bez));
        QCOMPARE(editor().text(), QByteArray("x\xB6<b title=\"\xBC\"></b>"));
    }

    // The document and the editor have separate read-only flags, and either one alone must block
    // the functions.
    void readOnlyDocumentTakesNothing_data()
    {
        QTest::addColumn<bool>("documentFlag");
        QTest::newRow("document read-only") << true;
        QTest::newRow("editor read-only") << false;
    }
    void readOnlyDocumentTakesNothing()
    {
        QFETCH(bool, documentFlag);
        start("<p>x</p>");
        // The selection covers the "x", so a function that failed to refuse would visibly replace
        // or wrap it.
        editor().setSelection({1, 4}, {1, 5});
        if (documentFlag)
            m_fixture->document().TylkoDoOdczytu = true;
        else
            editor().setReadOnly(true);
        // This function inserts nothing itself, yet it also answers with empty text for a
        // read-only document, so a caller gets no tag to insert.
        QCOMPARE(authoring::kodZnacznik(&m_fixture->document(), "<b>", WielkoscLiter::Wielkie), QByteArray());
        QVERIFY(!authoring::wstawTresc(&m_fixture->document(), "y"));
        QVERIFY(!authoring::wstawPolecenie(&m_fixture->document(), {"<b>", "</b>", 3, 0, 0}, WielkoscLiter::Bez));
        QCOMPARE(editor().text(), QByteArray("<p>x</p>"));
        QVERIFY(!editor().modified());
        // A null document is treated like a read-only one: empty text or false.
        QCOMPARE(authoring::kodZnacznik(nullptr, "<b>", WielkoscLiter::Wielkie), QByteArray());
        QVERIFY(!authoring::wstawTresc(nullptr, "y"));
    }

    void tagCaseOfAWritableDocument()
    {
        QCOMPARE(authoring::kodZnacznik(&m_fixture->document(), "<a href='X'>y</a>", WielkoscLiter::Wielkie),
                 QByteArray("<A HREF='X'>y</A>"));
    }

    void designPageTakesTheTextWhileShown()
    {
        start("abc");
        FakeDesignPage page;
        page.selected = "<i>s</i>";
        // The call succeeds although the editor is not touched, because a visible page receives
        // the text instead.
        QVERIFY(authoring::wstawTresc(&m_fixture->document(), "<hr>", &page));
        QVERIFY(
            authoring::wstawPolecenie(&m_fixture->document(), {"<b>", "</b>", 3, 0, 0}, WielkoscLiter::Wielkie, &page));
        // The open and close parts take the tag case there too; the selection stays as it is.
        QCOMPARE(page.pasted, (QList<QByteArray>{"<hr>", "<B><i>s</i></B>"}));
        QCOMPARE(editor().text(), QByteArray("abc"));
        // Passing a page is not enough; it has to be visible. Once hidden, the same call writes at
        // the editor's caret, which is still at the start after loading, and gives <hr>abc.
        page.shown = false;
        QVERIFY(authoring::wstawTresc(&m_fixture->document(), "<hr>", &page));
        QCOMPARE(editor().text(), QByteArray("<hr>abc"));
    }
};

VORNIK_TEST_MAIN(TestTextInsertion)
#include "tst_text_insertion.moc"
