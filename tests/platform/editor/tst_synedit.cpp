// The editor control, offscreen: bytes in and out, columns, undo steps, bookmarks, search and
// replace, column blocks, typed-key hooks, input methods, selection modes, the context-menu
// hook, change notices, search by code page, the accessible text, completion and the key
// bindings left to the program.
#include "platform/editor/synautocomplete.h"
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "shell/code_pages/code_pages.h"
#include "shell/code_pages/editor_letters.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QInputMethodEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolTip>
#include <memory>

// Drives one shown TSynEdit through its own calls, sent key and input method events and raw
// Scintilla messages, then compares the resulting bytes, coordinates and signal counts. Qt Test
// runs init before a test or data row and cleanup after it, so no text, bookmark or undo step
// passes from one to the next. Slots ending in _data fill the rows that the slot of the same name
// fetches; the two metatypes let those rows carry search options and coordinates. Lines and
// columns count from 1, while Scintilla messages and accessible offsets count from 0.
Q_DECLARE_METATYPE(TSynEdit::SearchOptions)
Q_DECLARE_METATYPE(BufferCoord)

namespace {

// The literals here are UTF-8 but the editor holds bytes, so Polish text goes through this on its
// way in and in comparisons. Each Polish letter becomes one byte, which lets a test count columns
// by counting letters.
QByteArray cp(const char *utf8) { return platform::cp1250::encode(QString::fromUtf8(utf8)); }

void type(QWidget *widget, const QString &text) { vtest::typeKeys(widget, text); }
void commit(QWidget *widget, const QString &text) { vtest::commitText(widget, text); }

// The owner's typing hook: typed Windows-1250 letters become the document's.
void mapTypedLetters(TSynEdit &editor, QList<char> *seen = nullptr)
{
    // The key comes by reference, so what the lambda writes is what the editor stores. The lambda
    // keeps the address of the caller's list, which therefore has to live as long as keys are
    // typed.
    QObject::connect(&editor, &TSynEdit::keyPressed, &editor, [&editor, seen](char &key) {
        // Recorded before the mapping below, so the list holds what the hook was given, not what
        // went into the document.
        if (seen)
            seen->append(key);
        // The cast matters where char is signed: byte 0xB9 must index entry 185 of the table, not
        // entry -71.
        key = char(editor.letters().typed[static_cast<unsigned char>(key)]);
    });
}

}  // namespace

class TestSynEdit : public QObject {
    Q_OBJECT

    std::unique_ptr<TSynEdit> m_editor;

private slots:
    // The window must be exposed before a test goes on, since several tests send keys, repaint the
    // viewport or ask for pixel positions. If the wait fails, Qt Test reports it here and does not
    // run the test function.
    void init()
    {
        m_editor = std::make_unique<TSynEdit>();
        m_editor->setObjectName("OknoEdytor1");
        m_editor->resize(600, 400);
        m_editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    }
    // Destroying the editor also drops the connections made from its signals. Many of those
    // lambdas capture locals of a finished test by reference, so an editor kept for the next test
    // would call into them.
    void cleanup() { m_editor.reset(); }

    // Takes all 256 byte values through three routes: the whole text, the line list and a file.
    // Zero, CR, LF and the upper half are included, so a route that stopped at a zero byte,
    // changed line ends or decoded and encoded the text again would show up in the comparison.
    void everyByteRoundTrips()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        m_editor->setText(all);
        QCOMPARE(m_editor->text(), all);
        m_editor->selectAll();
        QCOMPARE(m_editor->selText(), all);

        // One line per byte (line-end bytes left out), through the line list.
        m_editor->lines().clear();
        QList<QByteArray> expected;
        for (int b = 0; b < 256; ++b) {
            if (b == '\r' || b == '\n')
                continue;
            // Appending a char to a QByteArray keeps a zero byte, where building from a C string
            // would end at it. The brackets keep the byte inside the line, away from both its
            // ends.
            const QByteArray line = QByteArray("<") + char(b) + ">";
            m_editor->lines().add(line);
            expected.append(line);
        }
        // 256 values less CR and LF give 254 lines. The count is checked first, so that the loop
        // compares the lines of a list with the right length.
        QCOMPARE(m_editor->lines().count(), int(expected.size()));
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(m_editor->lines().line(i + 1), expected[i]);

        vtest::TestEnvironment env;
        const QString in = env.write("in.html", all);
        QVERIFY(m_editor->lines().loadFromFile(in));
        // Loading a file is not an edit: it sets neither the modified flag nor an undo step,
        // although the editor held other text before.
        QVERIFY(!m_editor->modified());
        QVERIFY(!m_editor->canUndo());
        const QString out = env.file("out.html");
        QVERIFY(m_editor->lines().saveToFile(out));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), all);
    }

    void lineList()
    {
        m_editor->setText("a\r\nb\r\n");
        QCOMPARE(m_editor->lines().count(), 2);
        m_editor->lines().add("c");
        QCOMPARE(m_editor->text(), QByteArray("a\r\nb\r\nc\r\n"));
        m_editor->lines().insert(1, "0");
        m_editor->lines().remove(3);
        m_editor->lines().setLine(2, "A");
        QCOMPARE(m_editor->text(), QByteArray("0\r\nA\r\nc\r\n"));
        m_editor->setText("x");
        m_editor->lines().remove(1);
        QCOMPARE(m_editor->lines().count(), 0);
        // Asking for a line beyond the end gives an empty array; here the list has no lines at
        // all.
        QCOMPARE(m_editor->lines().line(1), QByteArray());
    }

    void caretColumnsCountCharacters_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QByteArray>("before");
        // Column 7 is the caret place after six letters, so the text before it is the first word.
        // If columns counted UTF-8 bytes, the same place would be column 11.
        QTest::newRow("after Polish letters") << cp("zażółć gęślą jaźń") << 7 << cp("zażółć");
        QTest::newRow("capitals") << cp("ŻÓŁW i ĆMA") << 5 << cp("ŻÓŁW");
        QTest::newRow("ascii") << QByteArray("plain text") << 6 << QByteArray("plain");
        QTest::newRow("line end") << cp("łąka") << 5 << cp("łąka");
    }
    void caretColumnsCountCharacters()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, column);
        QFETCH(QByteArray, before);
        m_editor->setText("first\r\n" + line + "\r\nlast");
        m_editor->setCaretXY({2, column});
        QCOMPARE(m_editor->caretX(), column);
        QCOMPARE(m_editor->caretY(), 2);
        // Selecting from column 1 shows where the editor really put the column: the end is
        // exclusive, so a selection up to column 7 holds six characters.
        m_editor->setSelection({2, 1}, {2, column});
        QCOMPARE(m_editor->selText(), before);
        QCOMPARE(m_editor->selEnd(), (BufferCoord{2, column}));

        // A typed Polish letter moves the caret by one column.
        m_editor->setCaretXY({2, column});
        // Placing the caret has dropped the selection made above; otherwise the letter would
        // overwrite the text in "before", which the last comparison expects to find in front of
        // it.
        type(m_editor.get(), QString::fromUtf8("ę"));
        QCOMPARE(m_editor->caretX(), column + 1);
        QCOMPARE(m_editor->lineText(), before + cp("ę") + line.mid(before.size()));
    }

    void caretPastLineEnd()
    {
        m_editor->setText(cp("ąb"));
        // The line has two letters, so its end is column 3. The caret may stand at column 6
        // without changing the text; the insertion then fills columns 3, 4 and 5 with spaces, puts
        // x in column 6 and leaves the caret in 7.
        m_editor->setCaretX(6);
        QCOMPARE(m_editor->caretX(), 6);
        m_editor->setSelText("x");
        QCOMPARE(m_editor->text(), cp("ąb   x"));
        QCOMPARE(m_editor->caretX(), 7);
    }

    void selTextIsOneUndoStep()
    {
        m_editor->loadText("one two three");
        m_editor->setSelection({1, 5}, {1, 8});
        QCOMPARE(m_editor->selText(), QByteArray("two"));
        // Replacing a selection takes a deletion and an insertion, which have to be joined: one
        // undo must bring back "two" and leave nothing more to undo.
        m_editor->setSelText("2\r\n2");
        QCOMPARE(m_editor->text(), QByteArray("one 2\r\n2 three"));
        QVERIFY(m_editor->modified());
        m_editor->undo();
        QCOMPARE(m_editor->text(), QByteArray("one two three"));
        QVERIFY(!m_editor->canUndo());
        // Undoing back to the loaded text clears the modified flag too, so the flag follows the
        // undo position and not just the fact that an edit was made.
        QVERIFY(!m_editor->modified());
        m_editor->redo();
        QCOMPARE(m_editor->text(), QByteArray("one 2\r\n2 three"));
    }

    void undoBlockIsOneUndoStep()
    {
        m_editor->loadText("a\r\nb");
        // The block mixes line list calls, a caret move and a text insertion. The lines go from a,
        // b to A, b, then A, b, c, then A, b!, c, and at last top, A, b!, c. All four edits must
        // come back with one undo.
        m_editor->beginUndoBlock();
        m_editor->lines().setLine(1, "A");
        m_editor->lines().add("c");
        m_editor->setCaretXY({2, 2});
        m_editor->setSelText("!");
        m_editor->lines().insert(1, "top");
        m_editor->endUndoBlock();
        QCOMPARE(m_editor->text(), QByteArray("top\r\nA\r\nb!\r\nc"));
        m_editor->undo();
        QCOMPARE(m_editor->text(), QByteArray("a\r\nb"));
        QVERIFY(!m_editor->canUndo());
    }

    void bookmarks()
    {
        m_editor->setText("l1\r\nl2\r\nl3\r\nl4\r\nl5\r\nl6\r\nl7\r\nl8\r\nl9\r\nl10\r\nl11");
        for (int n = 0; n < 10; ++n)
            m_editor->setBookmark(n, {n + 1, n % 3 + 1});
        BufferCoord pos;
        for (int n = 0; n < 10; ++n) {
            QVERIFY(m_editor->getBookmark(n, pos));
            QCOMPARE(pos, (BufferCoord{n + 1, n % 3 + 1}));
        }
        QVERIFY(!m_editor->getBookmark(10, pos));
        m_editor->setBookmark(10, {1, 1});  // there is no bookmark 10
        QVERIFY(!m_editor->getBookmark(10, pos));

        // A bookmark stays with its line, moves when set again, and goes when cleared.
        m_editor->lines().insert(1, "new");
        QVERIFY(m_editor->getBookmark(4, pos));
        QCOMPARE(pos, (BufferCoord{6, 2}));
        m_editor->setBookmark(4, {11, 3});
        QVERIFY(m_editor->getBookmark(4, pos));
        QCOMPARE(pos, (BufferCoord{11, 3}));
        QVERIFY(m_editor->gotoBookmark(4));
        QCOMPARE(m_editor->caretXY(), (BufferCoord{11, 3}));
        m_editor->clearBookmark(4);
        QVERIFY(!m_editor->getBookmark(4, pos));
        QVERIFY(!m_editor->gotoBookmark(4));

        // A handler of placeBookmark can refuse a bookmark by setting accept to false; this one
        // refuses number 7 and lets the others through.
        connect(m_editor.get(), &TSynEdit::placeBookmark, this,
                [](int number, const BufferCoord &, bool &accept) { accept = number != 7; });
        // Number 7 was set by the loop above. It has to go first, or getBookmark would find the
        // old one and the refusal could not be told apart from a success.
        m_editor->clearBookmark(7);
        m_editor->setBookmark(7, {2, 1});
        QVERIFY(!m_editor->getBookmark(7, pos));
    }

    void replaceCount_data()
    {
        using O = TSynEdit;
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<BufferCoord>("selStart");
        QTest::addColumn<BufferCoord>("selEnd");
        QTest::addColumn<QByteArray>("search");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<TSynEdit::SearchOptions>("options");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("result");
        // EntireScope makes the run cover the whole text wherever the caret is, so most rows can
        // leave it at the start. Rows about the caret's place leave this option out.
        const TSynEdit::SearchOptions all = O::Replace | O::ReplaceAll | O::EntireScope;
        const BufferCoord one{1, 1};
        QTest::newRow("all, any case") << QByteArray("Cat cat CAT") << one << one << QByteArray("cat")
                                       << QByteArray("dog") << all << 3 << QByteArray("dog dog dog");
        QTest::newRow("all, match case") << QByteArray("Cat cat CAT") << one << one << QByteArray("cat")
                                         << QByteArray("dog") << (all | O::MatchCase) << 1 << QByteArray("Cat dog CAT");
        QTest::newRow("Polish letters, any case") << cp("Łódź łódź ŁÓDŹ") << one << one << cp("łódź") << cp("Kraków")
                                                  << all << 3 << cp("Kraków Kraków Kraków");
        // The underscore counts as a word character and the full stop does not, so "cat_s" is
        // passed over and "cat." is replaced. In "concat" the match does not start at a word's
        // beginning.
        QTest::newRow("whole words") << QByteArray("cat concat cat_s cat.") << one << one << QByteArray("cat")
                                     << QByteArray("X") << (all | O::WholeWord) << 2 << QByteArray("X concat cat_s X.");
        // The search has to go on after the inserted text. Starting inside it would find the new
        // a's again, and the count would not stop at 3.
        QTest::newRow("replacement holds the text") << QByteArray("a-a-a") << one << one << QByteArray("a")
                                                    << QByteArray("aa") << all << 3 << QByteArray("aa-aa-aa");
        QTest::newRow("to nothing") << QByteArray("x1x2x") << one << one << QByteArray("x") << QByteArray() << all << 3
                                    << QByteArray("12");
        QTest::newRow("one replacement") << QByteArray("ab ab ab") << one << one << QByteArray("ab") << QByteArray("X")
                                         << (O::Replace | O::EntireScope) << 1 << QByteArray("X ab ab");
        // Column 3 is just after the first "ab", so only the matches at columns 4 and 7 lie ahead
        // of the caret.
        QTest::newRow("from the caret") << QByteArray("ab ab ab") << BufferCoord{1, 3} << BufferCoord{1, 3}
                                        << QByteArray("ab") << QByteArray("X") << (O::Replace | O::ReplaceAll) << 2
                                        << QByteArray("ab X X");
        // Going backwards from column 6, the run meets the matches at columns 4 and 1; the one at
        // column 7 is behind its start and stays.
        QTest::newRow("backwards from the caret")
            << QByteArray("ab ab ab") << BufferCoord{1, 6} << BufferCoord{1, 6} << QByteArray("ab") << QByteArray("X")
            << (O::Replace | O::ReplaceAll | O::Backwards) << 2 << QByteArray("X X ab");
        // With EntireScope a backward run starts at the end of the text, so a single replacement
        // hits the last match although the caret is at the beginning.
        QTest::newRow("backwards, one") << QByteArray("ab ab ab") << one << one << QByteArray("ab") << QByteArray("X")
                                        << (O::Replace | O::Backwards | O::EntireScope) << 1 << QByteArray("ab ab X");
        // SelectedOnly narrows the run even though the options in "all" include EntireScope.
        // Columns 3 to 8 are selected, which hold the matches at 4 and 7 but not those at 1 and
        // 10.
        QTest::newRow("selected only") << QByteArray("ab ab ab ab") << BufferCoord{1, 3} << BufferCoord{1, 9}
                                       << QByteArray("ab") << QByteArray("X") << (all | O::SelectedOnly) << 2
                                       << QByteArray("ab X X ab");
        // The line end is searched as its two bytes, so a match may cross it; replacing it joins
        // both lines.
        QTest::newRow("across lines") << QByteArray("ab\r\nab\r\n") << one << one << QByteArray("b\r\na")
                                      << QByteArray("-") << all << 1 << QByteArray("a-b\r\n");
        QTest::newRow("none found") << QByteArray("abc") << one << one << QByteArray("x") << QByteArray("y") << all << 0
                                    << QByteArray("abc");
        // An empty search text matches nothing and returns 0; it must neither insert text between
        // characters nor loop.
        QTest::newRow("empty search") << QByteArray("abc") << one << one << QByteArray() << QByteArray("y") << all << 0
                                      << QByteArray("abc");
    }
    void replaceCount()
    {
        QFETCH(QByteArray, text);
        QFETCH(BufferCoord, selStart);
        QFETCH(BufferCoord, selEnd);
        QFETCH(QByteArray, search);
        QFETCH(QByteArray, replacement);
        QFETCH(TSynEdit::SearchOptions, options);
        QFETCH(int, count);
        QFETCH(QByteArray, result);
        m_editor->loadText(text);
        // The selection is set after loading, as it gives the run its start or its bounds. Equal
        // start and end, as in the rows with "one", just place the caret.
        m_editor->setSelection(selStart, selEnd);
        QCOMPARE(m_editor->searchReplace(search, replacement, options), count);
        QCOMPARE(m_editor->text(), result);
        // Rows without a match leave no step behind, so there is nothing for undo to restore.
        if (count > 0) {
            m_editor->undo();  // the whole run is one step
            QCOMPARE(m_editor->text(), text);
        }
    }

    void replacePromptsPerMatch_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<bool>("matchCase");
        using A = TSynEdit::ReplaceAction;
        QTest::newRow("yes, no, yes, yes")
            << QList<int>{int(A::Replace), int(A::Skip), int(A::Replace), int(A::Replace)} << 3 << QByteArray("X a X X")
            << false;
        // Yes to all replaces the match it is asked about and the rest without asking: the first a
        // is skipped, the second is answered, and the last two follow, which makes 3 replacements
        // from 2 questions.
        QTest::newRow("no, then yes to all")
            << QList<int>{int(A::Skip), int(A::ReplaceAll)} << 3 << QByteArray("a X X X") << false;
        QTest::newRow("no, then yes to all, case matters")
            << QList<int>{int(A::Skip), int(A::ReplaceAll)} << 3 << QByteArray("a X X X") << true;
        QTest::newRow("yes, then yes to all, case matters")
            << QList<int>{int(A::Replace), int(A::ReplaceAll)} << 4 << QByteArray("X X X X") << true;
        QTest::newRow("yes to all") << QList<int>{int(A::ReplaceAll)} << 4 << QByteArray("X X X X") << false;
        // Cancel ends the run at the second match, but the replacement already made stays and is
        // counted.
        QTest::newRow("yes, then cancel")
            << QList<int>{int(A::Replace), int(A::Cancel)} << 1 << QByteArray("X a a a") << false;
    }
    // Also: the run is one undo step, redone as it was.
    void replacePromptsPerMatch()
    {
        QFETCH(QList<int>, answers);
        QFETCH(int, count);
        QFETCH(QByteArray, result);
        QFETCH(bool, matchCase);
        m_editor->loadText("a a a a");
        QList<int> columns;
        connect(m_editor.get(), &TSynEdit::replaceText, this,
                [&](const QByteArray &found, const QByteArray &with, int line, int column,
                    TSynEdit::ReplaceAction &action) {
                    // A failed check in here leaves only the lambda, not the test function; the
                    // failure is still recorded and the run goes on with the action as it was.
                    QCOMPARE(found, QByteArray("a"));
                    QCOMPARE(with, QByteArray("X"));
                    QCOMPARE(line, 1);
                    QCOMPARE(m_editor->selText(), QByteArray("a"));  // the match is selected while asking
                    columns.append(column);
                    // The column was appended just before, so the list size less one is the number
                    // of this question. Past the end of the answers the reply is Cancel, which
                    // stops a run that asks too often instead of letting it replace on.
                    action = TSynEdit::ReplaceAction(
                        answers.value(columns.size() - 1, int(TSynEdit::ReplaceAction::Cancel)));
                });
        auto options = TSynEdit::Replace | TSynEdit::ReplaceAll | TSynEdit::Prompt | TSynEdit::EntireScope;
        if (matchCase)
            options |= TSynEdit::MatchCase;
        QCOMPARE(m_editor->searchReplace("a", "X", options), count);
        QCOMPARE(m_editor->text(), result);
        QCOMPARE(columns.first(), 1);
        // Compares the number of questions with the number of answers. This is what shows that
        // nothing is asked after yes to all or cancel.
        QCOMPARE(columns.size(), int(answers.size()));
        m_editor->undo();
        QCOMPARE(m_editor->text(), QByteArray("a a a a"));
        QVERIFY(!m_editor->canUndo());
        m_editor->redo();
        QCOMPARE(m_editor->text(), result);
    }

    void searchSelectsTheMatch()
    {
        m_editor->setText(cp("jeden\r\ndwa żółw trzy żółw"));
        m_editor->setCaretXY({1, 1});
        // Without options the search runs forward from the caret, ignores case and selects the
        // match without changing the text. The second line has the word at columns 5 and 15, and
        // an end column of 9 is just past its four letters.
        QCOMPARE(m_editor->searchReplace(cp("ŻÓŁW"), {}, {}), 1);
        QCOMPARE(m_editor->selStart(), (BufferCoord{2, 5}));
        QCOMPARE(m_editor->selEnd(), (BufferCoord{2, 9}));
        QCOMPARE(m_editor->searchReplace(cp("żółw"), {}, {}), 1);  // the next one, from the selection
        QCOMPARE(m_editor->selStart(), (BufferCoord{2, 15}));
        // From the last match there is nothing ahead. The search returns 0 and does not start
        // again from the top.
        QCOMPARE(m_editor->searchReplace(cp("żółw"), {}, {}), 0);
        // The failed search left the match at column 15 selected, and a backward search starts
        // before that selection. It finds column 5; starting from the selection's end it would
        // find column 15 again.
        QCOMPARE(m_editor->searchReplace(cp("żółw"), {}, TSynEdit::Backwards), 1);
        QCOMPARE(m_editor->selStart(), (BufferCoord{2, 5}));
    }

    // The block's start, then its end, as scripts set them; and the other way round.
    void blockStartAndEnd()
    {
        m_editor->loadText("abc\r\nde\r\nfgh");
        m_editor->setCaretXY({1, 1});
        m_editor->setSelStart({1, 2});
        m_editor->setSelEnd({2, 2});
        QCOMPARE(m_editor->selText(), QByteArray("bc\r\nd"));
        m_editor->setCaretXY({1, 1});
        m_editor->setSelEnd({3, 2});
        m_editor->setSelStart({2, 1});
        QCOMPARE(m_editor->selText(), QByteArray("de\r\nf"));
        m_editor->setSelection({1, 1}, {1, 3});
        m_editor->setSelStart({2, 1});
        QVERIFY(!m_editor->selAvail());
        QCOMPARE(m_editor->selStart(), (BufferCoord{2, 1}));
    }

    void columnSelection()
    {
        m_editor->loadText(cp("abcdef\r\nąęśćżź\r\nab\r\nuvwxyz"));
        m_editor->setSelectionMode(TSynEdit::SelectionMode::Column);
        m_editor->setSelection({1, 2}, {4, 5});
        QVERIFY(m_editor->selAvail());
        QCOMPARE(m_editor->selStart(), (BufferCoord{1, 2}));
        QCOMPARE(m_editor->selEnd(), (BufferCoord{4, 5}));
        QCOMPARE(m_editor->selText(), cp("bcd\r\nęść\r\nb\r\nvwx"));
        // Five rows go into a block of four lines, row by row, each in place of that line's part
        // of the block. The fifth has no line to go to, so a new one is added and filled with a
        // space up to column 2, the block's left edge.
        m_editor->setSelText("12\r\n34\r\n56\r\n78\r\n90");
        QCOMPARE(m_editor->text(), cp("a12ef\r\ną34żź\r\na56\r\nu78yz\r\n 90"));
        m_editor->undo();
        QCOMPARE(m_editor->text(), cp("abcdef\r\nąęśćżź\r\nab\r\nuvwxyz"));

        m_editor->setSelectionMode(TSynEdit::SelectionMode::Line);
        m_editor->setSelection({2, 3}, {3, 1});
        QCOMPARE(m_editor->selText(), cp("ąęśćżź\r\nab\r\n"));
        m_editor->setSelectionMode(TSynEdit::SelectionMode::Normal);
        m_editor->setSelection({2, 3}, {3, 2});
        QCOMPARE(m_editor->selText(), cp("śćżź\r\na"));
    }

    void keyPressedChangesTheCharacter()
    {
        QList<char> seen;
        // The handler can change a character or drop it by setting it to 0. Of the five typed, a
        // becomes b, x is dropped, c and the last letter pass, and q becomes a Polish letter, so
        // four are stored and the caret ends in column 5.
        connect(m_editor.get(), &TSynEdit::keyPressed, this, [&](char &key) {
            seen.append(key);
            if (key == 'a')
                key = 'b';
            else if (key == 'x')
                key = 0;
            else if (key == 'q')
                key = char(0xB9);  // ą
        });
        type(m_editor.get(), QString::fromUtf8("axcqł"));
        QCOMPARE(m_editor->text(), cp("bcął"));
        // The handler sees what was typed, the dropped x included, and gets the last letter as its
        // Windows-1250 byte 0xB3.
        QCOMPARE(seen, (QList<char>{'a', 'x', 'c', 'q', char(0xB3)}));
        QCOMPARE(m_editor->caretX(), 5);
    }

    void keyDownCanSwallowTheKey()
    {
        connect(m_editor.get(), &TSynEdit::keyDown, this, [](int &key, Qt::KeyboardModifiers) {
            // A key set to 0 goes no further, so Return adds no line end. Left is not touched and
            // still moves the caret, which is why c lands between a and b.
            if (key == Qt::Key_Return)
                key = 0;
        });
        QTest::keyClicks(m_editor.get(), "ab");
        QTest::keyClick(m_editor.get(), Qt::Key_Return);
        QTest::keyClick(m_editor.get(), Qt::Key_Left);
        QTest::keyClicks(m_editor.get(), "c");
        QCOMPARE(m_editor->text(), QByteArray("acb"));
    }

    void typedCharactersUndoOneByOne()
    {
        m_editor->loadText({});
        QTest::keyClicks(m_editor.get(), "abc");
        // Scintilla by itself joins characters typed in a row into one undo step. The editor has
        // to keep them apart, so that one undo takes away c alone.
        m_editor->undo();
        QCOMPARE(m_editor->text(), QByteArray("ab"));
    }

    void programShortcutsAreNotBound_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Scintilla's stock key map gives editing commands to some of these, such as cutting the
        // line for Ctrl+L or turning the selection to lower case for Ctrl+U. They must do nothing
        // in the editor itself.
        for (const int key : {Qt::Key_L, Qt::Key_D, Qt::Key_T, Qt::Key_U, Qt::Key_Slash, Qt::Key_BracketLeft})
            QTest::newRow(qPrintable(QKeySequence(key | Qt::CTRL).toString())) << key << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift+L") << int(Qt::Key_L) << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+Shift+U") << int(Qt::Key_U) << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+Shift+T") << int(Qt::Key_T) << int(Qt::ControlModifier | Qt::ShiftModifier);
    }
    void programShortcutsAreNotBound()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        m_editor->loadText("One\r\nTwo");
        // With everything selected and both cases in the text, a command that changes case,
        // deletes or doubles text would show in the comparison.
        m_editor->selectAll();
        QTest::keyClick(m_editor.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(m_editor->text(), QByteArray("One\r\nTwo"));
        QCOMPARE(m_editor->lines().count(), 2);
        // The plain editing keys stay.
        QTest::keyClick(m_editor.get(), Qt::Key_X, Qt::ControlModifier);
        // Cutting empties the text only if all of it is still selected. A shortcut that merely
        // moved the caret would get past the text comparison above and be caught here.
        QCOMPARE(m_editor->text(), QByteArray());
        QTest::keyClick(m_editor.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_editor->text(), QByteArray("One\r\nTwo"));
    }

    void ctrlEExpandsTheWord()
    {
        TSynAutoComplete completion;
        // A line in square brackets opens an entry: the keyword, then perhaps a bar and a
        // description. The lines after it are the text to insert, in which a bar marks the caret's
        // place. The empty line after the table entry does not show up in the expansion.
        completion.setCompletionList({"; tags", "[table|a table]", "<table>", "  <tr><td>|</td></tr>", "</table>", "",
                                      "[tr]", "<tr>|</tr>", "[b]", "[br|line break]", "<br>", "[bold]", "<b>|</b>"});
        completion.setEditor(m_editor.get());
        QSignalSpy expanded(&completion, &TSynAutoComplete::expanded);

        m_editor->setText("  x tab");
        m_editor->setCaretX(8);
        QTest::keyClick(m_editor.get(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(expanded.size(), 1);
        QCOMPARE(m_editor->text(), QByteArray("  x <table>\r\n    <tr><td></td></tr>\r\n  </table>"));
        QCOMPARE(m_editor->caretXY(), (BufferCoord{2, 13}));
        m_editor->undo();
        QCOMPARE(m_editor->text(), QByteArray("  x tab"));

        // An exact keyword wins over longer ones.
        m_editor->setText("b");
        m_editor->setCaretX(2);
        // "b" also begins "br" and "bold", yet no choice is offered. The entry for b has no text,
        // as the next one follows directly; the typed word stays and expanded is still emitted.
        QVERIFY(completion.execute());
        QCOMPARE(m_editor->text(), QByteArray("b"));
        QCOMPARE(expanded.size(), 2);

        // Several matches: a choice list to pick from.
        m_editor->setText("r t");
        m_editor->setCaretX(4);
        QVERIFY(completion.execute());
        QVERIFY(m_editor->isListActive());
        // Both "table" and "tr" begin with t. The list opens on the first, so one step down
        // reaches tr, and Return puts its text in place of the t.
        QTest::keyClick(m_editor.get(), Qt::Key_Down);
        QTest::keyClick(m_editor.get(), Qt::Key_Return);
        // Waits for the signal, as the choice made in the list may be acted on only when the event
        // loop runs.
        QTRY_COMPARE(expanded.size(), 3);
        QCOMPARE(m_editor->text(), QByteArray("r <tr></tr>"));
        QCOMPARE(m_editor->caretX(), 7);

        m_editor->setText("zzz");
        m_editor->setCaretX(4);
        // No keyword begins with these letters: execute returns false and leaves the text as it
        // is.
        QVERIFY(!completion.execute());
        QCOMPARE(m_editor->text(), QByteArray("zzz"));
    }

    void scrollHint()
    {
        QByteArray text;
        for (int i = 1; i <= 500; ++i)
            text += "line " + QByteArray::number(i) + "\r\n";
        m_editor->setText(text);
        QScrollBar *bar = m_editor->verticalScrollBar();
        // The text must be much longer than the window, or the slider could not reach position 41.
        QVERIFY(bar->maximum() > 100);
        bar->setSliderDown(true);
        bar->setSliderPosition(41);
        QTRY_COMPARE(QToolTip::text(), QString("Linia: 42"));
        bar->setSliderDown(false);
        QCOMPARE(m_editor->topLine(), 42);
    }

    void statusAndSpecialLines()
    {
        QSignalSpy status(m_editor.get(), &TSynEdit::statusChanged);
        m_editor->setText("a\r\nb\r\nc");
        m_editor->setCaretXY({2, 2});
        QTRY_VERIFY(!status.isEmpty());
        QList<int> painted;
        connect(m_editor.get(), &TSynEdit::specialLineColors, this,
                [&](int line, bool &special, QColor &fg, QColor &bg) {
                    painted.append(line);
                    if (line == 2) {
                        special = true;
                        fg = Qt::yellow;
                        bg = Qt::red;
                    }
                });
        // A repaint draws before it returns, so the handler has run by the next line and the list
        // can be checked without waiting.
        m_editor->viewport()->repaint();
        QVERIFY(painted.contains(2));
        QVERIFY(m_editor->SendScintilla(QsciScintillaBase::SCI_MARKERGET, 1L) != 0);
        QVERIFY(m_editor->SendScintilla(QsciScintillaBase::SCI_MARKERGET, 0L) == 0);
    }

    void wordsAndGutter()
    {
        m_editor->setText(cp("<p>zażółć gęślą</p>"));
        // Column 8 is inside the first word and column 12 inside the second. Polish letters have
        // to count as word characters, or the word would break at them.
        QCOMPARE(m_editor->wordAtRowCol({1, 8}), cp("zażółć"));
        QCOMPARE(m_editor->wordAtRowCol({1, 12}), cp("gęślą"));
        TSynEdit::Gutter gutter = m_editor->gutter();
        gutter.leadingZeros = true;
        gutter.digitCount = 3;
        m_editor->setGutter(gutter);
        QCOMPARE(m_editor->gutterLineNumber(7), QString("007"));
        gutter.zeroStart = true;
        m_editor->setGutter(gutter);
        QCOMPARE(m_editor->gutterLineNumber(7), QString("006"));
        m_editor->viewport()->repaint();  // the gutter shows the numbers it is given
        QByteArray shown(8, '\0');
        shown.resize(
            m_editor->SendScintilla(QsciScintillaBase::SCI_MARGINGETTEXT, 0UL, static_cast<void *>(shown.data())));
        QCOMPARE(shown, QByteArray("000"));
        m_editor->setText("(a[b]c)");
        // The inner pair of square brackets is passed over and the outer bracket at column 7
        // found. Column 2 holds a letter, which gives an empty optional.
        QCOMPARE(m_editor->matchingBracket({1, 1}), std::optional<BufferCoord>(BufferCoord{1, 7}));
        QVERIFY(!m_editor->matchingBracket({1, 2}));
    }

    void textAndBytesGoThroughTheDocumentsCodePage_data()
    {
        QTest::addColumn<int>("codePage");
        // every code page with Polish letters (0 has none)
        for (int codePage = 1; codePage < shell::codepages::IloscKodowan; ++codePage)
            QTest::newRow(shell::codepages::NazwyKodowan[codePage]) << codePage;
    }
    void textAndBytesGoThroughTheDocumentsCodePage()
    {
        // What a dialog writes into an 8-bit page and reads back from it.
        QFETCH(int, codePage);
        namespace cp = shell::codepages;
        // Inside this function cp is the code page namespace and hides the cp() helper of the same
        // name, so the expected bytes come from its letter table.
        m_editor->setLetters(cp::LiteryEdytora(codePage));
        const QString letters = QString::fromUtf8("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
        QByteArray bytes;
        // The table is read in the order of the letters string above, capitals first; the two
        // orders have to agree, or the expected bytes would belong to other letters. The plain
        // prefix checks that ASCII passes unchanged.
        for (int c = 0; c < cp::IloscLiter; ++c)
            bytes += char(cp::LiteryKodowan[codePage][c]);
        QCOMPARE(m_editor->bytesOf(QStringLiteral("<a>") + letters), QByteArray("<a>") + bytes);
        QCOMPARE(m_editor->textOf(QByteArray("<a>") + bytes), QStringLiteral("<a>") + letters);
    }

    void inputMethodCommitsStoreTheDocumentsByte_data()
    {
        QTest::addColumn<int>("codePage");
        QTest::newRow("Windows-1250") << int(shell::codepages::Windows1250);
        QTest::newRow("CP852") << int(shell::codepages::Ibm852);
    }
    void inputMethodCommitsStoreTheDocumentsByte()
    {
        QFETCH(int, codePage);
        namespace cp = shell::codepages;
        m_editor->setLetters(cp::LiteryEdytora(codePage));
        QList<char> seen;
        // The hook must be connected before the first commit, as it turns the Windows-1250 byte
        // into the document's. On CP852 the small letter a with a tail arrives as 0xB9 and is
        // stored as 0xA5.
        mapTypedLetters(*m_editor, &seen);
        QSignalSpy changes(m_editor.get(), &TSynEdit::changed);
        const QString letters = QString::fromUtf8("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
        QByteArray expected;
        QList<char> typed;
        for (int c = 0; c < cp::IloscLiter; ++c) {
            commit(m_editor.get(), letters.mid(c, 1));
            expected += char(cp::LiteryKodowan[codePage][c]);
            typed.append(char(cp::LiteryKodowan[cp::Windows1250][c]));
            QCOMPARE(m_editor->text(), expected);
        }
        QCOMPARE(seen, typed);  // the hook saw each letter as its Windows-1250 byte
        QCOMPARE(m_editor->caretX(), cp::IloscLiter + 1);
        // One notice for each committed letter: the mapping in the hook does not count as a second
        // change.
        QCOMPARE(changes.size(), cp::IloscLiter);

        // The hook may swallow a commit or type something else; a commit of several characters
        // goes through it one by one, and each is undone on its own.
        m_editor->loadText({});
        // Takes off the mapping hook first, or it would run on the same keys as the one connected
        // next.
        disconnect(m_editor.get(), &TSynEdit::keyPressed, nullptr, nullptr);
        connect(m_editor.get(), &TSynEdit::keyPressed, this, [](char &key) {
            if (key == 'x')
                key = 0;
            else if (key == 'q')
                key = 'Q';
        });
        // The three characters go through the hook in turn: a is kept, x is dropped and q becomes
        // Q. The undo below then takes back Q alone.
        commit(m_editor.get(), "axq");
        QCOMPARE(m_editor->text(), QByteArray("aQ"));
        m_editor->undo();
        QCOMPARE(m_editor->text(), QByteArray("a"));
    }

    void caretStaysWhenItsLineIsRewritten_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("throughLines");
        QTest::addColumn<int>("column");
        QTest::newRow("longer line") << QByteArray("<p class=\"x\">tekst</p>") << false << 9;
        QTest::newRow("longer, through the line list") << QByteArray("<p class=\"x\">tekst</p>") << true << 9;
        // The caret was at column 9. The new line has three characters and ends at column 4, so
        // the caret is drawn back to that end and not left standing beyond it, as setCaretX would
        // allow.
        QTest::newRow("shorter line: at its end") << QByteArray("<p>") << false << 4;
        QTest::newRow("shorter, through the line list") << QByteArray("<p>") << true << 4;
    }
    void caretStaysWhenItsLineIsRewritten()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, throughLines);
        QFETCH(int, column);
        m_editor->loadText("first\r\n<p>tekst</p>\r\nlast");
        m_editor->setCaretXY({2, 9});
        // The caret's line can be rewritten by number through the line list or directly with
        // setLineText. Both routes must treat the caret alike.
        if (throughLines)
            m_editor->lines().setLine(2, line);
        else
            m_editor->setLineText(line);
        QCOMPARE(m_editor->lines().line(2), line);
        QCOMPARE(m_editor->caretXY(), (BufferCoord{2, column}));
        // Another line rewritten leaves the caret where it stands too.
        m_editor->lines().setLine(1, "a much longer first line");
        QCOMPARE(m_editor->caretXY(), (BufferCoord{2, column}));
    }

    void contextMenuHookRunsBeforeTheMenu()
    {
        QMenu menu;
        QAction *item = menu.addAction("placeholder");
        m_editor->setPopupMenu(&menu);
        QList<QPoint> asked;
        bool shownBeforeHook = false;
        connect(m_editor.get(), &TSynEdit::popupMenuRequested, this, [&](QPoint pos) {
            asked.append(pos);
            shownBeforeHook = menu.isVisible();
            // Reads the word under the point it is given and writes it into the menu. The item can
            // show the clicked word only if this runs before the menu opens.
            item->setText(QString::fromLatin1(m_editor->wordAtRowCol(m_editor->coordAtPixel(pos))));
        });
        QSignalSpy shown(&menu, &QMenu::aboutToShow);
        m_editor->loadText("alpha beta gamma");
        // Column 8 is the second letter of "beta". The offset moves the point off the letter's
        // left edge and to the middle of the line's height, so that it falls clearly inside the
        // word.
        const QPoint at = m_editor->pixelPosOf({1, 8}) + QPoint(2, m_editor->lineHeight() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, m_editor->viewport()->mapToGlobal(at));
        // sendEvent returns after the event has been handled, so the hook's record can be compared
        // at once; the menu itself may open a little later, hence the wait for it.
        QApplication::sendEvent(m_editor->viewport(), &event);
        QCOMPARE(asked, QList<QPoint>{at});
        QVERIFY(!shownBeforeHook);
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(item->text(), QString("beta"));  // built for the word clicked, in time
        menu.close();

        // The menu key asks at the caret.
        m_editor->setCaretXY({1, 3});
        // The event carries the point 0, 0, which is not where the caret stands. The hook must be
        // given the caret's position instead of the event's.
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0), m_editor->mapToGlobal(QPoint(0, 0)));
        QApplication::sendEvent(m_editor.get(), &key);
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.last(), m_editor->caretPixelPos());
        menu.close();
    }

    void shiftKeysFollowTheSelectionMode()
    {
        m_editor->loadText(cp("abcdef\r\nąęśćżź\r\nab\r\nuvwxyz"));
        m_editor->setSelectionMode(TSynEdit::SelectionMode::Column);
        m_editor->setCaretXY({1, 2});
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down})
            QTest::keyClick(m_editor.get(), key, Qt::ShiftModifier);
        QVERIFY(m_editor->SendScintilla(QsciScintillaBase::SCI_SELECTIONISRECTANGLE));
        QCOMPARE(m_editor->selStart(), (BufferCoord{1, 2}));
        QCOMPARE(m_editor->selEnd(), (BufferCoord{4, 4}));
        QCOMPARE(m_editor->selText(), cp("bc\r\nęś\r\nb\r\nvw"));
        // End with Shift moves the block's edge as well and must not turn the rectangle into a
        // stream selection.
        QTest::keyClick(m_editor.get(), Qt::Key_End, Qt::ShiftModifier);
        QVERIFY(m_editor->SendScintilla(QsciScintillaBase::SCI_SELECTIONISRECTANGLE));

        m_editor->setSelectionMode(TSynEdit::SelectionMode::Line);
        m_editor->setCaretXY({2, 3});
        QTest::keyClick(m_editor.get(), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(m_editor->selText(), cp("ąęśćżź\r\n"));
        QTest::keyClick(m_editor.get(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(m_editor->selText(), cp("ąęśćżź\r\nab\r\n"));
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(m_editor.get(), Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(m_editor->selText(), cp("abcdef\r\nąęśćżź\r\n"));
        QTest::keyClick(m_editor.get(), Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(m_editor->selText(), cp("ąęśćżź\r\nab\r\nuvwxyz"));
        QVERIFY(!m_editor->SendScintilla(QsciScintillaBase::SCI_SELECTIONISRECTANGLE));

        // Normal mode keeps the stream selection.
        m_editor->setSelectionMode(TSynEdit::SelectionMode::Normal);
        m_editor->setCaretXY({1, 2});
        QTest::keyClick(m_editor.get(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(m_editor.get(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(m_editor->selText(), cp("bcdef\r\nąę"));
    }

    void searchFollowsTheCodePage_data()
    {
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("typed");  // Windows-1250, as typed in a search box
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("found");  // column of the match, 0 for none
        namespace pages = shell::codepages;
        using O = TSynEdit;
        // TypedText marks the search text as Windows-1250, which has to be brought to the
        // document's code page before it is compared.
        const int anyCase = O::TypedText;
        QTest::newRow("CP852: 'ą' finds 'Ą'")
            << int(pages::Ibm852) << QByteArray("x \xA4 y") << cp("ą") << anyCase << 3;
        QTest::newRow("CP852: 'Ą' finds 'ą'")
            << int(pages::Ibm852) << QByteArray("x \xA5 y") << cp("Ą") << anyCase << 3;
        // Byte 0xB9 is the typed letter in Windows-1250 but a box sign in CP852. Comparing the
        // bytes as they are would find it, so the row expects no match.
        QTest::newRow("CP852: 'ą' does not fold to a box sign")
            << int(pages::Ibm852) << QByteArray("x \xB9 y") << cp("ą") << anyCase << 0;
        QTest::newRow("CP852: match case")
            << int(pages::Ibm852) << QByteArray("x \xA4 \xA5") << cp("ą") << (anyCase | O::MatchCase) << 5;
        // The first letter is a word character on CP852, so the "la" right after it is not a word
        // of its own and the match is the one at column 5.
        QTest::newRow("CP852: 'Ą' is a word character")
            << int(pages::Ibm852) << QByteArray("\xA4la la") << QByteArray("la") << (anyCase | O::WholeWord) << 5;
        // The literal is split because a hexadecimal escape takes in all hex digits that follow
        // it, and a and b are such digits.
        QTest::newRow("Mazovia: 'ż' finds 'Ż'")
            << int(pages::Mazovia) << QByteArray("\xA1") + "aba" << cp("żaba") << anyCase << 1;
        QTest::newRow("Windows-1250: 'ą' finds 'Ą'")
            << int(pages::Windows1250) << cp("x Ą y") << cp("ą") << anyCase << 3;
        QTest::newRow("ISO 8859-2: 'ś' finds 'Ś'")
            << int(pages::Iso88592) << QByteArray("\xA6wit") << cp("świt") << anyCase << 1;
    }
    void searchFollowsTheCodePage()
    {
        QFETCH(int, codePage);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, typed);
        QFETCH(int, options);
        QFETCH(int, found);
        m_editor->setLetters(shell::codepages::LiteryEdytora(codePage));
        m_editor->loadText(text);
        // Without Replace the call returns 1 for a match and 0 for none, which is what the
        // comparison gives as a number.
        QCOMPARE(m_editor->searchReplace(typed, {}, TSynEdit::SearchOptions(options) | TSynEdit::EntireScope),
                 found > 0);
        if (found > 0)
            QCOMPARE(m_editor->selStart(), (BufferCoord{1, found}));
    }

    void replaceAllIsOneStepAndOneChange()
    {
        QByteArray text;
        for (int i = 0; i < 2000; ++i)
            text += "<td class=\"nazwa\">Nazwa " + QByteArray::number(i) + "</td>\r\n";
        m_editor->loadText(text);
        // The caret stands in the middle of the text, and the run must still reach the lines above
        // it. Each line has two matches, one in lower case and one with a capital, so 2000 lines
        // make 4000.
        m_editor->setCaretXY({1000, 3});
        QSignalSpy changes(m_editor.get(), &TSynEdit::changed);
        QCOMPARE(m_editor->searchReplace("nazwa", "nazwisko",
                                         TSynEdit::Replace | TSynEdit::ReplaceAll | TSynEdit::EntireScope),
                 4000);
        QCOMPARE(changes.size(), 1);
        QByteArray expected = text;
        // QByteArray::replace heeds case, so both spellings are replaced in turn. The new word
        // contains neither of them, so the second pass does not touch the work of the first.
        expected.replace("nazwa", "nazwisko").replace("Nazwa", "nazwisko");
        QCOMPARE(m_editor->text(), expected);
        m_editor->undo();
        QCOMPARE(m_editor->text(), text);
        QVERIFY(!m_editor->canUndo());
        // The undo of 4000 replacements adds one notice to the one from the run.
        QCOMPARE(changes.size(), 2);
    }

    void replaceAllKeepsBookmarks()
    {
        m_editor->loadText("a x\r\nb x\r\nc x x");
        // Both bookmarks stand before the first match on their lines, so the longer replacement
        // must move neither their line nor their column.
        m_editor->setBookmark(3, {2, 1});
        m_editor->setBookmark(5, {3, 2});
        QCOMPARE(m_editor->searchReplace("x", "yy", TSynEdit::Replace | TSynEdit::ReplaceAll | TSynEdit::EntireScope),
                 4);
        QCOMPARE(m_editor->text(), QByteArray("a yy\r\nb yy\r\nc yy yy"));
        BufferCoord pos;
        QVERIFY(m_editor->getBookmark(3, pos));
        QCOMPARE(pos, (BufferCoord{2, 1}));
        QVERIFY(m_editor->getBookmark(5, pos));
        QCOMPARE(pos, (BufferCoord{3, 2}));
        QCOMPARE(m_editor->caretXY(), (BufferCoord{3, 8}));  // after the last replacement
    }

    void replaceAllUndoAndRedo_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("undo and redo") << false;
        QTest::newRow("Ctrl+Z and Ctrl+Y") << true;
    }

    // Undoing and redoing a replace-all brings back each text exactly, keeps the bookmarks on
    // their lines and leaves the steps before it undoable.
    void replaceAllUndoAndRedo()
    {
        QFETCH(bool, byKeys);
        const QByteArray text = cp("<td>Nazwa żółw</td>\r\n<td>nazwa</td>\r\nNAZWA i nazwa\r\n");
        m_editor->loadText(text);
        m_editor->setCaretXY({4, 1});
        // Makes an earlier undo step on the empty fourth line; the end of the test checks that it
        // can still be undone after the replace-all has gone back and forth.
        m_editor->setSelText("koniec");
        m_editor->setBookmark(2, {3, 4});
        QSignalSpy changes(m_editor.get(), &TSynEdit::changed);
        QCOMPARE(m_editor->searchReplace("nazwa", cp("nazwiskó"),
                                         TSynEdit::Replace | TSynEdit::ReplaceAll | TSynEdit::EntireScope),
                 4);
        const QByteArray replaced = cp("<td>nazwiskó żółw</td>\r\n<td>nazwiskó</td>\r\nnazwiskó i nazwiskó\r\nkoniec");
        QCOMPARE(m_editor->text(), replaced);
        QVERIFY(m_editor->isModified());
        // Takes one step back or forward, by method or by key. The keys must reach the same undo
        // as the methods do, so both rows share all the checks.
        const auto step = [&](bool undo) {
            if (!byKeys)
                undo ? m_editor->undo() : m_editor->redo();
            else
                QTest::keyClick(m_editor.get(), undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
        };
        BufferCoord pos;
        // Two rounds show that a redo leaves the step ready to be undone again, with the text and
        // the bookmark's line as after the first run.
        for (int round = 0; round < 2; ++round) {
            step(true);
            QCOMPARE(m_editor->text(), text + "koniec");
            step(false);
            QCOMPARE(m_editor->text(), replaced);
            QVERIFY(m_editor->getBookmark(2, pos));
            QCOMPARE(pos.line, 3);
        }
        // One notice for the run and four for two rounds of undo and redo.
        QCOMPARE(changes.size(), 5);
        step(true);
        // The first of these undoes the replace-all, the second the inserted word, which brings
        // back the loaded text and clears the modified flag.
        step(true);
        QCOMPARE(m_editor->text(), text);
        QVERIFY(!m_editor->isModified());
        QVERIFY(m_editor->getBookmark(2, pos));
        QCOMPARE(pos.line, 3);
    }

    // A read-only text is left as it is, and no undo step stands for the refused run.
    void replaceAllInReadOnlyTextLeavesNoStep()
    {
        m_editor->loadText("a a\r\na");
        m_editor->setReadOnly(true);
        m_editor->searchReplace("a", "bb", TSynEdit::Replace | TSynEdit::ReplaceAll | TSynEdit::EntireScope);
        // Scintilla reports nothing to undo while the text is read-only, so the check of canUndo
        // means something only after this.
        m_editor->setReadOnly(false);
        QCOMPARE(m_editor->text(), QByteArray("a a\r\na"));
        QVERIFY(!m_editor->canUndo());
    }

    void inputMethodsSeeTheCaretLine()
    {
        m_editor->loadText(cp("pierwsza\r\nżółw i jeż\r\nostatnia"));
        m_editor->setCaretXY({2, 6});
        QWidget *widget = m_editor.get();
        // Input methods get the caret's line alone, as Unicode and without its line end, not the
        // whole document. Their cursor position counts from 0, so column 6 is position 5, after
        // the first word and the space.
        QCOMPARE(widget->inputMethodQuery(Qt::ImSurroundingText).toString(), QString::fromUtf8("żółw i jeż"));
        QCOMPARE(widget->inputMethodQuery(Qt::ImCursorPosition).toInt(), 5);
        QCOMPARE(widget->inputMethodQuery(Qt::ImTextBeforeCursor).toString(), QString::fromUtf8("żółw "));
        QCOMPARE(widget->inputMethodQuery(Qt::ImTextAfterCursor).toString(), QString::fromUtf8("i jeż"));
    }

    void changedComesOnceAfterEachEdit()
    {
        m_editor->loadText("abc");
        QList<QByteArray> seen;
        // The text is read inside the notice, which shows that the edit is finished by then:
        // replacing "xa" with "AB" must not be heard with the old text gone and the new not yet
        // there.
        connect(m_editor.get(), &TSynEdit::changed, this, [&] { seen.append(m_editor->text()); });
        QTest::keyClicks(m_editor.get(), "x");
        m_editor->setSelection({1, 1}, {1, 3});
        m_editor->setSelText("AB");
        m_editor->undo();
        m_editor->lines().add("d");
        // Compared without running the event loop, so these four notices come during the calls
        // themselves.
        QCOMPARE(seen, (QList<QByteArray>{"xabc", "ABbc", "xabc", "xabc\r\nd"}));
        // A command of the control run directly is heard once the event loop runs.
        m_editor->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
        m_editor->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, 1UL, "!");
        // The message went round the editor's own methods, so its notice comes later and has to be
        // waited for. The caret move before it adds none.
        QTRY_COMPARE(seen.size(), 5);
        QCOMPARE(seen.last(), QByteArray("xabc\r\nd!"));
    }

    void changeCountGrowsWithEveryEditOnly()
    {
        m_editor->loadText("abc");
        quint64 count = m_editor->changeCount();
        // Caret, selection, scrolling and reading leave it.
        m_editor->setCaretXY({1, 3});
        m_editor->setSelection({1, 1}, {1, 2});
        m_editor->setTopLine(1);
        (void)m_editor->text();
        QCOMPARE(m_editor->changeCount(), count);
        // Typing, an edit that restores the text, undo and a direct command of the control
        // each raise it at once.
        const auto grew = [&] {
            // Compares with the last value and then takes the new one as the mark, so each call
            // tells about the edit just made and not about an earlier one.
            const bool up = m_editor->changeCount() > count;
            count = m_editor->changeCount();
            return up;
        };
        QTest::keyClicks(m_editor.get(), "x");
        QVERIFY(grew());
        m_editor->setText("xbc");
        QVERIFY(grew());
        m_editor->undo();
        QVERIFY(grew());
        // Unlike the changed notice, the count has to be up right after a direct message, with no
        // event loop run in between.
        m_editor->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, 1UL, "!");
        QVERIFY(grew());
        m_editor->loadText("abc");
        QVERIFY(grew());
    }

    void accessibleTextCountsCharacters()
    {
        m_editor->loadText(cp("zażółć\r\ngęślą jaźń\r\nkoniec"));
        // Qt keeps the interface and owns it, so it is not deleted here. It is used through the
        // whole test and has to follow the edits made meanwhile.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(m_editor.get());
        QVERIFY(accessible);
        QAccessibleTextInterface *text = accessible->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 6 + 2 + 10 + 2 + 6);
        QCOMPARE(text->text(8, 13), QString::fromUtf8("gęślą"));
        m_editor->setCaretXY({2, 7});
        QCOMPARE(text->cursorPosition(), 14);
        int start = 0;
        int end = 0;
        QCOMPARE(text->textAtOffset(15, QAccessible::WordBoundary, &start, &end), QString::fromUtf8("jaźń"));
        QCOMPARE(start, 14);
        QCOMPARE(end, 18);
        QCOMPARE(text->textAtOffset(22, QAccessible::LineBoundary, &start, &end), QString::fromUtf8("koniec"));
        QCOMPARE(start, 20);
        // The first argument is the index of the selection; the end offset is exclusive, so 2 to 6
        // covers the last four letters of the first word.
        text->setSelection(0, 2, 6);
        QCOMPARE(m_editor->selText(), cp("żółć"));
        text->selection(0, &start, &end);
        QCOMPARE(start, 2);
        QCOMPARE(end, 6);
        m_editor->setCaretXY({3, 1});
        m_editor->setSelText(cp("ł"));
        // The inserted letter makes 26 into 27, so the count is taken from the text as it is now
        // and not kept from the first question.
        QCOMPARE(text->characterCount(), 27);
        QCOMPARE(text->text(20, 22), QString::fromUtf8("łk"));
    }
};

VORNIK_TEST_MAIN(TestSynEdit)
#include "tst_synedit.moc"
