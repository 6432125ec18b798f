// What taking a hint-list entry does to the caret line, for each of the list's producers, and
// where the list goes.
#include "authoring/hint_list/hint_insertion.h"
#include "authoring/hint_list/hint_placement.h"

#include <QtTest>

using namespace authoring;

namespace {

// The line with "|" marking the caret.
std::pair<QByteArray, int> marked(QByteArray text)
{
    // The index of the mark counts from 0 and the caret column from 1, so "ab|c" gives "abc" and
    // 3. The text has to contain a mark; the first one counts.
    const int at = int(text.indexOf('|'));
    text.remove(at, 1);
    return {text, at + 1};
}

// The inverse of marked: puts the mark back at the 1-based caret, so one expected string checks
// both the line and the caret.
QByteArray withCaret(const WynikWpisu &w)
{
    QByteArray s = w.linia;
    s.insert(w.kursor - 1, '|');
    return s;
}

}  // namespace

// Three ways of taking an entry, each with its own rule for what is replaced: the whole word
// around the caret, the part after the last separator, or a piece of an attribute.
class TestHintInsertion : public QObject {
    Q_OBJECT

private slots:
    // The word is replaced on both sides of the caret, and the caret goes inside empty parentheses
    // or quotes if the entry has them, otherwise after the entry.
    void onDemand_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("function") << QByteArray("<?php str| ?>") << QByteArray("strlen();")
                                  << QByteArray("<?php strlen(|); ?>");
        // The "<" belongs to the replaced word, or the result would hold two of them; the caret
        // stops before ">".
        QTest::newRow("tag") << QByteArray("x <ta|") << QByteArray("<TABLE>") << QByteArray("x <TABLE|>");
        QTest::newRow("quoted") << QByteArray("document.getE|") << QByteArray("document.getElementById(\"\");")
                                << QByteArray("document.getElementById(\"|\");");
        QTest::newRow("css property") << QByteArray("  col|or") << QByteArray("COLOR") << QByteArray("  COLOR|");
        // A dot does not end the word: all of "document.wr" goes, including "ument.wr" after the
        // caret.
        QTest::newRow("word around the caret") << QByteArray("x doc|ument.wr y") << QByteArray("document.write();")
                                               << QByteArray("x document.write(|); y");
        QTest::newRow("nothing typed") << QByteArray("| x") << QByteArray("echo") << QByteArray("echo| x");
    }

    void onDemand()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, entry);
        QFETCH(QByteArray, expected);
        const auto [l, p] = marked(line);
        QCOMPARE(withCaret(wstawWpisNaZadanie(l, p, entry)), expected);
    }

    void member_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QByteArray>("expected");
        // Only "wr" after the dot is replaced. Unlike on demand, plain empty parentheses do not
        // draw the caret in; it ends after the whole entry.
        QTest::newRow("js member") << QByteArray("document.wr|") << QByteArray("write();")
                                   << QByteArray("document.write();|");
        // Two spaces between the parentheses mark the place for the caret and are removed.
        QTest::newRow("caret marker") << QByteArray("window.al| x") << QByteArray("alert(  );")
                                      << QByteArray("window.alert(|); x");
        // Of "db:Baza" only the name before the colon is inserted, followed by "->", ready for a
        // member; the "$" stays.
        QTest::newRow("object entry") << QByteArray("$d|") << QByteArray("db:Baza") << QByteArray("$db->|");
        QTest::newRow("method after ->") << QByteArray("$db->po|") << QByteArray("polacz()")
                                         << QByteArray("$db->polacz()|");
        QTest::newRow("variable") << QByteArray("echo $_P|;") << QByteArray("_POST") << QByteArray("echo $_POST|;");
        QTest::newRow("no mark before the caret deletes nothing")
            << QByteArray("abc|") << QByteArray("x") << QByteArray("abcx|");
    }

    void member()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, entry);
        QFETCH(QByteArray, expected);
        const auto [l, p] = marked(line);
        QCOMPARE(withCaret(wstawCzlonek(l, p, entry)), expected);
    }

    // prefix is the number of typed characters before the caret that the entry replaces, such as 2
    // for "al".
    void attribute_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<int>("prefix");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("right after the tag name")
            << QByteArray("<IMG|>") << QByteArray("SRC=\"\"") << 0 << QByteArray("<IMG SRC=\"|\">");
        QTest::newRow("typed part replaced")
            << QByteArray("<td al|>") << QByteArray("ALIGN=\"\"") << 2 << QByteArray("<td ALIGN=\"|\">");
        // A tag name is never split: the attribute goes after it, with a space in between.
        QTest::newRow("caret in the tag name")
            << QByteArray("<t|d>") << QByteArray("WIDTH=\"\"") << 0 << QByteArray("<td WIDTH=\"|\">");
        QTest::newRow("after a value") << QByteArray("<td align=\"left\"|>") << QByteArray("WIDTH=\"\"") << 0
                                       << QByteArray("<td align=\"left\" WIDTH=\"|\">");
        // The rest of the old value after the caret, "ft", goes as well.
        QTest::newRow("value replaced, quotes stay")
            << QByteArray("<td align=\"le|ft\">") << QByteArray("center") << 2 << QByteArray("<td align=\"center|\">");
        QTest::newRow("into an empty value")
            << QByteArray("<a href=\"|\">") << QByteArray("#intro") << 0 << QByteArray("<a href=\"#intro|\">");
        QTest::newRow("after = into the quotes")
            << QByteArray("<a href=|\"\">") << QByteArray("#top") << 0 << QByteArray("<a href=\"#top|\">");
        // The entry loses its own empty quotes because the attribute already has a value, and the
        // caret lands after "=".
        QTest::newRow("name with a value keeps it") << QByteArray("<td al|ign=\"left\">") << QByteArray("ALIGN=\"\"")
                                                    << 0 << QByteArray("<td ALIGN=|\"left\">");
        QTest::newRow("caret on = inserts nothing") << QByteArray("<td align|=\"left\">") << QByteArray("WIDTH=\"\"")
                                                    << 0 << QByteArray("<td align|=\"left\">");
        QTest::newRow("tag without >") << QByteArray("<td |") << QByteArray("WIDTH=\"\"") << 0
                                       << QByteArray("<td WIDTH=\"|\"");
    }

    void attribute()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, entry);
        QFETCH(int, prefix);
        QFETCH(QByteArray, expected);
        const auto [l, p] = marked(line);
        QCOMPARE(withCaret(wstawAtrybutWpisu(l, p, entry, prefix)), expected);
    }

    // The list goes 15 right of the caret point and 41 below it: 100 and 40 give 115 and 81. Where
    // it would run past an edge it is held 30 away from it, so 700 gives 800 - 217 - 30 = 553. The
    // hint follows the same limit with its own offsets, 10 and 6.
    void placement()
    {
        const QSize list(217, 97);
        QCOMPARE(polozenieListy({100, 40}, 16, {800, 600}, list), QPoint(115, 81));
        QCOMPARE(polozenieListy({700, 40}, 16, {800, 600}, list), QPoint(800 - 217 - 30, 81));
        QCOMPARE(polozenieListy({100, 560}, 16, {800, 600}, list), QPoint(115, 600 - 97 - 30));
        QCOMPARE(polozeniePodpowiedzi({100, 40}, 16, {800, 600}, {80, 18}), QPoint(110, 46));
        QCOMPARE(polozeniePodpowiedzi({790, 590}, 16, {800, 600}, {80, 18}), QPoint(800 - 80 - 30, 600 - 18 - 30));
    }
};

// The tested functions work on plain bytes and coordinates, so no application object is needed.
QTEST_APPLESS_MAIN(TestHintInsertion)
#include "tst_hint_insertion.moc"
