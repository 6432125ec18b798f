// The charsets texts declare: the names known, the forms of declaration found, the declaration
// following a conversion, and the program's own texts put into a document's code page.
#include "shell/code_pages/charset_declaration.h"
#include "shell/code_pages/program_text.h"
#include "support/test_environment.h"

using namespace shell::codepages;

// Lets KodowanieTekstu be a column of a QTest table, which carries its values as QVariant. The
// macro has to stand at global scope and ahead of the first addColumn or QFETCH that uses the
// type.
Q_DECLARE_METATYPE(KodowanieTekstu)

class TestCharsetDeclaration : public QObject {
    Q_OBJECT
private slots:
    // One number stands for the whole result: 0 and up is the expected kodowanie, -1 the utf8
    // flag, -2 an empty optional. The rows mix upper and lower case because the lookup has to
    // ignore it.
    void namesKnown_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("codePage");  // -1 UTF-8, -2 unknown
        QTest::newRow("utf-8") << QByteArray("UTF-8") << -1;
        QTest::newRow("utf8") << QByteArray("utf8") << -1;
        QTest::newRow("iso") << QByteArray("iso-8859-2") << 1;
        QTest::newRow("latin2") << QByteArray("Latin2") << 1;
        QTest::newRow("windows") << QByteArray("WINDOWS-1250") << 2;
        QTest::newRow("cp1250") << QByteArray("cp1250") << 2;
        QTest::newRow("ibm852") << QByteArray("IBM852") << 3;
        QTest::newRow("own ibm") << QByteArray("IBM(CP852)") << 3;
        // The program's own name is found with a blank inside and in other letter case, so it need
        // not match the written form exactly.
        QTest::newRow("own ibm blanks") << QByteArray("ibm (cp852)") << 3;
        QTest::newRow("mazovia") << QByteArray("Mazovia") << 4;
        QTest::newRow("mac ce") << QByteArray("x-mac-ce") << 6;
        QTest::newRow("coreldraw") << QByteArray("CorelDraw") << 9;
        QTest::newRow("own plain") << QByteArray("Bezpolskich") << 0;
        QTest::newRow("ascii") << QByteArray("us-ascii") << 0;
        // A real charset outside the program's set gives no value at all. Falling back to 0 would
        // make it look like plain text without Polish letters.
        QTest::newRow("koi8") << QByteArray("koi8-r") << -2;
        QTest::newRow("latin1") << QByteArray("iso-8859-1") << -2;
        QTest::newRow("empty") << QByteArray() << -2;
    }
    void namesKnown()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, codePage);
        const std::optional<KodowanieTekstu> k = KodowanieZNazwy(name);
        QCOMPARE(k.has_value(), codePage != -2);
        // Only a recognised name has fields to compare. For UTF-8 just the flag is checked, so the
        // tests leave open what kodowanie holds then.
        if (k) {
            QCOMPARE(k->utf8, codePage == -1);
            if (codePage >= 0)
                QCOMPARE(k->kodowanie, codePage);
        }
    }

    void declarationsFollow_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<KodowanieTekstu>("target");
        QTest::addColumn<QByteArray>("expected");
        // The fields are the code page number and the UTF-8 flag. With the flag set the number
        // does not choose the page, so {0, true} is UTF-8 while {0, false} is the page without
        // Polish letters.
        const KodowanieTekstu iso{1, false};
        const KodowanieTekstu utf8{0, true};
        QTest::newRow("meta content")
            << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">") << iso
            << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-2\">");
        // The capitals of the tag and attribute survive: the charset name is replaced and the text
        // around it stays byte for byte.
        QTest::newRow("meta charset") << QByteArray("<META CHARSET=\"iso-8859-2\">") << utf8
                                      << QByteArray("<META CHARSET=\"UTF-8\">");
        QTest::newRow("unquoted") << QByteArray("<meta charset=cp1250>") << iso
                                  << QByteArray("<meta charset=ISO-8859-2>");
        QTest::newRow("php header") << QByteArray("header('Content-Type: text/html; charset=utf-8');") << iso
                                    << QByteArray("header('Content-Type: text/html; charset=ISO-8859-2');");
        // The name has to end before the backslash, since the text holds a backslash and an n, not
        // a line break. The new name brings parentheses of its own.
        QTest::newRow("perl print") << QByteArray("print \"Content-Type: text/html; charset=Mazovia\\n\\n\";")
                                    << KodowanieTekstu{3, false}
                                    << QByteArray("print \"Content-Type: text/html; charset=IBM(CP852)\\n\\n\";");
        // Here an arrow with blanks around it separates the word from its value, instead of an
        // equals sign.
        QTest::newRow("perl cgi") << QByteArray("print $q->header(-charset => \"windows-1250\");") << utf8
                                  << QByteArray("print $q->header(-charset => \"UTF-8\");");
        QTest::newRow("xml") << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<p>") << iso
                             << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>\r\n<p>");
        // An XML declaration counts only at the very start of a text. Behind a paragraph the same
        // bytes stay as they are, unlike in the row above.
        QTest::newRow("xml not first") << QByteArray("<p>\r\n<?xml version=\"1.0\" encoding=\"windows-1250\"?>") << iso
                                       << QByteArray("<p>\r\n<?xml version=\"1.0\" encoding=\"windows-1250\"?>");
        QTest::newRow("css") << QByteArray("@charset \"UTF-8\";\r\nP { }") << iso
                             << QByteArray("@charset \"ISO-8859-2\";\r\nP { }");
        // A hyphen in front of the word does not hide the declaration, whereas the letter in the
        // "longer word" row does.
        QTest::newRow("form") << QByteArray("<form accept-charset=\"windows-1250\">") << iso
                              << QByteArray("<form accept-charset=\"ISO-8859-2\">");
        // Each declaration in the text is rewritten, not just the first, and one in running text
        // counts as well.
        QTest::newRow("two") << QByteArray("<meta charset=\"utf-8\"><p>charset=utf-8</p>") << iso
                             << QByteArray("<meta charset=\"ISO-8859-2\"><p>charset=ISO-8859-2</p>");
        // A script's, a style sheet's or a link target's charset is that file's own.
        QTest::newRow("other files")
            << QByteArray("<SCRIPT src=\"a.js\" charset=\"windows-1250\"></script><link\r\nhref=\"a.css\" "
                          "charset=\"utf-8\"><a href=\"b.htm\" charset=\"utf-8\">b</a><meta charset=\"utf-8\">")
            << iso
            << QByteArray("<SCRIPT src=\"a.js\" charset=\"windows-1250\"></script><link\r\nhref=\"a.css\" "
                          "charset=\"utf-8\"><a href=\"b.htm\" charset=\"utf-8\">b</a><meta charset=\"ISO-8859-2\">");
        // Names that are no charset of ours, variables and longer words stay.
        QTest::newRow("unknown name") << QByteArray("<meta charset=\"koi8-r\">") << iso
                                      << QByteArray("<meta charset=\"koi8-r\">");
        // What follows the equals sign is a variable, and its name is no known charset, so there
        // is nothing to replace.
        QTest::newRow("script variable") << QByteArray("document.charset = kodowanie;") << iso
                                         << QByteArray("document.charset = kodowanie;");
        QTest::newRow("longer word") << QByteArray("xcharset=utf-8") << iso << QByteArray("xcharset=utf-8");
        // A declaration that already names the target keeps its spelling; code page 0 is
        // declared as Windows-1250.
        QTest::newRow("same") << QByteArray("charset=iso-8859-2") << iso << QByteArray("charset=iso-8859-2");
        QTest::newRow("plain keeps windows")
            << QByteArray("charset=windows-1250") << KodowanieTekstu{0, false} << QByteArray("charset=windows-1250");
        // UTF-8 does not name the target, so the program's own spelling with a capital W is
        // written. The row above keeps its small w because the name there already fits.
        QTest::newRow("plain from utf-8")
            << QByteArray("charset=utf-8") << KodowanieTekstu{0, false} << QByteArray("charset=Windows-1250");
    }
    void declarationsFollow()
    {
        QFETCH(QByteArray, text);
        QFETCH(KodowanieTekstu, target);
        QFETCH(QByteArray, expected);
        QCOMPARE(ZDeklaracja(text, target), expected);
    }

    void programTextIntoACodePage_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<KodowanieTekstu>("target");
        // The bytes 9C and E6 are ś and ć in Windows-1250. The rows below expect both the letters
        // and the declared name to change together, as a page with only one of them converted
        // would be shown wrongly.
        QTest::addColumn<QByteArray>("expected");
        // "Wiadomość" in Windows-1250 with its META, as the shipped templates are written.
        const QByteArray page = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"
                                "Wiadomo\x9C\xE6";
        // Only ś moves, from 9C to B6; ć is E6 in both code pages.
        QTest::newRow("iso") << page << KodowanieTekstu{1, false}
                             << QByteArray(
                                    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-2\">"
                                    "Wiadomo\xB6\xE6");
        // The expected letters are written directly in this UTF-8 source, so ś and ć become two
        // bytes each.
        QTest::newRow("utf-8") << page << KodowanieTekstu{0, true}
                               << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
                                             "Wiadomość");
        // The letters fall back to s and c, and the declaration keeps its spelling, because code
        // page 0 is declared as Windows-1250.
        QTest::newRow("plain") << page << KodowanieTekstu{0, false}
                               << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                             "charset=windows-1250\">Wiadomosc");
        // Without a declaration the letters tell the code page; a UTF-8 text is read as such.
        QTest::newRow("detected") << QByteArray("P { content: \"\x9C\" }") << KodowanieTekstu{3, false}
                                  << QByteArray("P { content: \"\x98\" }");
        QTest::newRow("from utf-8") << QByteArray("<p>żółw</p>") << KodowanieTekstu{1, false}
                                    << QByteArray("<p>\xBF\xF3\xB3w</p>");
        // The declaration decides how the input is read: B6 is ś in ISO 8859-2 and becomes 9C, and
        // the name is then rewritten for the target.
        QTest::newRow("declared iso") << QByteArray("<meta charset=\"iso-8859-2\">\xB6") << KodowanieTekstu{2, false}
                                      << QByteArray("<meta charset=\"Windows-1250\">\x9C");
    }
    void programTextIntoACodePage()
    {
        QFETCH(QByteArray, text);
        QFETCH(KodowanieTekstu, target);
        QFETCH(QByteArray, expected);
        QCOMPARE(TekstWKodowaniu(text, target), expected);
    }
};

VORNIK_TEST_MAIN(TestCharsetDeclaration)
#include "tst_charset_declaration.moc"
