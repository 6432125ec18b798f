// The line sort against a plain recursive form of its quicksort (first line as pivot, Lomuto's
// partition, both sides in turn), on fixed cases and on many small random mixes of numbers and
// texts; and the long inputs that must finish within a bounded stack.
#include "tools/sorting/line_sort.h"

#include "platform/text/cp1250.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

namespace {

// The comparison written out again, independently of the code under test.
std::optional<qint64> asNumber(const QByteArray &s)
{
    // Blanks may only lead: "  -7" passes, while "5 ", "- 5" and a tab before the digits do not.
    // Being static, the expression is built once for the many comparisons.
    static const QRegularExpression whole(QStringLiteral("^ *[+-]?[0-9]+$"));
    if (!whole.match(QString::fromLatin1(s)).hasMatch())
        return std::nullopt;
    const QByteArray digits = s.trimmed();
    // At most 12 characters, the sign and leading zeros included, get past this check, so the
    // 64-bit conversion below cannot overflow.
    if (digits.size() > 12)
        return std::nullopt;
    const qint64 v = digits.toLongLong();
    // Only 32-bit values count as numbers: 2147483647 is one, 2147483648 is compared as a text.
    if (v < -2147483648LL || v > 2147483647LL)
        return std::nullopt;
    return v;
}

// Values decide only when both lines are numbers, otherwise bytes do, so the relation is not
// transitive: 9 < 10 as numbers, but "10" < "1a" and "1a" < "9" as bytes. Such a mix has no single
// sorted order. The result depends on the partition's steps, so expected orders for mixes must
// come from referenceSort and not from a library sort.
int compareLines(const QByteArray &a, const QByteArray &b)
{
    const auto x = asNumber(a);
    const auto y = asNumber(b);
    if (x && y)
        return *x < *y ? -1 : *x > *y ? 1 : 0;
    const int n = int(std::min(a.size(), b.size()));
    const int c = std::memcmp(a.constData(), b.constData(), size_t(n));
    // When the common length is equal, the shorter line goes first: "a" before "ab", and an empty
    // line before any other text.
    return c != 0 ? c : a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// Sorts l[lo..hi] in place, both ends included. When a partition leaves all other lines on one
// side, the recursion goes one level deeper per line, so this form suits short lists only.
void referenceSort(QList<QByteArray> &l, qsizetype lo, qsizetype hi, bool descending)
{
    // An empty list arrives as lo 0 and hi -1 and ends here.
    if (lo >= hi)
        return;
    const QByteArray pivot = l[lo];
    qsizetype i = lo;
    // After each step, lines lo+1..i go before the pivot and lines i+1..j do not; the pivot itself
    // waits at lo.
    for (qsizetype j = lo + 1; j <= hi; ++j) {
        const int c = compareLines(l[j], pivot);
        // The test is strict in both directions, so a line equal to the pivot stays behind it.
        if (descending ? c > 0 : c < 0)
            l.swapItemsAt(++i, j);
    }
    // Line i is the last that goes before the pivot, so this swap puts the pivot in its final
    // place and neither recursive call includes it.
    l.swapItemsAt(lo, i);
    referenceSort(l, lo, i - 1, descending);
    referenceSort(l, i + 1, hi, descending);
}

QByteArray joined(const QList<QByteArray> &lines) { return lines.join("\r\n"); }

QList<QByteArray> sorted(const QList<QByteArray> &lines, bool descending)
{
    const QByteArray text = joined(lines);
    std::vector<tools::LiniaSortowania> table = tools::linieDoSortowania(text);
    // A wrong count comes back as a one-line list, so the caller's comparison fails with a
    // readable text. An empty list is exempt, as it joins to an empty text.
    if (!lines.isEmpty() && table.size() != size_t(lines.size()))
        return {"line count differs"};
    // The table is sorted against the text it was built from, so the same unchanged text has to go
    // to all three calls.
    tools::sortujLinie(text.constData(), table, descending);
    return tools::tekstyLinii(text, table);
}

// The list is taken by value, so the caller keeps its unsorted lines for the other direction.
QList<QByteArray> reference(QList<QByteArray> lines, bool descending)
{
    referenceSort(lines, 0, lines.size() - 1, descending);
    return lines;
}

}  // namespace

class LineSortTest : public QObject {
    Q_OBJECT

private slots:
    void wholeNumbers_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("number");
        QTest::addColumn<int>("value");
        QTest::newRow("digits") << QByteArray("10") << true << 10;
        QTest::newRow("leading blanks and sign") << QByteArray("  -7") << true << -7;
        QTest::newRow("plus") << QByteArray("+5") << true << 5;
        QTest::newRow("leading zeros") << QByteArray("007") << true << 7;
        QTest::newRow("largest") << QByteArray("2147483647") << true << 2147483647;
        // Written as a difference because 2147483648 does not fit an int before the minus is
        // applied.
        QTest::newRow("smallest") << QByteArray("-2147483648") << true << int(-2147483647 - 1);
        QTest::newRow("out of range") << QByteArray("2147483648") << false << 0;
        QTest::newRow("very long") << QByteArray("99999999999999999999") << false << 0;
        QTest::newRow("trailing blank") << QByteArray("5 ") << false << 0;
        QTest::newRow("tab") << QByteArray("\t5") << false << 0;
        QTest::newRow("sign only") << QByteArray("-") << false << 0;
        QTest::newRow("two signs") << QByteArray("--5") << false << 0;
        QTest::newRow("blank after sign") << QByteArray("- 5") << false << 0;
        QTest::newRow("hex") << QByteArray("$1F") << false << 0;
        QTest::newRow("letters after") << QByteArray("1a") << false << 0;
        QTest::newRow("empty") << QByteArray() << false << 0;
    }
    void wholeNumbers()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, number);
        QFETCH(int, value);
        qint32 v = 0;
        QCOMPARE(tools::liczbaCala(line, &v), number);
        // Rows that are not numbers carry 0 only as a filler; the output is not checked for them.
        if (number)
            QCOMPARE(v, value);
    }

    void fixedCases_data()
    {
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QList<QByteArray>>("expected");
        using L = QList<QByteArray>;
        const QByteArray a = platform::cp1250::encode(QString::fromUtf8("ą"));  // 0xB9
        const QByteArray l = platform::cp1250::encode(QString::fromUtf8("ł"));  // 0xB3
        QTest::newRow("numbers") << L{"10", "9", "100"} << false << L{"9", "10", "100"};
        QTest::newRow("numbers descending") << L{"10", "9", "100"} << true << L{"100", "10", "9"};
        QTest::newRow("texts by bytes") << L{"a9", "a10"} << false << L{"a10", "a9"};
        QTest::newRow("capitals first") << L{"b", "a", "B", "A"} << false << L{"A", "B", "a", "b"};
        // The bytes are 0x7A, 0xB3 and 0xB9, compared as unsigned; a signed comparison would put
        // both Polish letters before "z".
        QTest::newRow("Polish letters by byte") << L{a, "z", l} << false << L{"z", l, a};
        QTest::newRow("one line") << L{"x"} << false << L{"x"};
        QTest::newRow("empty lines first") << L{"b", "", "a"} << false << L{"", "a", "b"};
        // With "1a" as pivot only "10" goes before it, which gives 10, 1a, 9: each neighbouring
        // pair is in order although 10 stands before 9.
        QTest::newRow("mixed, pairwise") << L{"1a", "9", "10"} << false << reference({"1a", "9", "10"}, false);
        // Pivot "2" is swapped with the last line, giving " 1", "01", "1", "2": the equal " 1"
        // moves from last to first, so the sort is not stable.
        QTest::newRow("equal numbers keep the partition's order")
            << L{"2", "01", "1", " 1"} << false << reference({"2", "01", "1", " 1"}, false);
    }
    void fixedCases()
    {
        QFETCH(QList<QByteArray>, lines);
        QFETCH(bool, descending);
        QFETCH(QList<QByteArray>, expected);
        QCOMPARE(sorted(lines, descending), expected);
    }

    // Small inputs over a pool that mixes numbers, equal numbers written apart, texts that
    // read almost as numbers, and runs of one kind, checked against the reference.
    void randomMixesGiveThePartitionsResult()
    {
        const QList<QByteArray> pool = {"1", "01", " 1", "+1", "2",   "10", "-3", "9",          "1a",          "a",
                                        "A", "b",  "",   "a1", "10a", "ab", "-",  "2147483648", "-2147483648", "z"};
        const QList<QByteArray> numbers = {"1", "01", " 1", "2", "3", "10", "-3", "9", "100", "007"};
        const QList<QByteArray> texts = {"a", "b", "B", "ab", "", "a1", "zz", "1a", "x9"};
        // The fixed seed repeats the same inputs on every run, so the round number in a failure
        // message is enough to find the case again.
        QRandomGenerator random(63);
        for (int round = 0; round < 6000; ++round) {
            const QList<QByteArray> &from = round % 3 == 0 ? pool : round % 3 == 1 ? numbers : texts;
            QList<QByteArray> lines;
            const int n = int(random.bounded(40));
            for (int i = 0; i < n; ++i)
                lines << from[int(random.bounded(from.size()))];
            if (round % 7 == 0)  // runs already in order, or reversed
                lines = round % 2 ? reference(lines, false) : reference(lines, true);
            if (round % 5 == 0)  // an ordered start before the rest
                lines = reference(lines.mid(0, n / 2), round % 2) + lines.mid(n / 2);
            // This has to follow the reordering above, since a descending sort moves empty lines
            // to the end. The joined text would then end in a line break and the line count would
            // differ.
            if (!lines.isEmpty() && lines.last().isEmpty())
                lines.last() = "q";  // a final empty line is no line of the editor's
            for (bool descending : {false, true}) {
                const QList<QByteArray> got = sorted(lines, descending);
                const QList<QByteArray> want = reference(lines, descending);
                if (got != want)
                    QFAIL(qPrintable(QStringLiteral("%1 %2: %3 gave %4, not %5")
                                         .arg(round)
                                         .arg(descending)
                                         .arg(QString::fromLatin1(joined(lines)), QString::fromLatin1(joined(got)),
                                              QString::fromLatin1(joined(want)))));
            }
        }
    }

    void stopLeavesThePartialWorkUnfinished()
    {
        QByteArray text;
        // 7919 and 20000 share no factor, so each number from 0 to 19999 occurs once; every third
        // line gets an "x" and becomes a text.
        for (int i = 0; i < 20000; ++i)
            text += QByteArray::number((i * 7919) % 20000) + (i % 3 ? "" : "x") + "\n";
        std::vector<tools::LiniaSortowania> table = tools::linieDoSortowania(text);
        int calls = 0;
        // The callback answers true once and then false. The sort must return false and not ask a
        // third time.
        QVERIFY(!tools::sortujLinie(text.constData(), table, false, [&calls](int) { return ++calls < 2; }));
        QCOMPARE(calls, 2);
    }

    // The most lines the window takes, in order, in reverse and random: each finishes.
    void longInputsFinish_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("sorted numbers") << 0;
        QTest::newRow("reversed texts") << 1;
        QTest::newRow("sorted numbers, then texts") << 2;
        QTest::newRow("random numbers") << 3;
    }
    void longInputsFinish()
    {
        QFETCH(int, kind);
        const int n = tools::MaksLiniiSortowania;
        QByteArray text;
        text.reserve(qsizetype(n) * 9);
        QRandomGenerator random(1);
        for (int i = 0; i < n; ++i) {
            switch (kind) {
            case 0:
                text += QByteArray::number(i);
                break;
            case 1:
                // Padding to eight digits makes byte order agree with the order of the numbers, so
                // the falling n - i gives reversed texts.
                text += "w" + QByteArray::number(n - i).rightJustified(8, '0');
                break;
            case 2:
                text += i < n / 2 ? QByteArray::number(i) : "t" + QByteArray::number(i);
                break;
            default:
                text += QByteArray::number(random.bounded(1000000));
                break;
            }
            text += '\n';
        }
        std::vector<tools::LiniaSortowania> table = tools::linieDoSortowania(text);
        QCOMPARE(table.size(), size_t(n));
        QVERIFY(tools::sortujLinie(text.constData(), table, false));
        // Checking neighbours is enough here: in these inputs the comparison is consistent, as a
        // digit's byte is below "t" and no text starts with a digit.
        for (size_t k = 1; k < table.size(); ++k)
            QVERIFY(tools::porownajLinie(text.constData(), table[k - 1], table[k]) <= 0);
    }

    // Each partition peels one line off a mixed range: a sort that nested once per partition
    // would need thousands of frames; this one runs on a 64 KB stack.
    void peelingPartitionsStayInASmallStack()
    {
        // In small, a2 a1 2 1 with pivot a2 becomes 1 a1 2 a2, then pivot 1 leaves a1 2 on its
        // right: each partition settles little more than its pivot.
        const int n = 12000;
        QList<QByteArray> lines;
        for (int i = n / 2; i >= 1; --i)
            lines << "a" + QByteArray::number(i).rightJustified(6, '0');
        for (int i = n / 2; i >= 1; --i)
            lines << QByteArray::number(i);
        const QByteArray text = joined(lines);
        std::vector<tools::LiniaSortowania> table = tools::linieDoSortowania(text);
        bool finished = false;
        QThread *thread = QThread::create([&] { finished = tools::sortujLinie(text.constData(), table, false); });
        // The size takes effect only when set before start().
        thread->setStackSize(64 * 1024);
        thread->start();
        // The worker writes finished and table through references, so they are read only after the
        // wait has succeeded.
        QVERIFY(thread->wait(QDeadlineTimer(120000)));
        delete thread;
        QVERIFY(finished);
        QList<QByteArray> expected;
        for (int i = 1; i <= n / 2; ++i)
            expected << QByteArray::number(i);
        for (int i = 1; i <= n / 2; ++i)
            expected << "a" + QByteArray::number(i).rightJustified(6, '0');
        QCOMPARE(tools::tekstyLinii(text, table), expected);
    }
};

QTEST_GUILESS_MAIN(LineSortTest)
#include "tst_line_sort.moc"
