// The formatter's and compressor's passes over text, without a window.
#include "tools/formatter/html_compressor.h"
#include "tools/formatter/html_formatter.h"

#include <QTest>

// Calls formatujHTML and kompresujHTML directly on byte arrays. The tables give exact expected
// output for small inputs; the remaining tests cover what surrounds a pass: the progress calls,
// cancelling, the deepest indent and the limit on the result's size. Both functions return an
// optional, where no value means that the pass was stopped.
class HtmlPassesTest : public QObject {
    Q_OBJECT

private slots:
    void format_data();
    void format();
    void compress_data();
    void compress();
    void cancelLeavesNoResult_data();
    void cancelLeavesNoResult();
    void progressReachesTheEnd();
    void unclosedBlocksStopIndenting();
    void aResultPastTheLimitIsNotMade();
};

void HtmlPassesTest::format_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("output");
    // An opening "<ul>" is followed by an empty line and raises the indent to two blanks; "</ul>"
    // goes back to column 0 and ends with a line break.
    QTest::newRow("ul then li") << QByteArray("<ul><li>a</li></ul>") << 0
                                << QByteArray("<ul>\r\n\r\n  <li>a</li>\r\n</ul>\r\n");
    QTest::newRow("blanks and line breaks collapse")
        << QByteArray("<p>a   b\r\n\r\n  c</p>") << 0 << QByteArray("<p>a b c</p>\r\n");
    QTest::newRow("two lines keep a blank") << QByteArray("ala\r\nma\nkota") << 0 << QByteArray("ala ma kota");
    QTest::newRow("pre keeps its text") << QByteArray("<pre>a  b\r\n  c</pre>x  y") << 0
                                        << QByteArray("<pre>a  b\r\n  c</pre>x y");
    // Inside a script, "a<b" and the quoted '</li>' must not be read as tags. Collapsing starts
    // again only after "</script>", where two blanks become one.
    QTest::newRow("script keeps its text") << QByteArray("<script>if (a<b)\r\n  x  = '</li>';\r\n</script>  z") << 0
                                           << QByteArray("<script>if (a<b)\r\n  x  = '</li>';\r\n</script> z");
    QTest::newRow("php keeps its text") << QByteArray("<?php\r\n  echo  1;\r\n?>\r\n<b>") << 0
                                        << QByteArray("<?php\r\n  echo  1;\r\n?> <b>");
    QTest::newRow("style and comments keep their text")
        << QByteArray("<style>\r\na  {}\r\n</style><!-- a\r\n  b -->") << 0
        << QByteArray("<style>\r\na  {}\r\n</style><!-- a\r\n  b -->");
    // A line break within the quotes belongs to the value and stays, while the one between two
    // attributes becomes a blank.
    QTest::newRow("quoted values keep their blanks") << QByteArray("<a title=\"a  b\r\nc\"\r\nhref=x>t  u</a>") << 0
                                                     << QByteArray("<a title=\"a  b\r\nc\" href=x>t u</a>");
    // Rows stand at their table's own level and cells one level deeper: the outer "<td>" has 2
    // blanks, the inner table and its row also 2, and the inner "<td>" 4. The final "<p>" shows
    // that every level was given back.
    QTest::newRow("nested tables come back to 0")
        << QByteArray("<table><tr><td><table><tr><td>x</td></tr></table></td></tr></table><p>") << 0
        << QByteArray("<table>\r\n<tr>\r\n  <td>\r\n  <table>\r\n  <tr>\r\n    <td>x</td>\r\n  </tr>\r\n  </table>\r\n"
                      "  </td>\r\n</tr>\r\n</table>\r\n<p>");
    QTest::newRow("nested lists come back to 0")
        << QByteArray("<ul><li><ol><li>x</li></ol></li></ul>z") << 0
        << QByteArray("<ul>\r\n\r\n  <li>\r\n  <ol>\r\n  \r\n    <li>x</li>\r\n  </ol>\r\n  </li>\r\n</ul>\r\nz");
    QTest::newRow("head is indented") << QByteArray("<html><head><title>t</title></head><body>") << 0
                                      << QByteArray("<html>\r\n<head>\r\n  <title>t</title>\r\n</head>\r\n<body>\r\n");
    // "aaaa bbbb " is exactly 10 characters and not yet past the width, so the break comes after
    // the next blank, at 15. That blank stays at the end of the line.
    QTest::newRow("wrap at 10 after the first blank past it")
        << QByteArray("aaaa bbbb cccc dddd") << 10 << QByteArray("aaaa bbbb cccc \r\ndddd");
    // The width of 5 is passed before the tag begins, but the blanks between its attributes aren't
    // used. The first usable blank is the one after "b".
    QTest::newRow("wrap never inside a tag")
        << QByteArray("aaaaaaaaaa<a href=x title=y>b c") << 5 << QByteArray("aaaaaaaaaa<a href=x title=y>b \r\nc");
    QTest::newRow("width 0 does not wrap")
        << QByteArray("aaaa bbbb cccc dddd") << 0 << QByteArray("aaaa bbbb cccc dddd");
    // Empty input gives a result that is present but empty, which differs from a stopped pass.
    QTest::newRow("empty text") << QByteArray() << 80 << QByteArray();
}

void HtmlPassesTest::format()
{
    QFETCH(QByteArray, input);
    QFETCH(int, width);
    QFETCH(QByteArray, output);
    const std::optional<QByteArray> result = tools::formatujHTML(input, {width});
    QVERIFY(result);
    QCOMPARE(*result, output);
}

void HtmlPassesTest::compress_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("spaces");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<bool>("comments");
    QTest::addColumn<bool>("endTags");
    QTest::addColumn<QByteArray>("output");
    // With only the line option on, CR and LF each turn into a blank and nothing merges them,
    // hence two.
    QTest::newRow("CR LF becomes two blanks")
        << QByteArray("a\r\nb") << false << true << false << false << QByteArray("a  b");
    QTest::newRow("blanks collapse") << QByteArray("a \t\r\n b") << true << true << false << false << QByteArray("a b");
    QTest::newRow("line breaks stay without O_LINIA")
        << QByteArray("a\r\n\tb") << true << false << false << false << QByteArray("a\r\n b");
    // Between two tags the blanks disappear completely; next to text they shrink to one.
    QTest::newRow("blank between tags") << QByteArray("<b> <i>  <u>") << true << false << false << false
                                        << QByteArray("<b><i><u>");
    // Only all-lower and all-upper end tags are recognised, so the mixed "</Li>" stays.
    QTest::newRow("li end tags, lower and upper") << QByteArray("<li>a</li><LI>b</LI><Li>c</Li>") << false << false
                                                  << false << true << QByteArray("<li>a<LI>b<Li>c</Li>");
    // Taking out the inner "</td>" joins "</" and "td>" into a new "</td>", which has to go as
    // well. "</tr>", "</TR>" and "</P>" follow, while "</table>" isn't among the tags removed.
    QTest::newRow("end tags removed over and over") << QByteArray("<td></</td>td></tr></TR></P></table>") << false
                                                    << false << false << true << QByteArray("<td></table>");
    QTest::newRow("end tags stay without O_LI")
        << QByteArray("<p>a</p>") << false << false << false << false << QByteArray("<p>a</p>");
    QTest::newRow("pre and script unchanged")
        << QByteArray("<p> a  </p> <pre> x  \r\n</li> y </pre>\r\n<script>\tif (a > <b)\r\n s=\"</li>\";</script>")
        << true << true << true << true
        << QByteArray("<p> a <pre> x  \r\n</li> y </pre><script>\tif (a > <b)\r\n s=\"</li>\";</script>");
    // The lone question mark in quotes doesn't end the PHP block; only "?>" does. The blanks
    // between the two blocks are dropped as between tags.
    QTest::newRow("php and asp unchanged") << QByteArray("<?php  $a = '?'; \r\n?>  <%  x %>") << true << true << true
                                           << true << QByteArray("<?php  $a = '?'; \r\n?><%  x %>");
    // A protected region ends only with its own end mark, so "?>" within a script changes nothing
    // and the "</li>" after it stays.
    QTest::newRow("a question mark ends no script") << QByteArray("<script> a ?> b  </li> </script>") << true << true
                                                    << true << true << QByteArray("<script> a ?> b  </li> </script>");
    // The blanks on both sides of the comment meet once it is gone and must still collapse to one.
    QTest::newRow("comments removed") << QByteArray("a <!-- x\r\n --> <b>") << true << true << true << false
                                      << QByteArray("a <b>");
    QTest::newRow("comments kept as they are")
        << QByteArray("a <!-- x\r\n  --> <b>") << true << true << false << false << QByteArray("a <!-- x\r\n  --><b>");
    QTest::newRow("a comment inside a script stays")
        << QByteArray("<script><!--\r\n x \r\n--></script>") << true << true << true << true
        << QByteArray("<script><!--\r\n x \r\n--></script>");
}

void HtmlPassesTest::compress()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, spaces);
    QFETCH(bool, lines);
    QFETCH(bool, comments);
    QFETCH(bool, endTags);
    QFETCH(QByteArray, output);
    // The flags are positional, in the order of the table's columns: blanks, line breaks,
    // comments, end tags.
    const std::optional<QByteArray> result = tools::kompresujHTML(input, {spaces, lines, comments, endTags});
    QVERIFY(result);
    QCOMPARE(*result, output);
}

void HtmlPassesTest::cancelLeavesNoResult_data()
{
    QTest::addColumn<bool>("compressor");
    QTest::addColumn<qsizetype>("stopAt");
    QTest::newRow("format at the start") << false << qsizetype(0);
    QTest::newRow("format midway") << false << tools::KrokPostepu;
    QTest::newRow("compress at the start") << true << qsizetype(0);
    QTest::newRow("compress midway") << true << tools::KrokPostepu;
}

void HtmlPassesTest::cancelLeavesNoResult()
{
    QFETCH(bool, compressor);
    QFETCH(qsizetype, stopAt);
    QByteArray text;
    // Four steps long, so both stopping points, 0 and one step, lie well before the end.
    while (text.size() < 4 * tools::KrokPostepu)
        text += "<ul>\r\n <li>a  b</li>\r\n</ul>\r\n";
    const QByteArray before = text;
    qsizetype last = -1;
    auto progress = [&](qsizetype at, qsizetype) {
        last = at;
        // Refuses at the first position that reaches stopAt: for 0 that is the very first call,
        // otherwise the one after a full step.
        return at < stopAt;
    };
    const std::optional<QByteArray> result = compressor ? tools::kompresujHTML(text, {}, progress)
                                                        : tools::formatujHTML(text, {80}, progress);
    QVERIFY(!result);
    // Also shows that the pass makes no further progress call once it has been refused.
    QCOMPARE(last, stopAt);
    QCOMPARE(text, before);
}

void HtmlPassesTest::progressReachesTheEnd()
{
    // The extra 5 bytes make the length no multiple of the step, so the end needs a report of its
    // own.
    const QByteArray text(3 * tools::KrokPostepu + 5, 'a');
    qsizetype calls = 0;
    qsizetype last = -1;
    auto progress = [&](qsizetype at, qsizetype total) {
        ++calls;
        last = at;
        // Returning false cancels the pass, so a wrong total makes the check on the result fail.
        return total == text.size();
    };
    QVERIFY(tools::formatujHTML(text, {}, progress));
    QCOMPARE(last, text.size());
    // Calls come at 0, at one, two and three steps, and at the end: 5 in all.
    QCOMPARE(calls, qsizetype(5));
}

// However many blocks stay open, no line is indented past the deepest level; closing them
// indents back as they were opened.
void HtmlPassesTest::unclosedBlocksStopIndenting()
{
    QByteArray text;
    for (int i = 0; i < 5000; ++i)
        text += "<ul>\r\n";
    const std::optional<QByteArray> open = tools::formatujHTML(text, {});
    QVERIFY(open);
    qsizetype longest = 0;
    for (const QByteArray &line : open->split('\n'))
        longest = std::max(longest, line.size());
    // The lower bound shows that the deepest level is really reached. The upper one leaves 8 bytes
    // for what follows the blanks: "<ul>" takes 4, and the "\r" left by splitting at "\n" takes 1.
    QVERIFY2(longest >= 2 * tools::NajglebszeWciecie && longest <= 2 * tools::NajglebszeWciecie + 8,
             qPrintable(QString::number(longest)));
    // Each "<ul>" takes a line of its own and the blanks of the line after it.
    QVERIFY2(open->size() < 5000 * (4 * tools::NajglebszeWciecie + 16), qPrintable(QString::number(open->size())));

    // Below the deepest level each end tag steps back by one: the inner "</ul>" stands at 2 blanks
    // and the outer one at 0.
    const std::optional<QByteArray> nested = tools::formatujHTML("<ul><ul><li>a</li></ul></ul>", {});
    QCOMPARE(*nested, QByteArray("<ul>\r\n\r\n  <ul>\r\n  \r\n    <li>a</li>\r\n  </ul>\r\n</ul>\r\n"));
}

// A result that would pass the limit is not made: the pass stops and says why.
void HtmlPassesTest::aResultPastTheLimitIsNotMade()
{
    QByteArray text;
    for (int i = 0; i < 1000; ++i)
        text += "<ul><li>a</li></ul>";
    bool tooLong = false;
    // A first run without a limit of its own gives the exact size around which the two limited
    // runs are set.
    const std::optional<QByteArray> whole = tools::formatujHTML(text, {}, {}, &tooLong);
    QVERIFY(whole && !tooLong);
    tools::OpcjeFormatowania limited;
    // The limit is inclusive: a result of exactly this size is still returned, while one byte less
    // refuses it.
    limited.najwiecej = whole->size();
    QVERIFY(tools::formatujHTML(text, limited, {}, &tooLong));
    QVERIFY(!tooLong);
    limited.najwiecej = whole->size() - 1;
    QVERIFY(!tools::formatujHTML(text, limited, {}, &tooLong));
    // The flag tells a result that grew too long from a cancelled pass, as both return no value.
    QVERIFY(tooLong);
}

// Starts a QCoreApplication without a GUI, so tests added here can't use widgets; those belong
// with the window tests.
QTEST_GUILESS_MAIN(HtmlPassesTest)
#include "tst_html_passes.moc"
