// The HTML tokenizer: which items a text gives, how the spans rebuild it, where it gives up.
#include "authoring/tokenizer/html_parser.h"
#include "authoring/tokenizer/html_search.h"
#include "support/test_environment.h"

#include <QRandomGenerator>

using namespace authoring;

namespace {

// One line per item: T:text, C:comment body, S:script body, or <name|param|param=value>.
QByteArrayList describe(const THTMLParser &parser)
{
    QByteArrayList out;
    // Items are described in the order of the text, so comparing the lists checks order and number
    // as well as content.
    for (const auto &item : parser.Items()) {
        switch (item->kind()) {
        case THTMLItem::Kind::Text:
            out << "T:" + item->GetText();
            break;
        case THTMLItem::Kind::Comment:
            out << "C:" + item->GetText();
            break;
        case THTMLItem::Kind::ServerScript:
            out << "S:" + item->GetText();
            break;
        case THTMLItem::Kind::Tag: {
            // The cast is valid only because kind() has just said that the item is a tag.
            const auto &tag = static_cast<const THTMLTag &>(*item);
            QByteArray line = "<" + tag.GetName();
            // Params() is null for a tag without parameters, so it has to be tested before the
            // loop.
            if (tag.Params()) {
                // A bare parameter prints as its name alone and one with an empty value keeps the
                // equals sign, so the rows can tell "b" from "b=".
                for (const THTMLParam &param : *tag.Params())
                    line += "|" + param.GetName() + (param.IsBare() ? "" : "=" + param.GetValue());
            }
            out << line + ">";
            break;
        }
        }
    }
    return out;
}

// Puts the source bytes of the items back together in order. After a complete parse this must
// equal the input, and after a failed one it must be a prefix of it; items() and
// spansRebuildTheText() both rest on that.
QByteArray joinedSpans(const THTMLParser &parser)
{
    QByteArray out;
    for (const auto &item : parser.Items())
        out += item->SpanView();
    return out;
}

// Random pages from pieces that meet the tokenizer's every branch.
QByteArray randomPage(QRandomGenerator &random)
{
    // The NUL piece is given its length because a plain C string would end at the NUL and add
    // nothing.
    static const QByteArrayList pieces = {
        "<html>",
        "<body>",
        "<script>",
        "</script>",
        "<SCRIPT type=x>",
        "</Script >",
        "<style>",
        "</style>",
        "<!--",
        "-->",
        "<%",
        "%>",
        "<?php",
        "?>",
        "<php?",
        "<",
        ">",
        "<>",
        "'",
        "\"",
        "=",
        " ",
        "\t",
        "\r\n",
        "a",
        "b=c",
        "x='y z'",
        "v=\"1\"",
        "/",
        "!--",
        "?",
        "%",
        QByteArray("\0", 1),
        "\xe9\xb9",
        "<a href=x>",
        "</a>",
        "text ",
        "<br/>",
        "<!DOCTYPE html>",
    };
    QByteArray page;
    // The upper bound is exclusive, so a page has 1 to 39 pieces.
    const int count = random.bounded(1, 40);
    for (int i = 0; i < count; ++i)
        page += pieces.at(random.bounded(int(pieces.size())));
    return page;
}

}  // namespace

// Each test loads bytes into a THTMLParser, calls Parse() and then looks at Items(), at the spans
// or at the error state. Loading resets the parser, so one object can be used for many pages, and
// OnError has to be set before Parse() to be told of a failure. The last tests call the search
// functions of html_search.h directly, with no parser.
class TestHtmlParser : public QObject {
    Q_OBJECT
private slots:
    // Most rows start with an html tag because text without an html, body or script mark is not
    // split up at all. An empty error column also means that the parse must be complete.
    void items_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArrayList>("items");
        QTest::addColumn<QString>("error");
        const QString none;
        const QByteArray page = "<html>";
        auto row = [&](const char *name, const QByteArray &input, const QByteArrayList &items,
                       const QString &error = QString()) { QTest::newRow(name) << input << items << error; };

        row("empty", "", {});
        // No mark occurs here, so the tag and the comment stay inside a single text item.
        row("not a page is one text", "a <b>c</b> <!--x-->", {"T:a <b>c</b> <!--x-->"});
        row("upper-case mark", "<HTML><B>x", {"<HTML>", "<B>", "T:x"});
        // The mark may stand anywhere, and what comes before it turns into a text of its own.
        row("body mark", "x<body>y", {"T:x", "<body>", "T:y"});
        row("quoted values", page + "<a href='x y.html' title=z>", {"<html>", "<a|href=x y.html|title=z>"});
        // The closing quote is taken off only when it is the last byte of the value. Here the
        // slash comes after it, so the opening quote goes and the closing one stays.
        row("closing quote kept before slash", page + "<img src='a.gif'/>", {"<html>", "<img|src=a.gif'/>"});
        // After a blank the slash is a parameter of its own; in the next row, with no blank, it is
        // part of the tag's name.
        row("slash alone is bare", page + "<br />", {"<html>", "<br|/>"});
        row("name with slash", page + "<br/>", {"<html>", "<br/>"});
        row("doctype", "<!DOCTYPE html>" + page, {"<!DOCTYPE|html>", "<html>"});
        row("value then bare", page + "<option value=2 selected>", {"<html>", "<option|value=2|selected>"});
        row("trailing blanks", page + "<td nowrap  \t >", {"<html>", "<td|nowrap>"});
        row("words before a value", page + "<x a b c=1>", {"<html>", "<x|a|b|c=1>"});
        row("blanks around =", page + "<x a = 1 b>", {"<html>", "<x|a=1|b>"});
        // Only the first equals sign splits a parameter, and later ones belong to the value.
        row("= in a value", page + "<x a=b=c>", {"<html>", "<x|a=b=c>"});
        // The value is empty but the parameter is not bare, unlike a name with no equals sign.
        row("= at the end is empty", page + "<a b=>", {"<html>", "<a|b=>"});
        row("= with no word drops the value", page + "<a =1 b>", {"<html>", "<a|b>"});
        row("empty quotes", page + "<a b=\"\" c=''>", {"<html>", "<a|b=|c=>"});
        // There is no blank outside the quotes, so this is one value. Its first and last bytes are
        // both quotes and are taken off although they differ, which leaves x'"y.
        row("mixed quotes dropped", page + "<a b='x'\"y\" c>", {"<html>", "<a|b=x'\"y|c>"});
        // The value doesn't begin with a quote, so both quotes stay, but they still keep the blank
        // between them from splitting it.
        row("quote inside a word", page + "<a b=x\"y z\">", {"<html>", "<a|b=x\"y z\">"});
        // The name ends at the first blank, so here it is empty and the a becomes a parameter.
        row("blank opens the tag", page + "< a>", {"<html>", "<|a>"});
        row("closing tag", page + "<b>x</b>", {"<html>", "<b>", "T:x", "</b>"});
        // After a script or style tag everything up to its closing tag is one text, whatever
        // brackets it holds.
        row("script body skipped", page + "<script>if (a<b) s='>';</script>",
            {"<html>", "<script>", "T:if (a<b) s='>';", "</script>"});
        row("script body with markup", page + "<script><b>x</b></script><i>",
            {"<html>", "<script>", "T:<b>x</b>", "</script>", "<i>"});
        row("empty script", page + "<script></script>", {"<html>", "<script>", "</script>"});
        row("script case", page + "<SCRIPT type=x>a<b</ScRiPt>", {"<html>", "<SCRIPT|type=x>", "T:a<b", "</ScRiPt>"});
        row("style body skipped", page + "<style>p>a{}</style>x", {"<html>", "<style>", "T:p>a{}", "</style>", "T:x"});
        // The second script tag is an item of its own, so the self-closed one did not swallow it.
        // The parse stops at the second, whose body has no closing tag.
        row("self-closed script still skips", page + "<script/><script>x<y", {"<html>", "<script/>", "<script>"},
            "</script> not match");
        // The items before the failure are kept, the script tag among them, but its unfinished
        // body is not made into an item.
        row("script not closed", page + "<p>x<script>var a;", {"<html>", "<p>", "T:x", "<script>"},
            "</script> not match");
        row("style not closed", page + "<style>p{}", {"<html>", "<style>"}, "</style> not match");
        row("php with less-than", page + "<?php if ($a<$b) echo 1; ?>x",
            {"<html>", "S:php if ($a<$b) echo 1; ", "T:x"});
        // A block of this kind ends at the first closing bracket, even one in its code. Two bytes
        // are cut from each end whatever they are, so the 2 before the bracket is lost and the
        // text goes on from "1;".
        row("php ends at first >", page + "<?php echo 2>1; ?>", {"<html>", "S:php echo ", "T:1; ?>"});
        // The stray bracket opens a tag with an empty name that runs to the next closing bracket,
        // so the closing p tag is swallowed as a parameter.
        row("stray less-than", page + "<p>a < b</p>", {"<html>", "<p>", "T:a ", "<|b</p>"});
        row("question mark after the tag", page + "<b>x?</b>", {"<html>", "<b>", "T:x?", "</b>"});
        row("asp block", page + "<%=a%>", {"<html>", "S:=a"});
        // A block opened with a percent sign ends only at a percent sign and bracket together, so
        // the bracket in a>b does not end it. The "asp not closed" row has just a lone bracket and
        // therefore fails.
        row("asp block with >", page + "<% if a>b %>x", {"<html>", "S: if a>b ", "T:x"});
        row("asp not closed", page + "<% x >", {"<html>"}, "> not found");
        row("php block", page + "<?php echo 1;?>", {"<html>", "S:php echo 1;"});
        // A question mark as the fourth byte after the opening bracket also makes a script block.
        // The same two bytes are cut from each end, which is why the first p is missing.
        row("fourth is question mark", page + "<php?a?>", {"<html>", "S:hp?a"});
        // Three bytes are fewer than the four to be cut off, and the text comes out empty.
        row("bare question mark", page + "<?>", {"<html>", "S:"});
        row("comment", page + "<!--x-->", {"<html>", "C:x"});
        row("comment with >", page + "<!-- a>b -->", {"<html>", "C: a>b "});
        row("comment at the end", page + "x<!---->", {"<html>", "T:x", "C:"});
        // The same two dashes both open and close this comment, so its body is empty and y is
        // already outside.
        row("shortest comment", page + "<!-->y", {"<html>", "C:", "T:y"});
        // The fourth byte after the bracket is a question mark, and that rule wins over the
        // comment rule. Cutting two bytes at each end leaves "--?x-".
        row("comment with ? fourth", page + "<!--?x-->", {"<html>", "S:--?x-"});
        row("comment not closed", page + "<!-- x >", {"<html>"}, "> not found");
        row("quoted > in a tag", page + "<a title='x>y'>", {"<html>", "<a|title=x>y>"});
        // The apostrophe in "don't" opens a quote that is never closed. The closing bracket then
        // counts as quoted, and the parse ends without the tag.
        row("stray apostrophe", page + "<b>x</b><a don't>rest", {"<html>", "<b>", "T:x", "</b>"}, "> not found");
        row("no > at all", page + "x<a", {"<html>", "T:x"}, "> not found");
        row("empty markup", page + "<>x", {"<html>", "T:<>x"});
        row("empty markup before a tag", page + "<><b>", {"<html>", "T:<>", "<b>"});
        // An empty pair of brackets makes no tag but starts a new text, so "a" and the pair are
        // two items here. In the next row the b after the pair joins that second text.
        row("empty markup at the end", page + "a<>", {"<html>", "T:a", "T:<>"});
        row("empty markup opens the next text", page + "a<>b<i>", {"<html>", "T:a", "T:<>b", "<i>"});
        // The lengths are spelled out because the literals hold NUL bytes, which are ordinary
        // bytes to the tokenizer.
        row("nul bytes", page + QByteArray("\0<a b=\0 c>\0", 11),
            {"<html>", QByteArray("T:\0", 3), QByteArray("<a|b=\0|c>", 9), QByteArray("T:\0", 3)});
        row("8-bit bytes", page + "<p title=\xb9\xea>\xe6", {"<html>", "<p|title=\xb9\xea>", "T:\xe6"});
        // The byte order mark stands before the html tag and so becomes a text item of its own;
        // nothing is stripped or converted.
        row("UTF-8 text and values", "\xEF\xBB\xBF" + page + "<p title=żółw class='Ж 😀'>€ → ą</p><!--ę-->",
            {"T:\xEF\xBB\xBF", "<html>", "<p|title=żółw|class=Ж 😀>", "T:€ → ą", "</p>", "C:ę"});
        row("UTF-8 in a script", page + "<script>s='żółw>😀';</script>Ж",
            {"<html>", "<script>", "T:s='żółw>😀';", "</script>", "T:Ж"});
        // The byte BC is 3C, the opening bracket, with the high bit set. Any masking of bytes to
        // seven bits would find markup here.
        row("UTF-8 bytes that look like markup bytes", page + "<b>\xC4\xBC\xE2\x80\xBA</b>",
            {"<html>", "<b>", "T:\xC4\xBC\xE2\x80\xBA", "</b>"});
    }

    void items()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArrayList, items);
        QFETCH(QString, error);
        THTMLParser parser;
        QString reported;
        QByteArray rest;
        // The callback fills two locals by reference, which is sound because it runs inside
        // Parse(), while both are alive.
        parser.OnError = [&](const QString &message, const QByteArray &text) {
            reported = message;
            rest = text;
        };
        parser.LoadFromData(input);
        parser.Parse();
        QCOMPARE(describe(parser), items);
        QCOMPARE(reported, error);
        QCOMPARE(parser.Complete(), error.isEmpty());
        QCOMPARE(parser.LastError(), error);
        if (parser.Complete()) {
            QCOMPARE(joinedSpans(parser), input);
        } else {
            // The rest handed over is the tail the items do not cover.
            const QByteArray spans = joinedSpans(parser);
            // Spans and rest must not overlap, but their lengths may add up to less than the
            // input, so bytes between the last item and the rest are allowed.
            QVERIFY(input.startsWith(spans));
            QVERIFY(input.endsWith(rest));
            QVERIFY(spans.size() + rest.size() <= input.size());
        }
    }

    // GetSpan() gives an item with its delimiters, so an opening tag keeps its brackets and a
    // comment its dashes. GetText() of a tag leaves out only the brackets and keeps the quotes.
    void markupSpans()
    {
        THTMLParser parser;
        parser.LoadFromData("<html><a b='>'> t <!-- c --> <%x%> <?y?>");
        parser.Parse();
        QByteArrayList spans;
        for (const auto &item : parser.Items())
            spans << item->GetSpan();
        QCOMPARE(spans, QByteArrayList({"<html>", "<a b='>'>", " t ", "<!-- c -->", " ", "<%x%>", " ", "<?y?>"}));
        const auto &tag = static_cast<const THTMLTag &>(*parser.Items().at(1));
        QCOMPARE(tag.GetText(), QByteArray("a b='>'"));
    }

    void spansRebuildTheText()
    {
        // The seed is fixed, so every run goes through the same pages and a failing one comes up
        // again.
        QRandomGenerator random(20240607);
        THTMLParser parser;
        int complete = 0;
        const int rounds = 20000;
        for (int i = 0; i < rounds; ++i) {
            const QByteArray page = randomPage(random);
            parser.LoadFromData(page);
            parser.Parse();
            const QByteArray spans = joinedSpans(parser);
            if (parser.Complete()) {
                ++complete;
                // The page is percent-encoded in the message because it may hold NUL, line ends
                // and 8-bit bytes.
                if (spans != page)
                    QFAIL(qPrintable("spans differ for " + page.toPercentEncoding()));
            } else if (!page.startsWith(spans)) {
                QFAIL(qPrintable("spans are no prefix of " + page.toPercentEncoding()));
            }
        }
        // Only complete parses get the exact comparison, so more than 5000 of the 20000 pages must
        // be complete for the test to mean anything.
        QVERIFY2(complete > rounds / 4, qPrintable(QString::number(complete)));
    }

    void paramsListOnlyWithParams()
    {
        THTMLParser parser;
        parser.LoadFromData("<html><p><img SRC=a.gif Alt='x'>");
        parser.Parse();
        QCOMPARE(parser.Items().size(), size_t(3));
        const auto &p = static_cast<const THTMLTag &>(*parser.Items().at(1));
        // Having no parameters shows both as a null list and as a count of 0, so code that walks
        // the list must check the pointer first.
        QVERIFY(p.Params() == nullptr);
        QCOMPARE(p.ParamCount(), 0);
        const auto &img = static_cast<const THTMLTag &>(*parser.Items().at(2));
        // Tag and parameter names are found in any letter case, but only whole: "al" does not find
        // Alt.
        QVERIFY(img.NameIs("IMG"));
        QCOMPARE(img.ParamCount(), 2);
        QVERIFY(img.FindParam("src"));
        QCOMPARE(img.FindParam("alt")->GetValue(), QByteArray("x"));
        QVERIFY(!img.FindParam("al"));
    }

    void largePageKeepsEveryParam()
    {
        QByteArray page = "<html>";
        for (int i = 0; i < 20000; ++i)
            page += "<td id=" + QByteArray::number(i) + " nowrap class='c d'>x";
        THTMLParser parser;
        for (int round = 0; round < 2; ++round) {  // the second parse reuses the storage
            parser.LoadFromData(page);
            parser.Parse();
            // One html tag plus 20000 pairs of a td tag and a text make 40001 items. Pair i
            // therefore has its tag at 1 + 2 * i, and the last tag is at 39999.
            QCOMPARE(parser.Items().size(), size_t(40001));
            for (int i : {0, 7777, 19999}) {
                const auto &tag = static_cast<const THTMLTag &>(*parser.Items().at(1 + 2 * i));
                QCOMPARE(tag.ParamCount(), 3);
                QCOMPARE(tag.Params()->at(0).GetValue(), QByteArray::number(i));
                QVERIFY(tag.Params()->at(1).IsBare());
                QCOMPARE(tag.FindParam("CLASS")->GetValue(), QByteArray("c d"));
            }
            QCOMPARE(joinedSpans(parser), page);
        }
    }

    void stateIsClearedBetweenParses()
    {
        THTMLParser parser;
        parser.LoadFromData("<html><script>x = 1;");
        parser.Parse();
        QVERIFY(!parser.Complete());
        // The tag name outlives the failed parse, so there is something for the next load to
        // clear.
        QCOMPARE(parser.TagName(), QByteArray("script"));
        // Loading alone clears the items, positions, tag name and error, before Parse() is called.
        // Complete() is true at this point only in the sense that no error has been met.
        parser.LoadFromData("plain <body> text <b>");
        QVERIFY(parser.Items().empty());
        QCOMPARE(parser.Start(), 0);
        QCOMPARE(parser.End(), 0);
        QCOMPARE(parser.LastEnd(), -1);
        QVERIFY(parser.TagName().isEmpty());
        QVERIFY(parser.Complete());
        parser.Parse();
        QCOMPARE(describe(parser), QByteArrayList({"T:plain ", "<body>", "T: text ", "<b>"}));
        QCOMPARE(parser.TagName(), QByteArray("b"));
        // LastEnd() is the index of the last byte used, not one past it: the text has 21 bytes and
        // the value is 20. With nothing parsed it is -1.
        QCOMPARE(parser.LastEnd(), parser.Stream().size() - 1);
        parser.Clear();
        QVERIFY(parser.Items().empty());
        QCOMPARE(parser.LastEnd(), -1);
    }

    void loadsFromFile()
    {
        vtest::TestEnvironment env;
        // The length is given because of the NUL inside: 8 bytes for the first line, 24 for the
        // body tag, 2 for the NUL and x, and 7 for the closing tag make 41.
        const QByteArray page("<HTML>\r\n<body bgcolor=\"#FFFFFF\">\0x</body>", 41);
        const QString path = env.write("Temp/page.htm", page);
        THTMLParser parser;
        QVERIFY(parser.LoadFromFile(path));
        QCOMPARE(parser.Stream(), page);
        parser.Parse();
        QCOMPARE(describe(parser),
                 QByteArrayList({"<HTML>", "T:\r\n", "<body|bgcolor=#FFFFFF>", QByteArray("T:\0x", 4), "</body>"}));
        // A failed load must not leave the earlier page behind, so both the bytes and the items
        // are gone.
        QVERIFY(!parser.LoadFromFile(env.file("missing.htm")));
        QVERIFY(parser.Stream().isEmpty());
        QVERIFY(parser.Items().empty());
    }

    // The function column holds a name that search() turns into a call, so a new function needs a
    // branch there as well. The result is an index from the start of the text, not from the
    // offset, and -1 means nothing was found.
    void search_data()
    {
        QTest::addColumn<QByteArray>("function");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<QByteArray>("arg");
        QTest::addColumn<int>("expected");
        auto row = [](const char *name, const char *fn, const QByteArray &text, int from, const QByteArray &arg,
                      int expected) { QTest::newRow(name) << QByteArray(fn) << text << from << arg << expected; };
        row("text any case", "PosText", "ab</SCRIPT>", 0, "</script", 2);
        row("text at the very end", "PosText", "ab-->", 0, "-->", 2);
        // C9 and E9 differ by 20 hex, just as ASCII capitals and small letters do, yet they must
        // not match.
        row("text only ASCII letters fold", "PosText", "\xc9x", 0, "\xe9x", -1);
        row("text from offset", "PosText", "<b><b>", 1, "<b", 3);
        // An empty pattern counts as not found instead of matching at the start offset.
        row("text empty pattern", "PosText", "abc", 0, "", -1);
        row("text start outside", "PosText", "abc", 3, "c", -1);
        row("text negative start", "PosText", "abc", -1, "a", -1);
        row("text letter first", "PosText", "xxHTmL", 0, "html", 2);
        row("char ignores quotes", "PosChar", "'<'", 0, "<", 1);
        // The brackets at 1 and 4 are inside single and double quotes, so the first that counts is
        // at 6.
        row("char outside quotes", "PosCharOutsideQuotes", "'>'\">\">", 0, ">", 6);
        // A quote that is never closed hides everything up to the end of the text.
        row("char in open quote", "PosCharOutsideQuotes", "a'>", 0, ">", -1);
        row("blank outside quotes", "PosBlankOutsideQuotes", "a'b c'\td", 0, "", 6);
        row("blank none", "PosBlankOutsideQuotes", "abc", 0, "", -1);
        row("skip blanks", "SkipBlanks", " \t\r\nx", 0, "", 4);
        row("skip blanks to the end", "SkipBlanks", "x  ", 1, "", -1);
        // The backward search begins at the given index itself and passes the line end too: from 3
        // it goes over 2 and 1 to the x at 0. An index equal to the length is already outside, as
        // the last row shows.
        row("skip blanks back", "SkipBlanksBack", "x \n ", 3, "", 0);
        row("skip blanks back none", "SkipBlanksBack", "  ", 1, "", -1);
        row("skip blanks back outside", "SkipBlanksBack", "ab", 2, "", -1);
    }

    void search()
    {
        QFETCH(QByteArray, function);
        QFETCH(QByteArray, text);
        QFETCH(int, from);
        QFETCH(QByteArray, arg);
        QFETCH(int, expected);
        const char *t = text.constData();
        const qsizetype n = text.size();
        // No row expects -2, so a misspelt function name fails the row instead of passing as "not
        // found".
        qsizetype got = -2;
        if (function == "PosText")
            got = PosText(t, n, from, arg);
        else if (function == "PosChar")
            got = PosChar(t, n, from, arg.at(0));
        else if (function == "PosCharOutsideQuotes")
            got = PosCharOutsideQuotes(t, n, from, arg.at(0));
        else if (function == "PosBlankOutsideQuotes")
            got = PosBlankOutsideQuotes(t, n, from);
        else if (function == "SkipBlanks")
            got = SkipBlanks(t, n, from);
        else if (function == "SkipBlanksBack")
            got = SkipBlanksBack(t, n, from);
        QCOMPARE(got, qsizetype(expected));
    }

    // A mark is an opening bracket directly followed by html, body or script in any letter case.
    // The closing bracket isn't needed, but a shortened name or a blank after the opening one does
    // not count.
    void isHtmlText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("html");
        QTest::newRow("html") << QByteArray("x<HtMl") << true;
        QTest::newRow("script") << QByteArray("<script") << true;
        QTest::newRow("body") << QByteArray("a<BODY>") << true;
        QTest::newRow("cut short") << QByteArray("<htm") << false;
        QTest::newRow("other markup") << QByteArray("<p><b>x</b>") << false;
        QTest::newRow("blank after <") << QByteArray("< html>") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void isHtmlText()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, html);
        QCOMPARE(IsHTMLText(text.constData(), text.size()), html);
    }
};

VORNIK_TEST_MAIN(TestHtmlParser)
#include "tst_html_parser.moc"
