// The text toolbar's operations, duplicate and empty line removal, and "Wklej jako" on plain
// lists of lines.
#include "shell/code_pages/code_pages.h"
#include "shell/text_blocks/block_operations.h"
#include "shell/text_blocks/line_removal.h"
#include "shell/text_blocks/paste_as.h"

#include <QtTest>

using shell::Linie;

// Checks the text operations on plain Linie lists and byte strings, with no window or editor
// involved. Each data function gives an input and its exact expected result per row; the slot of
// the same name without _data makes the call and compares the whole result. The tests share no
// state, so each builds its own input. Duplicate removal is also run on generated lists, to pin
// down its progress reports and how many lines it remembers.
class TestBlockOperations : public QObject {
    Q_OBJECT
private slots:
    void operations_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("width");
        QTest::addColumn<Linie>("lines");
        QTest::addColumn<Linie>("expected");
        QTest::newRow("indent, empty lines too")
            << "indent" << 3 << Linie{"a", "", " b"} << Linie{"   a", "   ", "    b"};
        // Blanks, tabs and the \x07 character all go from the front, but the blank at the end of
        // "c " stays.
        QTest::newRow("left") << "left" << 80 << Linie{" \t\x07 a b", "", "c "} << Linie{"a b", "", "c "};
        // Stripping stops at \x01, so the blank behind it survives.
        QTest::newRow("left keeps other control characters") << "left" << 80 << Linie{"\x01 a"} << Linie{"\x01 a"};
        // The line's own two blanks are dropped before measuring: (80 - 10) / 2 = 35.
        QTest::newRow("centre: 35 blanks for 10 characters")
            << "centre" << 80 << Linie{"  0123456789"} << Linie{QByteArray(35, ' ') + "0123456789"};
        // Five characters do not fit in 4, so that line stays; "\tab" is first cut to "ab" and
        // then gets (4 - 2) / 2 = 1 blank.
        QTest::newRow("centre: as long as the margin")
            << "centre" << 4 << Linie{"abcde", "", "\tab"} << Linie{"abcde", "", " ab"};
        // The own blank counts as text: " ab" is 3 long, so 6 - 3 = 3 blanks go in front of it.
        QTest::newRow("right keeps the own blanks")
            << "right" << 6 << Linie{" ab", "", "abcdefg"} << Linie{"    ab", "", "abcdefg"};
        // 14 characters need 6 more to reach 20: the first gap takes 4 of them and the second 2,
        // so the extra blanks are not shared out evenly.
        QTest::newRow("justify: first gaps widen to the margin")
            << "justify" << 20 << Linie{"aaaa bbbb cccc"} << Linie{"aaaa     bbbb   cccc"};
        QTest::newRow("justify: a short line stays") << "justify" << 20 << Linie{"aa bb cc dd"} << Linie{"aa bb cc dd"};
        QTest::newRow("justify: no blanks, only trimmed")
            << "justify" << 10 << Linie{"  abcdefgh"} << Linie{"abcdefgh"};
        // Only 2 blanks are missing (7 to 9), so the first two gaps get one each and the third
        // stays single.
        QTest::newRow("justify: reaches the margin, no further")
            << "justify" << 9 << Linie{"a b c d"} << Linie{"a  b  c d"};
        QTest::newRow("bullets") << "bullets" << 80 << Linie{"  a", "b"} << Linie{"  * a", "  * b"};
        // The first line's indent, here none, replaces that of " * b"; empty and blank-only lines
        // end up empty, without a star.
        QTest::newRow("bullets: no second star")
            << "bullets" << 80 << Linie{"*a", " * b", "", "   "} << Linie{"*a", "* b", "", ""};
        // An empty line is neither numbered nor counted. A bare "12." is left as it is but still
        // uses up number 3, so "gamma" gets 4.
        QTest::newRow("numbering") << "numbering" << 80 << Linie{"3. alfa", "", "beta", "12.", "gamma"}
                                   << Linie{"1. alfa", "", "2. beta", "12.", "4. gamma"};
        // A line of blanks only is numbered, unlike an empty one, and the old "1.2 " is replaced
        // as a whole.
        QTest::newRow("numbering: indent of the first line")
            << "numbering" << 80 << Linie{"  x", "1.2 y", "  "} << Linie{"  1. x", "  2. y", "  3. "};
    }

    void operations()
    {
        QFETCH(QString, operation);
        QFETCH(int, width);
        QFETCH(Linie, lines);
        QFETCH(Linie, expected);
        Linie result;
        // The width reaches only indent, centre, right and justify; the 80 in the other rows has
        // no effect. A name not listed here falls through to numbering.
        if (operation == "indent")
            result = shell::wetnij(lines, width);
        else if (operation == "left")
            result = shell::wyrownajDoLewej(lines);
        else if (operation == "centre")
            result = shell::wysrodkuj(lines, width);
        else if (operation == "right")
            result = shell::wyrownajDoPrawej(lines, width);
        else if (operation == "justify")
            result = shell::justuj(lines, width);
        else if (operation == "bullets")
            result = shell::punktuj(lines);
        else
            result = shell::numeruj(lines);
        QCOMPARE(result, expected);
    }

    void longestLinePastTheMargin()
    {
        QCOMPARE(shell::najdluzszaPonad({"abc", "abcdef", "abcd"}, 4), 6);
        // A line exactly as long as the margin is not past it, and 0 means that none is.
        QCOMPARE(shell::najdluzszaPonad({"abc", "abcd"}, 4), 0);
    }

    void duplicates_data()
    {
        QTest::addColumn<Linie>("lines");
        QTest::addColumn<Linie>("expected");
        QTest::newRow("later copies go, order kept") << Linie{"a", "b", "a", "c", "b", "a"} << Linie{"a", "b", "c"};
        QTest::newRow("with case") << Linie{"a", "A", "a "} << Linie{"a", "A", "a "};
        QTest::newRow("empty lines are lines too") << Linie{"", "x", "", ""} << Linie{"", "x"};
    }

    void duplicates()
    {
        QFETCH(Linie, lines);
        QFETCH(Linie, expected);
        QCOMPARE(shell::bezDuplikatow(lines), expected);
    }

    void duplicatesProgressEveryThousandLines()
    {
        Linie lines;
        // The first 2000 lines are distinct and the last 1000 repeat 0 to 999, so 2000 remain.
        for (int i = 0; i < 3000; ++i)
            lines << QByteArray::number(i % 2000);
        QList<int> reports;
        const Linie kept = shell::bezDuplikatow(lines, 0, [&](int percent) { reports << percent; });
        QCOMPARE(kept.size(), 2000);
        // At document lines 0 and 1000, then line 2000 stands still while the copies go.
        QCOMPARE(reports.first(), 0);
        // 1000 of 3000 lines is 33 percent, rounded down.
        QCOMPARE(reports[1], 33);
        QVERIFY(reports.size() > 2);
        QCOMPARE(reports.last(), 99);
    }

    void duplicatesRememberABoundedNumberOfLines()
    {
        Linie lines;
        // The values run from 0 to the bound + 1, all distinct, so the last one comes after the
        // memory is full.
        for (int i = 0; i < shell::MaksZapamietanychLinii + 2; ++i)
            lines << QByteArray::number(i);
        lines << "0" << QByteArray::number(shell::MaksZapamietanychLinii + 1);
        const Linie kept = shell::bezDuplikatow(lines);
        // A copy of a remembered line goes; a line past the bound was not remembered, so its
        // copy stays.
        QCOMPARE(kept.size(), lines.size() - 1);
        QCOMPARE(kept.last(), QByteArray::number(shell::MaksZapamietanychLinii + 1));
    }

    void emptyLines() { QCOMPARE(shell::bezPustych({"", "a", " ", "", "b", ""}), (Linie{"a", " ", "b"})); }

    void pasteAs_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QByteArray>("clipboard");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("1 quoted") << 1 << QByteArray("say \"hi\"\r\n") << QByteArray("\"say \\\"hi\\\"\"");
        QTest::newRow("2 echo") << 2 << QByteArray("a\"b\r\n") << QByteArray("echo \"a\\\"b\";");
        // The opening quote gets a backslash although nothing stands before it, while the quote
        // that already has one does not get a second.
        QTest::newRow("2 echo: quote first, escaped one kept")
            << 2 << QByteArray("\"x\\\"") << QByteArray("echo \"\\\"x\\\"\";");
        QTest::newRow("3 print") << 3 << QByteArray("x\t\n") << QByteArray("print(\"x\");");
        QTest::newRow("4 document.write") << 4 << QByteArray("<b>") << QByteArray("document.write(\"<b>\");");
        QTest::newRow("5 alert") << 5 << QByteArray("ok") << QByteArray("alert(\"ok\");");
        // Unlike tags 1 to 3, whose rows lose the line end, this conversion keeps it.
        QTest::newRow("6 HTML->TXT keeps line ends")
            << 6 << QByteArray("a<b>\"\xa9\r\n") << QByteArray("a&lt;b&gt;&quot;&copy;\r\n");
        QTest::newRow("7 TXT->HTML") << 7 << QByteArray("&lt;i&gt; &reg;") << QByteArray("<i> \xae");
        // An unknown tag gives an empty result.
        QTest::newRow("no such Tag") << 8 << QByteArray("x") << QByteArray();
    }

    void pasteAs()
    {
        QFETCH(int, tag);
        QFETCH(QByteArray, clipboard);
        QFETCH(QByteArray, expected);
        shell::codepages::Dokument document;
        document.Kodowanie = 2;
        QCOMPARE(shell::tekstWklejJako(tag, clipboard, document), expected);
    }
};

// No application object is created, as these functions work on data alone.
QTEST_APPLESS_MAIN(TestBlockOperations)
#include "tst_block_operations.moc"
