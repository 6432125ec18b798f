// The tag case of generated markup, as a table over the settings and XHTML mode.
#include "authoring/insertion/tag_case.h"
#include "platform/text/cp1250.h"
#include "support/test_environment.h"

namespace {

// Checks two functions that form a chain: one turns the setting number and the XHTML flag into a
// letter case, the other applies that case to markup. The first table tests the choice alone, the
// second runs both steps on a piece of text, and a last test covers the single-letter helper. No
// editor or window is involved and no state passes between rows. The helper here encodes literals
// to the one-byte code page, so that a Polish letter is a single byte above 127.
QByteArray cp(const char *utf8) { return platform::cp1250::encode(QString::fromUtf8(utf8)); }

}  // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data. QFETCH finds a
// column by its name, and its type must match the one given to addColumn.
class TestTagCase : public QObject {
    Q_OBJECT

private slots:
    void settings_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<bool>("xhtml");
        // The expected case is stored as int, so the enum needs no metatype registration.
        QTest::addColumn<int>("expected");
        using W = authoring::WielkoscLiter;
        QTest::newRow("keep") << 0 << false << int(W::Bez);
        QTest::newRow("upper") << 1 << false << int(W::Wielkie);
        QTest::newRow("lower") << 2 << false << int(W::Male);
        // Numbers other than 1 and 2 leave the case alone, as 0 does. XHTML mode is stronger than
        // any of them: even -1 gives lower case in the last row.
        QTest::newRow("other value keeps") << 7 << false << int(W::Bez);
        QTest::newRow("xhtml over keep") << 0 << true << int(W::Male);
        QTest::newRow("xhtml over upper") << 1 << true << int(W::Male);
        QTest::newRow("xhtml over other") << -1 << true << int(W::Male);
    }
    void settings()
    {
        QFETCH(int, setting);
        QFETCH(bool, xhtml);
        QFETCH(int, expected);
        QCOMPARE(int(authoring::wielkoscZnacznikow(setting, xhtml)), expected);
    }

    void transform_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<bool>("xhtml");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        // The content "Ab" has both cases, so a change that leaked out of the tags would show in
        // either direction.
        const QByteArray cell = "<td align=center>Ab</td>";
        QTest::newRow("0 keeps") << 0 << false << cell << cell;
        // An unquoted value changes along with the names, so center becomes CENTER. Values in
        // quotes or apostrophes keep their case, as later rows show.
        QTest::newRow("1 upper") << 1 << false << cell << QByteArray("<TD ALIGN=CENTER>Ab</TD>");
        QTest::newRow("2 lower") << 2 << false << QByteArray("<TD ALIGN=Center>Ab</TD>")
                                 << QByteArray("<td align=center>Ab</td>");
        QTest::newRow("xhtml lower over 1")
            << 1 << true << QByteArray("<BR CLEAR=ALL />") << QByteArray("<br clear=all />");
        QTest::newRow("xhtml with 0") << 0 << true << QByteArray("<IMG SRC=\"A.gif\" />")
                                      << QByteArray("<img src=\"A.gif\" />");
        QTest::newRow("9 keeps") << 9 << false << cell << cell;
        QTest::newRow("apostrophes kept")
            << 1 << false << QByteArray("<a href='Page.html'>x</a>") << QByteArray("<A HREF='Page.html'>x</A>");
        QTest::newRow("quotes kept") << 1 << false << QByteArray("<img src=\"Pic.gif\" alt=\"Mój\">")
                                     << QByteArray("<IMG SRC=\"Pic.gif\" ALT=\"Mój\">");
        // Only the quote that opened a value can close it. If the apostrophe in Don't counted, the
        // rest of the text would be taken as a value and href, </a> and <b> would stay in lower
        // case.
        QTest::newRow("apostrophe inside double quotes")
            << 1 << false << QByteArray("<a title=\"Don't\" href=x>a</a><b>")
            << QByteArray("<A TITLE=\"Don't\" HREF=X>a</A><B>");
        QTest::newRow("> in a quoted value")
            << 1 << false << QByteArray("<a title=\"a>b\" href=x>t</a>") << QByteArray("<A TITLE=\"a>b\" HREF=X>t</A>");
        // Outside a tag an apostrophe is plain text and must not open a value, or the tags after
        // it would be missed.
        QTest::newRow("Don't between tags")
            << 1 << false << QByteArray("<p>Don't go</p><b>x</b>") << QByteArray("<P>Don't go</P><B>x</B>");
        QTest::newRow("don't in a comment")
            << 1 << false << QByteArray("<!-- don't --><p>x</p>") << QByteArray("<!-- don't --><P>x</P>");
        QTest::newRow("comment keeps its case")
            << 2 << false << QByteArray("<!-- <B>Keep</B> --><B>") << QByteArray("<!-- <B>Keep</B> --><b>");
        // The block is copied as it is up to ?>, including the <b> inside its string. Only the tag
        // after the block changes.
        QTest::newRow("php block") << 1 << false << QByteArray("<?php $Ab = '<b>'; ?><b>")
                                   << QByteArray("<?php $Ab = '<b>'; ?><B>");
        // The ?> here stands inside a quoted value, so its > does not end the tag, and the name
        // $Url keeps its capital.
        QTest::newRow("php in a value") << 1 << false << QByteArray("<a href=\"<?= $Url ?>\">x</a>")
                                        << QByteArray("<A HREF=\"<?= $Url ?>\">x</A>");
        QTest::newRow("asp block") << 2 << false << QByteArray("<% Response.Write \"A\" %><P>")
                                   << QByteArray("<% Response.Write \"A\" %><p>");
        // The whole declaration is left alone, even its unquoted words, while the <HTML> after it
        // is lowered.
        QTest::newRow("doctype") << 2 << false
                                 << QByteArray("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"><HTML>")
                                 << QByteArray("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"><html>");
        // After an opening script tag the text is skipped up to </script>, so a<b is not read as a
        // tag. The script tags themselves do change.
        QTest::newRow("script contents") << 1 << false << QByteArray("<script>if(a<b)x='y'</script><p>")
                                         << QByteArray("<SCRIPT>if(a<b)x='y'</SCRIPT><P>");
        QTest::newRow("style contents") << 1 << false << QByteArray("<style>a>b{color:red}</style>")
                                        << QByteArray("<STYLE>a>b{color:red}</STYLE>");
        // A script tag closed with a slash has no contents to skip. Otherwise the <b> after it
        // would be left unchanged while a closing tag was looked for.
        QTest::newRow("empty script element")
            << 1 << false << QByteArray("<script src=a.js/><b>x</b>") << QByteArray("<SCRIPT SRC=A.JS/><B>x</B>");
        QTest::newRow("apostrophe value then slash")
            << 1 << false << QByteArray("<img src='a.gif'/>") << QByteArray("<IMG SRC='a.gif'/>");
        // A less-than sign followed by a space or a digit starts no tag.
        QTest::newRow("stray less-than") << 1 << false << QByteArray("a < b and c<5 <b>x</b>")
                                         << QByteArray("a < b and c<5 <B>x</B>");
        // Open and close parts are converted separately when text is wrapped, so either may be
        // half a tag. Here the tag never ends, and in the next row a quote comes before any tag
        // and must not hide the </a>.
        QTest::newRow("open tag fragment") << 1 << false << QByteArray("<a href=\"") << QByteArray("<A HREF=\"");
        QTest::newRow("close fragment") << 1 << false << QByteArray("\"></a>") << QByteArray("\"></A>");
        // A name that begins with a letter outside ASCII is not taken as a tag, so even its w
        // stays small. In the next row the tag is a real one, and of ŻÓŁW only the ASCII W is
        // lowered.
        QTest::newRow("polish letters in a tag") << 1 << false << cp("<żółw ą=ę>Ą</żółw>") << cp("<żółw ą=ę>Ą</żółw>");
        QTest::newRow("polish lower") << 2 << false << cp("<P CLASS=ŻÓŁW>ĄB</P>") << cp("<p class=ŻÓŁw>ĄB</p>");
    }
    void transform()
    {
        QFETCH(int, setting);
        QFETCH(bool, xhtml);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(authoring::zastosujWielkosc(text, authoring::wielkoscZnacznikow(setting, xhtml)), expected);
    }

    void lowerLetterIsAsciiOnly()
    {
        // The characters @ and [ stand directly before A and after Z in ASCII, so they test both
        // ends of the range. Bytes from 128 to 255 must come back unchanged, because Polish
        // letters lie there.
        QCOMPARE(authoring::NaMalaLitere('A'), 'a');
        QCOMPARE(authoring::NaMalaLitere('Z'), 'z');
        QCOMPARE(authoring::NaMalaLitere('['), '[');
        QCOMPARE(authoring::NaMalaLitere('@'), '@');
        for (int b = 128; b < 256; ++b)
            QCOMPARE(authoring::NaMalaLitere(char(b)), char(b));
    }
};

VORNIK_TEST_MAIN(TestTagCase)
#include "tst_tag_case.moc"
