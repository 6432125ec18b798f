// Writing an inspector row back into the tag at the caret, and reading the tag at the caret.
#include "authoring/inspector/attribute_write_back.h"
#include "authoring/inspector/caret_tag.h"

#include <QtTest>

using namespace authoring;

// Checks the inspector's text logic on plain byte strings, with no window or editor. A line, a
// caret column counted from 1 and a filled ZapisAtrybutu go into zapiszAtrybut, which gives back
// the new line, the new caret and whether anything changed. That line and caret are then handed to
// znacznikPrzyKursorze, because a write has to leave the caret where the same tag can be found
// again. The remaining tests cover this caret lookup by itself and the splitting of a tag into
// name and attributes by odczytajZnacznik.
Q_DECLARE_METATYPE(authoring::WielkoscLiter)

class TestAttributeWriteBack : public QObject {
    Q_OBJECT

private slots:
    void writeBack_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("caretBefore");  // the caret stands right before this text
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        // writeBack() turns the kind into two flags: 4 sets takNie, and both 2 and 4 set
        // slowoKluczowe, which lets the value follow the tag case.
        QTest::addColumn<int>("kind");  // 1 TEXT, 2 CHOICE, 4 BOOL
        QTest::addColumn<WielkoscLiter>("tagCase");
        QTest::addColumn<QByteArray>("expected");

        const auto up = WielkoscLiter::Wielkie;
        const auto low = WielkoscLiter::Male;
        // A new attribute goes right behind the tag name, not at the caret, which stands at the
        // end of the tag here. Its name takes the requested case.
        QTest::newRow("add after the tag name")
            << QByteArray("x<td align=\"left\">y") << QByteArray(">y") << QByteArray("WIDTH") << QByteArray("50%") << 1
            << up << QByteArray("x<td WIDTH=\"50%\" align=\"left\">y");
        QTest::newRow("add to a bare tag") << QByteArray("<td>") << QByteArray(">") << QByteArray("WIDTH")
                                           << QByteArray("Ab") << 1 << low << QByteArray("<td width=\"Ab\">");
        // The attribute has to land before the slash so that the tag still ends in />.
        QTest::newRow("add before />") << QByteArray("<br/>") << QByteArray("/>") << QByteArray("CLEAR")
                                       << QByteArray("all") << 2 << low << QByteArray("<br clear=\"all\"/>");
        // Just the value is replaced: the name found in the tag keeps its lower case, although the
        // row is called ALIGN.
        QTest::newRow("replace a quoted value")
            << QByteArray("<td align=\"left\" valign=\"top\">") << QByteArray(">") << QByteArray("ALIGN")
            << QByteArray("center") << 2 << low << QByteArray("<td align=\"center\" valign=\"top\">");
        // A plain text search would find ALIGN in the middle of valign and overwrite the wrong
        // value. The keyword right also becomes RIGHT, since a choice follows the tag case.
        QTest::newRow("ALIGN is not inside VALIGN")
            << QByteArray("<td valign=\"top\">") << QByteArray(">") << QByteArray("ALIGN") << QByteArray("right") << 2
            << up << QByteArray("<td ALIGN=\"RIGHT\" valign=\"top\">");
        // Text inside a quoted value must not pass for an attribute name, so alt is added as new
        // and the file name stays.
        QTest::newRow("ALT is not inside a value")
            << QByteArray("<img src=\"alt.gif\">") << QByteArray(">") << QByteArray("ALT") << QByteArray("Logo") << 1
            << low << QByteArray("<img alt=\"Logo\" src=\"alt.gif\">");
        QTest::newRow("single quotes stay") << QByteArray("<a href='a.htm'>") << QByteArray(">") << QByteArray("HREF")
                                            << QByteArray("b.htm") << 1 << up << QByteArray("<a href='b.htm'>");
        QTest::newRow("unquoted value") << QByteArray("<td width=5 align=left>") << QByteArray(">")
                                        << QByteArray("WIDTH") << QByteArray("10") << 1 << up
                                        << QByteArray("<td width=10 align=left>");
        // The old value stood bare, but a blank would end a bare value after "a", so quotes are
        // added. In the row above, 10 needs none.
        QTest::newRow("unquoted value, blank typed")
            << QByteArray("<td title=a>") << QByteArray(">") << QByteArray("TITLE") << QByteArray("a b") << 1 << up
            << QByteArray("<td title=\"a b\">");
        QTest::newRow("bare attribute gets a value")
            << QByteArray("<td nowrap>") << QByteArray(">") << QByteArray("NOWRAP") << QByteArray("nowrap") << 1 << low
            << QByteArray("<td nowrap=\"nowrap\">");
        // TAK is the row's word for "present" and is not written out as a value.
        QTest::newRow("TAK adds the bare name") << QByteArray("<td>") << QByteArray(">") << QByteArray("NOWRAP")
                                                << QByteArray("TAK") << 4 << up << QByteArray("<td NOWRAP>");
        QTest::newRow("TAK for a present one") << QByteArray("<td nowrap>") << QByteArray(">") << QByteArray("NOWRAP")
                                               << QByteArray("TAK") << 4 << up << QByteArray("<td nowrap>");
        // One blank goes with the name, so no double blank remains between the tag name and align.
        QTest::newRow("NIE removes a bare one")
            << QByteArray("<td nowrap align=\"left\">") << QByteArray(">") << QByteArray("NOWRAP") << QByteArray("NIE")
            << 4 << up << QByteArray("<td align=\"left\">");
        QTest::newRow("NIE removes name and value")
            << QByteArray("<td nowrap=\"nowrap\">") << QByteArray(">") << QByteArray("NOWRAP") << QByteArray("NIE") << 4
            << up << QByteArray("<td>");
        // The answer is recognised in lower case too, and with nothing to remove the line must
        // come back reported as unchanged.
        QTest::newRow("NIE for an absent one") << QByteArray("<td>") << QByteArray(">") << QByteArray("NOWRAP")
                                               << QByteArray("nie") << 4 << up << QByteArray("<td>");
        QTest::newRow("typed values keep their case")
            << QByteArray("<img>") << QByteArray(">") << QByteArray("SRC") << QByteArray("Logo.GIF") << 1 << up
            << QByteArray("<img SRC=\"Logo.GIF\">");
        // An empty caretBefore puts the caret one column past the end, 17 on this line of 16
        // characters, and no > may be added.
        QTest::newRow("a tag without > keeps its end")
            << QByteArray("<td align=\"left\"") << QByteArray("") << QByteArray("ALIGN") << QByteArray("right") << 2
            << low << QByteArray("<td align=\"right\"");
        // The open value runs to the end of the line. All of it is replaced and the new value gets
        // its closing quote.
        QTest::newRow("unclosed quote gets closed")
            << QByteArray("<td align=\"le") << QByteArray("") << QByteArray("ALIGN") << QByteArray("right") << 2 << low
            << QByteArray("<td align=\"right\"");
        // The caret is before the last >, so the td is written and the complete b element to its
        // left stays untouched.
        QTest::newRow("the tag before the caret")
            << QByteArray("<b>x</b><td>") << QByteArray(">") << QByteArray("WIDTH") << QByteArray("1") << 1 << low
            << QByteArray("<b>x</b><td width=\"1\">");
    }

    void writeBack()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, caretBefore);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        QFETCH(int, kind);
        QFETCH(WielkoscLiter, tagCase);
        QFETCH(QByteArray, expected);
        // Columns count from 1: for a bare td tag the > has index 3 and the caret becomes 4. The
        // last match is used because a line may hold several tags.
        const int caret = caretBefore.isEmpty() ? int(line.size()) + 1 : int(line.lastIndexOf(caretBefore)) + 1;
        ZapisAtrybutu zapis;
        zapis.nazwa = name;
        zapis.wartosc = value;
        zapis.takNie = kind == 4;
        zapis.slowoKluczowe = kind != 1;
        zapis.wielkosc = tagCase;
        const WynikZapisu w = zapiszAtrybut(line, caret, zapis);
        QCOMPARE(w.linia, expected);
        QCOMPARE(w.zmieniono, expected != line);
        // The caret stays inside the tag it wrote.
        const ZnacznikPrzyKursorze z = znacznikPrzyKursorze(w.linia, w.kursor);
        // The size test excuses lines too short to hold a tag; each line expected here is longer,
        // so in these rows the caret really has to be inside.
        QVERIFY(z.wZnaczniku || w.linia.size() < 2);
    }

    void caretStaysInsideAShorterTag()
    {
        // The > has index 23, so the caret starts at 24. Removing align with its value and one
        // blank takes 13 characters away, and the caret has to move back to 11.
        const QByteArray line = "<td nowrap align=\"left\">x";
        ZapisAtrybutu zapis{"ALIGN", "NIE", true, true, WielkoscLiter::Male};
        const WynikZapisu w = zapiszAtrybut(line, int(line.indexOf('>')) + 1, zapis);
        QCOMPARE(w.linia, QByteArray("<td nowrap>x"));
        QCOMPARE(w.kursor, int(w.linia.indexOf('>')) + 1);  // right before the ">"
    }

    void caretTag_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("caret");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<QByteArray>("attribute");
        // Column 5 falls between T and D, inside the tag but not yet in an attribute. The tag text
        // comes back in the case it was typed.
        QTest::newRow("in the name") << QByteArray("x <TD ALIGN=\"left\">y") << 5 << true
                                     << QByteArray("<TD ALIGN=\"left\">") << QByteArray();
        QTest::newRow("in a quoted value")
            << QByteArray("<a href=\"#top\">") << 11 << true << QByteArray("<a href=\"#top\">") << QByteArray("href");
        QTest::newRow("right after =") << QByteArray("<img usemap=>") << 13 << true << QByteArray("<img usemap=>")
                                       << QByteArray("usemap");
        // Column 15 is behind the closing quote and a blank, so the caret no longer belongs to
        // align.
        QTest::newRow("after a value") << QByteArray("<td align=\"x\" >") << 15 << true
                                       << QByteArray("<td align=\"x\" >") << QByteArray();
        QTest::newRow("outside") << QByteArray("<b>text</b>") << 6 << false << QByteArray() << QByteArray();
        QTest::newRow("no > on the line")
            << QByteArray("<td width=5") << 12 << true << QByteArray("<td width=5") << QByteArray("width");
        // A column far beyond the text is accepted and treated like the end of the line.
        QTest::newRow("caret past the end") << QByteArray("<p") << 40 << true << QByteArray("<p") << QByteArray();
        QTest::newRow("short line") << QByteArray("<") << 2 << false << QByteArray() << QByteArray();
    }

    void caretTag()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, caret);
        QFETCH(bool, inside);
        QFETCH(QByteArray, tag);
        QFETCH(QByteArray, attribute);
        const ZnacznikPrzyKursorze z = znacznikPrzyKursorze(line, caret);
        QCOMPARE(z.wZnaczniku, inside);
        QCOMPARE(z.tekst, tag);
        QCOMPARE(z.atrybut, attribute);
    }

    void readsTheTag()
    {
        // The text has no closing >, as when a tag is still being typed. The tag name is returned
        // in lower case, and attributes are found whatever the case of the query.
        const OdczytanyZnacznik z = odczytajZnacznik("<TD Align=\"left\" nowrap width=5 title='a b'");
        QCOMPARE(z.nazwa, QByteArray("td"));
        QCOMPARE(z.atrybuty.size(), 4);
        QCOMPARE(z.wartosc("align"), QByteArray("left"));
        // A bare attribute reads as TAK, the same word that a yes/no row writes back.
        QCOMPARE(z.wartosc("NOWRAP"), QByteArray("TAK"));
        QCOMPARE(z.wartosc("width"), QByteArray("5"));
        QCOMPARE(z.wartosc("title"), QByteArray("a b"));  // the last character survives without ">"
        QVERIFY(!z.ma("height"));
        // The closing slash must not be counted as an attribute.
        QCOMPARE(odczytajZnacznik("<br />").atrybuty.size(), 0);
    }
};

QTEST_APPLESS_MAIN(TestAttributeWriteBack)
#include "tst_attribute_write_back.moc"
