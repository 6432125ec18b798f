// The line analysis as rules: the tag at the caret, the hex colour there, the case of a typed
// letter, the src path, the panel's and the player's places and the WBMP reader.
#include "authoring/line_analysis/caret_tag.h"
#include "authoring/line_analysis/preview_geometry.h"
#include "platform/pictures/wbmp.h"

#include <QtTest>

// Hands single lines, sizes and picture bytes straight to the line analysis functions and the WBMP
// reader and compares the answers, with no editor or window involved. Where a slot has a partner
// ending in _data, Qt Test runs it once for each row of that table. Lines in two of the tables
// carry a bar at the caret, which the test takes out and turns into a column counted from 1. The
// letter case test chains two functions: the tag found by tagPrzyKursorze goes on into
// literaWTagu. The class has no fields, so the tests do not depend on each other's order.
class TestCaretTag : public QObject {
    Q_OBJECT

private slots:
    // "|" marks the caret.
    void colourAtTheCaret_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("colour");  // empty: none
        // A colour that is found comes back in capitals, whatever the case in the line.
        QTest::newRow("after the digits") << QByteArray("<font color=\"#ffa500|\">") << QByteArray("#FFA500");
        QTest::newRow("in the digits") << QByteArray("<font color=\"#ff|a500\">") << QByteArray("#FFA500");
        QTest::newRow("after #") << QByteArray("<font color=\"#|ffa500\">") << QByteArray("#FFA500");
        // The caret has to be past the number sign: here the bar is at index 13, so the caret is
        // at column 14, in front of "#", and nothing is found.
        QTest::newRow("before #") << QByteArray("<font color=\"|#ffa500\">") << QByteArray();
        QTest::newRow("five digits") << QByteArray("<font color=\"#ffa50|\">") << QByteArray();
        // Exactly six digits count. A seventh makes the whole run no colour; its first six are not
        // taken.
        QTest::newRow("seven digits") << QByteArray("<font color=\"#ffa5001|\">") << QByteArray();
        QTest::newRow("no number sign") << QByteArray("<font color=\"ffa500|\">") << QByteArray();
        QTest::newRow("a name") << QByteArray("<font color=\"re|d\">") << QByteArray();
        QTest::newRow("unquoted") << QByteArray("<td bgcolor=#00ff00|>") << QByteArray("#00FF00");
    }
    void colourAtTheCaret()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, colour);
        // Columns count from 1 and the caret stands before the character at its column, so the
        // bar's index plus one is the caret's column once the bar is gone.
        const int column = int(line.indexOf('|')) + 1;
        line.remove(column - 1, 1);
        const auto found = authoring::kolorPrzyKursorze(line, column);
        QCOMPARE(found.value_or(QByteArray()), colour);
    }

    void tagAtTheCaret()
    {
        // The line has 31 characters, so column 33 lies beyond its end and the tag still reaches
        // to the last letter. otwarcie is the index of "<" counted from 0, cudzyslowy counts both
        // kinds of quotation mark, and tag differs from tekst only in being lower case.
        auto tag = authoring::tagPrzyKursorze("text <a href=\"x\" title='y' Name", 33);
        QCOMPARE(tag.otwarcie, 5);
        QCOMPARE(tag.cudzyslowy, 4);
        QCOMPARE(tag.tag, QByteArray("a href=\"x\" title='y' name"));
        QCOMPARE(tag.tekst, QByteArray("a href=\"x\" title='y' Name"));
        // A tag already closed before the caret gives -1, the same answer as a line without a tag.
        QCOMPARE(authoring::tagPrzyKursorze("<b>text", 7).otwarcie, -1);
        QCOMPARE(authoring::tagPrzyKursorze("plain", 4).otwarcie, -1);
        QCOMPARE(authoring::liniaZZnakiem("ab", 2, 'x'), QByteArray("axb"));
        // A column past the end is reached by filling up with blanks: "ab" gets two, so that x
        // lands in column 5. Character 0 inserts nothing.
        QCOMPARE(authoring::liniaZZnakiem("ab", 5, 'x'), QByteArray("ab  x"));
        QCOMPARE(authoring::liniaZZnakiem("ab", 2, 0), QByteArray("ab"));
    }

    void typedLetterCase_data()
    {
        QTest::addColumn<QByteArray>("line");  // with the letter typed before "|"
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("caseSetting");
        QTest::addColumn<bool>("xhtml");
        QTest::addColumn<char>("typed");
        QTest::addColumn<char>("result");
        QTest::newRow("tag name") << QByteArray("<ta|") << 1 << 1 << false << 'a' << 'A';
        QTest::newRow("attribute name") << QByteArray("<td al|") << 1 << 1 << false << 'l' << 'L';
        QTest::newRow("quoted value") << QByteArray("<td title=\"x|") << 1 << 1 << false << 'x' << 'x';
        QTest::newRow("after the value") << QByteArray("<td title=\"x\" a|") << 1 << 1 << false << 'a' << 'A';
        // The "<" after "if (" or "while(" is a comparison, so the letter behind it keeps its case
        // although no ">" has closed it.
        QTest::newRow("if (") << QByteArray("if (a <b|") << 1 << 1 << false << 'b' << 'b';
        QTest::newRow("while(") << QByteArray("while(a <b|") << 6 << 1 << false << 'b' << 'b';
        QTest::newRow("outside a tag") << QByteArray("<b>te|") << 1 << 1 << false << 'e' << 'e';
        QTest::newRow("WML") << QByteArray("<ca|") << 2 << 1 << false << 'a' << 'a';
        QTest::newRow("PHP") << QByteArray("<ta|") << 6 << 1 << false << 'a' << 'A';
        QTest::newRow("server script") << QByteArray("<?ph|") << 1 << 1 << false << 'h' << 'h';
        QTest::newRow("lower") << QByteArray("<TA|") << 1 << 2 << false << 'A' << 'a';
        // XHTML wins over the case setting: the row asks for capitals with setting 1 and still
        // gets a small letter.
        QTest::newRow("XHTML") << QByteArray("<TA|") << 1 << 1 << true << 'A' << 'a';
        QTest::newRow("keep") << QByteArray("<Ta|") << 1 << 0 << false << 'a' << 'a';
        QTest::newRow("not a letter") << QByteArray("<h1|") << 1 << 1 << false << '1' << '1';
    }
    void typedLetterCase()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, type);
        QFETCH(int, caseSetting);
        QFETCH(bool, xhtml);
        QFETCH(char, typed);
        const int column = int(line.indexOf('|'));  // the caret stood before the typed letter
        line.remove(column, 1);
        // The line as it was before the key: for "<ta" the column is 3, so the first two
        // characters stay and the typed "a" drops out.
        const QByteArray before = line.left(column - 1) + line.mid(column);
        const auto tag = authoring::tagPrzyKursorze(line, column);
        QTEST(authoring::literaWTagu(typed, tag, before, type, caseSetting, xhtml), "result");
    }

    void sourcePath_data()
    {
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<QByteArray>("path");  // "-": none
        QTest::newRow("double quotes") << QByteArray("img src=\"pic/a.png\" alt=x>") << QByteArray("pic/a.png");
        QTest::newRow("single quotes") << QByteArray("IMG SRC='Pic.PNG'>") << QByteArray("Pic.PNG");
        // Blanks around "=" are allowed and those at the end of the value are cut, while the one
        // inside the name stays.
        QTest::newRow("blanks") << QByteArray("img src = \"a b.png  \">") << QByteArray("a b.png");
        QTest::newRow("being typed") << QByteArray("img src=\"a.pn") << QByteArray("a.pn");
        QTest::newRow("unquoted") << QByteArray("img src=a.png>") << QByteArray("-");
        QTest::newRow("no src") << QByteArray("img alt=\"a.png\">") << QByteArray("-");
    }
    void sourcePath()
    {
        QFETCH(QByteArray, tag);
        QFETCH(QByteArray, path);
        // The dash stands for no result, which keeps a missing path apart from an empty one.
        QCOMPARE(authoring::sciezkaZrodla(tag).value_or("-"), path);
    }

    void panelSize_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("editor");
        QTest::addColumn<bool>("gif");
        QTest::addColumn<QSize>("panel");
        // The numbers match repeated cuts to three quarters with fractions dropped: 800, 600, 450,
        // 337, 252, the first width within 300, which is three quarters of the editor's 400. The
        // height goes the same way from 600 to 189.
        QTest::newRow("800x600 in 400 wide") << QSize(800, 600) << QSize(400, 1000) << false << QSize(252, 189);
        QTest::newRow("fits") << QSize(100, 50) << QSize(400, 400) << false << QSize(100, 50);
        QTest::newRow("tall") << QSize(100, 400) << QSize(400, 400) << false << QSize(75, 300);
        // A GIF keeps its full size here, where the same picture without the flag is cut to
        // 75x300.
        QTest::newRow("tall gif") << QSize(100, 400) << QSize(400, 400) << true << QSize(100, 400);
        QTest::newRow("no editor") << QSize(100, 100) << QSize(0, 0) << false << QSize(0, 0);
    }
    void panelSize()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, editor);
        QFETCH(bool, gif);
        QTEST(authoring::rozmiarPanelu(picture, editor, gif), "panel");
    }

    void placesOverTheEditor()
    {
        QCOMPARE(authoring::gornaKrawedzPanelu(300, 400, 80), 5);  // caret low: panel on top
        QCOMPARE(authoring::gornaKrawedzPanelu(100, 400, 80), 320);  // caret high: at the bottom
        // A caret exactly at half the height counts as high: the panel goes to the bottom, at 400
        // - 80 = 320.
        QCOMPARE(authoring::gornaKrawedzPanelu(200, 400, 80), 320);
        QCOMPARE(authoring::miejsceOdtwarzacza({100, 100}, 400), QPoint(90, 150));
        // The usual place is 50 below the caret, but 320 + 50 would be too near the lower edge of
        // 400, so the player goes 30 above it instead.
        QCOMPARE(authoring::miejsceOdtwarzacza({100, 320}, 400), QPoint(90, 290));
    }

    void wbmp()
    {
        // 10 x 2: rows of two bytes; 1 is white.
        const QByteArray bytes("\x00\x00\x0A\x02\xFF\xC0\x00\x00", 8);
        const QImage image = platform::LoadWBMPIntoBitmap(bytes, 1000);
        QCOMPARE(image.size(), QSize(10, 2));
        // Pixel 9 is the second highest bit of the row's second byte, 0xC0, so this also checks
        // that the row goes on into that byte.
        QCOMPARE(image.pixel(9, 0), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(0, 1), qRgb(0, 0, 0));
        // The limit counts pixels: 10 x 2 makes 20, one above 19, though the data is only 8 bytes
        // long.
        QVERIFY(platform::LoadWBMPIntoBitmap(bytes, 19).isNull());  // above the limit
        // Cut short: the rows it holds, the rest white.
        const QImage cut = platform::LoadWBMPIntoBitmap(bytes.left(6), 1000);
        QCOMPARE(cut.size(), QSize(10, 2));
        QCOMPARE(cut.pixel(8, 0), qRgb(255, 255, 255));
        QCOMPARE(cut.pixel(0, 1), qRgb(255, 255, 255));
        // The first byte is the picture type, and a type other than 0 gives a null image.
        QVERIFY(platform::LoadWBMPIntoBitmap(QByteArray("\x01\x00\x0A\x02", 4), 1000).isNull());
    }
};

// No application object is made, so a test added here must do without widgets, pixmaps and an
// event loop.
QTEST_APPLESS_MAIN(TestCaretTag)
#include "tst_caret_tag.moc"
