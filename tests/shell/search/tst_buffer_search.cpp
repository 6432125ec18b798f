// The search of the editor control over a document's bytes with the code page's letters, as
// the find commands run it: whole words and case with Polish letters in Windows-1250 and
// CP852, backwards, from the caret, in the selection (a column block too), no wrapping.
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "shell/code_pages/code_page_conversion.h"
#include "shell/code_pages/editor_letters.h"
#include "shell/search/search_options.h"
#include "support/test_environment.h"

namespace {

// The numbers by which Konwertuj() and LiteryEdytora() know the two code pages under test.
constexpr int Windows1250 = 2;
constexpr int Cp852 = 3;

// Encodes one byte for each letter, so the columns in the tables count letters: "Żółw" at the
// start of a line runs from column 1 to an end of 5, just past its last letter.
QByteArray cp1250(const char *utf8) { return platform::cp1250::encode(QString::fromUtf8(utf8)); }

// "Żółw ŻÓŁW żółwik" / "zółw żółw." in a code page.
QByteArray tekst(int kodowanie)
{
    return shell::codepages::Konwertuj(Windows1250, kodowanie, cp1250("Żółw ŻÓŁW żółwik\r\nzółw żółw."));
}

}  // namespace

// Lets BufferCoord be a column of test data and be fetched by QFETCH.
Q_DECLARE_METATYPE(BufferCoord)

namespace QTest {
// Makes a failed QCOMPARE print a position as line:column. Qt Test releases the string with
// delete[], so it has to come from qstrdup().
template <>
inline char *toString(const BufferCoord &c)
{
    return qstrdup(QByteArray::number(c.line) + ":" + QByteArray::number(c.column));
}
}  // namespace QTest

// The data tables describe a search by its options, its start and the expected place; search() and
// replaceAll() turn a row into a StanSzukania, let shell::OpcjeSzukania() make the control's
// options from it and run searchReplace(). The options thus take the same path as in the find
// commands, without a window or dialog.
class TestBufferSearch : public QObject {
    Q_OBJECT
private slots:
    void search_data()
    {
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QString>("find");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<bool>("fromCaret");
        QTest::addColumn<bool>("selectionOnly");
        QTest::addColumn<bool>("column");  // the selection is a column block
        QTest::addColumn<BufferCoord>("from");  // caret, or the selection's start
        QTest::addColumn<BufferCoord>("to");  // the selection's end (= from: none)
        QTest::addColumn<int>("found");
        QTest::addColumn<BufferCoord>("matchStart");
        QTest::addColumn<BufferCoord>("matchEnd");
        const BufferCoord start{1, 1};
        // Fills the match columns of rows that find nothing; search() does not compare them then.
        const BufferCoord none{0, 0};
        for (const int cp : {Windows1250, Cp852}) {
            const QByteArray name = cp == Windows1250 ? "cp1250 " : "cp852 ";
            QTest::newRow(name + "any case, first in the text")
                << cp << "ŻÓŁW" << false << false << false << false << false << false << BufferCoord{2, 3}
                << BufferCoord{2, 3} << 1 << BufferCoord{1, 1} << BufferCoord{1, 5};
            // "Żółw" at column 1 differs in the case of its last three letters, so the match is
            // the second word.
            QTest::newRow(name + "case matters") << cp << "ŻÓŁW" << true << false << false << false << false << false
                                                 << start << start << 1 << BufferCoord{1, 6} << BufferCoord{1, 10};
            QTest::newRow(name + "case matters, small letters inside a word")
                << cp << "żółw" << true << false << false << false << false << false << start << start << 1
                << BufferCoord{1, 11} << BufferCoord{1, 15};
            // From column 7 the search passes "żółwik", since a letter follows the match, and
            // "zółw", since its first letter differs. The full stop after the last word ends it as
            // a word.
            QTest::newRow(name + "whole words skip żółwik and zółw")
                << cp << "żółw" << true << true << false << true << false << false << BufferCoord{1, 7}
                << BufferCoord{1, 7} << 1 << BufferCoord{2, 6} << BufferCoord{2, 10};
            // Backwards without fromCaret begins at the end of the text, although the caret is at
            // its start.
            QTest::newRow(name + "backwards from the end")
                << cp << "ŻÓŁW" << false << true << true << false << false << false << start << start << 1
                << BufferCoord{2, 6} << BufferCoord{2, 10};
            QTest::newRow(name + "backwards from the caret")
                << cp << "żółw" << false << true << true << true << false << false << BufferCoord{2, 6}
                << BufferCoord{2, 6} << 1 << BufferCoord{1, 6} << BufferCoord{1, 10};
            QTest::newRow(name + "Ż is no Z") << cp << "zółw" << false << false << false << false << false << false
                                              << start << start << 1 << BufferCoord{2, 1} << BufferCoord{2, 5};
            // The selection starts inside "ŻÓŁW", which is therefore not found, and the first
            // match lying fully within it is the start of "żółwik".
            QTest::newRow(name + "in the selection only")
                << cp << "żółw" << false << false << false << false << true << false << BufferCoord{1, 8}
                << BufferCoord{2, 5} << 1 << BufferCoord{1, 11} << BufferCoord{1, 15};
            // The same selection holds nothing but the start of "żółwik", which is no whole word,
            // and "zółw", which is another word.
            QTest::newRow(name + "whole words in the selection: none")
                << cp << "żółw" << false << true << false << false << true << false << BufferCoord{1, 8}
                << BufferCoord{2, 5} << 0 << none << none;
        }
        // The caret is inside the last match. Nothing begins after it, and the search does not
        // start over from the top.
        QTest::newRow("from the caret past the last match: no wrap")
            << Windows1250 << "żółw" << false << false << false << true << false << false << BufferCoord{2, 8}
            << BufferCoord{2, 8} << 0 << BufferCoord{0, 0} << BufferCoord{0, 0};
        QTest::newRow("the whole text again from its start")
            << Windows1250 << "żółw" << false << false << false << false << false << false << BufferCoord{2, 8}
            << BufferCoord{2, 8} << 1 << BufferCoord{1, 1} << BufferCoord{1, 5};
        // A block of columns 3 to 12 on lines 1 and 2: the stream from (1, 3) to the end of line 2.
        QTest::newRow("column block: the stream between its corners")
            << Windows1250 << "zółw" << false << true << false << false << true << true << BufferCoord{1, 12}
            << BufferCoord{2, 3} << 1 << BufferCoord{2, 1} << BufferCoord{2, 5};
        // Searching backwards, the last "żółw" ends at column 10, past the corner at 9, and is
        // left out. "żółwik" is no whole word, so the match is at column 6.
        QTest::newRow("column block: from its top left corner")
            << Windows1250 << "żółw" << false << true << true << false << true << true << BufferCoord{1, 3}
            << BufferCoord{2, 9} << 1 << BufferCoord{1, 6} << BufferCoord{1, 10};
        // "Żółw" at column 1 begins one column before the block and is passed over, although most
        // of it lies inside.
        QTest::newRow("column block: nothing before its top left corner")
            << Windows1250 << "żółw" << false << true << false << false << true << true << BufferCoord{1, 2}
            << BufferCoord{1, 16} << 1 << BufferCoord{1, 6} << BufferCoord{1, 10};
    }

    void search()
    {
        QFETCH(int, codePage);
        QFETCH(QString, find);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWords);
        QFETCH(bool, backwards);
        QFETCH(bool, fromCaret);
        QFETCH(bool, selectionOnly);
        QFETCH(bool, column);
        QFETCH(BufferCoord, from);
        QFETCH(BufferCoord, to);
        QFETCH(int, found);
        QFETCH(BufferCoord, matchStart);
        QFETCH(BufferCoord, matchEnd);
        TSynEdit editor;
        // The letters tell the control which bytes form a pair of small and capital letter and
        // which belong to a word. Without them the Polish rows could not match in CP852.
        editor.setLetters(shell::codepages::LiteryEdytora(codePage));
        editor.setText(tekst(codePage));
        // The mode is set before the selection, so that the two points are taken as corners of a
        // block.
        if (column)
            editor.setSelectionMode(TSynEdit::SelectionMode::Column);
        if (from == to)
            editor.setCaretXY(from);
        else
            editor.setSelection(from, to);
        shell::StanSzukania stan;
        stan.SzukajWielkoscLiter = matchCase;
        stan.SzukajCaleWyrazy = wholeWords;
        stan.SzukajWZaznaczeniu = selectionOnly;
        stan.SzukajDalej = fromCaret;
        // The text to find is given in Windows-1250 whatever the document uses. The CP852 rows
        // pass because the control brings it into the document's code page before comparing.
        const int result = editor.searchReplace(platform::cp1250::encode(find), {},
                                                shell::OpcjeSzukania(stan, false, backwards));
        QCOMPARE(result, found);
        if (found) {
            QCOMPARE(editor.selStart(), matchStart);
            QCOMPARE(editor.selEnd(), matchEnd);
            // The caret ends on the side the search was heading for, so that the next search from
            // it goes past this match instead of finding it again.
            QCOMPARE(editor.caretXY(), backwards ? matchStart : matchEnd);
        }
        QCOMPARE(editor.text(), tekst(codePage));
    }

    // Replacing all without questions, case-sensitive (found in the control's own text) and
    // not (found in the folded copy): the same matches either way, one change, the view kept.
    void replaceAll_data()
    {
        // The texts to find have the same case as their matches, so one expected result serves
        // both runs in replaceAll(), with and without case.
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<BufferCoord>("from");
        QTest::addColumn<BufferCoord>("to");  // = from: from the caret; else the selection only
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("count");
        const BufferCoord one{1, 1};
        for (const int cp : {Windows1250, Cp852}) {
            const QByteArray name = cp == Windows1250 ? "cp1250 " : "cp852 ";
            // Whole words are off, so "żółwik" is hit as well and becomes "kotik".
            QTest::newRow(name + "every one") << cp << "żółw żółwik żółw."
                                              << "żółw"
                                              << "kot" << false << false << one << one << "kot kotik kot." << 3;
            QTest::newRow(name + "whole words") << cp << "żółw żółwik żółw."
                                                << "żółw"
                                                << "kot" << true << false << one << one << "kot żółwik kot." << 2;
            // Polish letters beside a match join it to a longer word, before it as in "ążółw" and
            // after it as in "żółwą". The replacement has Polish letters too, so it must also be
            // brought into the document's code page.
            QTest::newRow(name + "whole words beside Polish letters")
                << cp << "ążółw żółwą żółw"
                << "żółw"
                << "ść" << true << false << one << one << "ążółw żółwą ść" << 1;
        }
        // The caret splits "catcat" in the middle. The second half begins at the caret, but the
        // letter before it still counts, so it is no whole word.
        QTest::newRow("from the caret inside a word")
            << Windows1250 << "catcat cat"
            << "cat"
            << "X" << true << false << BufferCoord{1, 4} << BufferCoord{1, 4} << "catcat X" << 1;
        // The match from column 4 to 6 ends exactly at the caret and is replaced; the one at 7
        // lies beyond it.
        QTest::newRow("backwards from the caret")
            << Windows1250 << "ab ab ab"
            << "ab"
            << "X" << false << true << BufferCoord{1, 6} << BufferCoord{1, 6} << "X X ab" << 2;
        QTest::newRow("backwards, whole words")
            << Windows1250 << "ab abab ab"
            << "ab"
            << "X" << true << true << BufferCoord{1, 11} << BufferCoord{1, 11} << "X abab X" << 2;
        // Unlike the caret, the edges of a selection do bound words: the "x" on either side is
        // outside columns 2 to 13, so "cat" next to it counts as whole.
        QTest::newRow("the selection's edges end words")
            << Windows1250 << "xcat cat catx"
            << "cat"
            << "X" << true << false << BufferCoord{1, 2} << BufferCoord{1, 13} << "xX X Xx" << 3;
        // The search goes on after the end of a match, so "aaaa" holds two of "aa", not three.
        QTest::newRow("overlapping matches") << Windows1250 << "aaaa"
                                             << "aa"
                                             << "X" << false << false << one << one << "XX" << 2;
        // An empty replacement deletes the matches, and each deletion is counted.
        QTest::newRow("to nothing") << Windows1250 << "x1x2x"
                                    << "x"
                                    << "" << false << false << one << one << "12" << 3;
    }

    void replaceAll()
    {
        QFETCH(int, codePage);
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(bool, wholeWords);
        QFETCH(bool, backwards);
        QFETCH(BufferCoord, from);
        QFETCH(BufferCoord, to);
        QFETCH(QString, result);
        QFETCH(int, count);
        // Brings a text into the row's code page, used for the text put in, the expected result
        // and the text after undo.
        const auto inCodePage = [&](const QString &t) {
            return shell::codepages::Konwertuj(Windows1250, codePage, platform::cp1250::encode(t));
        };
        for (const bool matchCase : {true, false}) {
            TSynEdit editor;
            editor.resize(400, 300);
            editor.setLetters(shell::codepages::LiteryEdytora(codePage));
            QByteArray lines;
            for (int i = 0; i < 200; ++i)
                lines += "line\r\n";
            editor.loadText(lines + inCodePage(text));
            // The rows count lines from 1 in their own text, so the 200 filler lines are added
            // here.
            const BufferCoord first{from.line + 200, from.column};
            const BufferCoord last{to.line + 200, to.column};
            if (from == to)
                editor.setCaretXY(first);
            else
                editor.setSelection(first, last);
            editor.setTopLine(3);
            shell::StanSzukania stan;
            stan.SzukajWielkoscLiter = matchCase;
            stan.SzukajCaleWyrazy = wholeWords;
            // Different ends mean a selection. SzukajDalej is set in either case, so with equal
            // ends the run starts at the caret.
            stan.SzukajWZaznaczeniu = from != to;
            stan.SzukajDalej = true;
            // The options for replacing include the question for each match. It is taken out here,
            // so that the whole run goes through without a dialog.
            auto options = shell::OpcjeSzukania(stan, true, backwards) & ~TSynEdit::Prompt;
            int changes = 0;
            // Connected after loadText(), so that the count holds nothing but the changes made by
            // the replacement.
            connect(&editor, &TSynEdit::changed, this, [&] { ++changes; });
            QCOMPARE(
                editor.searchReplace(platform::cp1250::encode(find), platform::cp1250::encode(replacement), options),
                count);
            QCOMPARE(editor.text(), lines + inCodePage(result));
            // The signal comes once for the whole run, even where three matches were replaced.
            QCOMPARE(changes, 1);
            QCOMPARE(editor.topLine(), 3);
            // One undo takes back all the replacements, so they form a single step.
            editor.undo();
            QCOMPARE(editor.text(), lines + inCodePage(text));
        }
    }
};

VORNIK_TEST_MAIN(TestBufferSearch)
#include "tst_buffer_search.moc"
