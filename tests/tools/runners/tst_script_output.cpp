// What the runners make of a script's output: the error bar's text, the page, the cookies and
// the report page.
#include "support/test_environment.h"
#include "tools/runners/php_error_text.h"
#include "tools/runners/report_page.h"
#include "tools/runners/script_output.h"

#include <QtTest>

using namespace tools;

// Follows a script's output through three functions: rozbierzWynik splits the raw lines into page,
// cookies, document type and error line, tekstBledu turns such an error line into the bar's text
// and line number, and stronaRaportu wraps lines in an HTML page. The first two are driven by
// tables, each with a _data slot that must fill the columns its test fetches by the same names.
class TestScriptOutput : public QObject {
    Q_OBJECT
private slots:
    void errorText_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("polish");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        const QString parse = "<b>Parse error</b>:  syntax error, unexpected end of file in <b>/tmp/a b.php</b> "
                              "on line <b>12</b><br />";
        // The label before the colon goes, the space after it stays. In Polish " in " becomes "
        // [Plik: " and " on line " becomes " Linia: ", and the closing " ]" is added at the end.
        QTest::newRow("parse, polski") << parse << true
                                       << " syntax error, unexpected end of file [Plik: /tmp/a b.php Linia: 12 ]" << 12;
        // Without Polish the joining words stay as they are, but the " ]" is still added and the
        // number is still read as 12.
        QTest::newRow("parse, English") << parse << false
                                        << " syntax error, unexpected end of file in /tmp/a b.php on line12 ]" << 12;
        // The leading break and the "Fatal error" label are both gone from the result, and the
        // message itself is translated.
        QTest::newRow("fatal keeps its name")
            << "<br />\n<b>Fatal error</b>:  Call to undefined function: f() in <b>x.php</b> on line <b>3</b>" << true
            << " Skok do nieznanej funkcji: f() [Plik: x.php Linia: 3 ]" << 3;
        QTest::newRow("warning, no number")
            << "<b>Warning</b>:  include(a.php): Failed opening 'a.php' or not on line <b>x</b>" << true
            << " include(a.php): Błąd odczytu pliku 'a.php' lub not ]" << 0;
        QTest::newRow("no line at all") << "<b>Warning</b>: No such file or directory" << true
                                        << " Brak pliku lub katalogu ]" << 0;
        // The cuts respect case; the replacements do too.
        QTest::newRow("lower-case parse error")
            << "<b>parse error</b>: parse error, expecting ';' on line <b>7</b>" << true
            << "Błąd składniowy!: Błąd składniowy!, wymagane: ';' Linia: 7 ]" << 7;
        // PHP 8 escapes its message: the entities become their characters, once.
        QTest::newRow("entities")
            << "<b>Parse error</b>:  unexpected string &quot;b&quot;, expecting &quot;,&quot; or &#039;;&#039; "
               "&amp;lt; &#x17C; in <b>q.php</b> on line <b>2</b><br />"
            << false << " unexpected string \"b\", expecting \",\" or ';' &lt; \u017C in q.php on line2 ]" << 2;
        // A bare "&", an unknown name and numeric forms without valid digits must pass through
        // unchanged, with no character lost.
        QTest::newRow("not an entity") << "<b>Warning</b>: a & b &bogus; &#; &#xZZ; end" << false
                                       << " a & b &bogus; &#; &#xZZ; end ]" << 0;
    }

    void errorText()
    {
        QFETCH(QString, line);
        QFETCH(bool, polish);
        QFETCH(QString, text);
        QFETCH(int, number);
        const BladSkryptu blad = tekstBledu(line, polish);
        QCOMPARE(blad.tekst, text);
        QCOMPARE(blad.linia, number);
    }

    void output_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("php");
        QTest::addColumn<QStringList>("page");
        QTest::addColumn<QStringList>("cookies");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("error");
        QTest::newRow("headers and body")
            << QStringList{"X-Powered-By: PHP", "Content-type: text/html; charset=UTF-8", "", "<p>a</p>", "", "b"}
            << true << QStringList{"<p>a</p>", "", "b"} << QStringList{} << "text/html; charset=UTF-8"
            << "";
        // The header name matches in any case and the spaces after the colon are dropped. The
        // split is at the first "=", so "b=x=y" gives "b" and "x=y", attributes stay in the value,
        // and "bez", having no "=", gives no cookie.
        QTest::newRow("cookie in any case")
            << QStringList{"SET-COOKIE:   a=1; path=/", "set-cookie: bez", "Set-Cookie: b=x=y", "", "body"} << true
            << QStringList{"body"} << QStringList{"a", "1; path=/", "b", "x=y"} << ""
            << "";
        // The first line is no header, so the blank line after it must not be taken for the end of
        // a header block and cost the page its title.
        QTest::newRow("no header block keeps its first paragraph")
            << QStringList{"<h1>Tytul</h1>", "", "reszta"} << true << QStringList{"<h1>Tytul</h1>", "", "reszta"}
            << QStringList{} << ""
            << "";
        // The error line goes to liniaBledu and not to the page. The "<br />" before it has
        // already been copied and stays, while "po" after it is dropped.
        QTest::newRow("error stops reading") << QStringList{"Content-type: text/html",
                                                            "",
                                                            "przed",
                                                            "<br />",
                                                            "<b>Parse error</b>: x on line <b>2</b>",
                                                            "po"}
                                             << true << QStringList{"przed", "<br />"} << QStringList{} << "text/html"
                                             << "<b>Parse error</b>: x on line <b>2</b>";
        // With php false the header lines stay in the page as well, yet the document type is still
        // read from them.
        QTest::newRow("perl copies all") << QStringList{"Content-type: text/html", "", "b"} << false
                                         << QStringList{"Content-type: text/html", "", "b"} << QStringList{}
                                         << "text/html"
                                         << "";
    }

    void output()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, php);
        QFETCH(QStringList, page);
        QFETCH(QStringList, cookies);
        QFETCH(QString, type);
        QFETCH(QString, error);
        const WynikSkryptu wynik = rozbierzWynik(lines, php);
        QCOMPARE(wynik.strona, page);
        QStringList flat;
        // Pairs are laid out as name, value, name, value, so that one string list in the table can
        // describe them: "a=1" is expected as "a", "1".
        for (const auto &[name, value] : wynik.ciasteczka)
            flat << name << value;
        QCOMPARE(flat, cookies);
        QCOMPARE(wynik.typDokumentu, type);
        QCOMPARE(wynik.liniaBledu, error);
    }

    void atMost199Cookies()
    {
        QStringList lines;
        // The count must stay above MaksCiasteczek, or the limit would never be reached and the
        // comparison would fail.
        for (int i = 0; i < 250; ++i)
            lines << QString("Set-Cookie: c%1=%1").arg(i);
        QCOMPARE(rozbierzWynik(lines, true).ciasteczka.size(), MaksCiasteczek);
    }

    void reportPageEscapes()
    {
        const QString page = stronaRaportu({"#include <iostream>", "<script>alert(1)</script> & co"});
        QVERIFY(page.startsWith(
            "<html><head><title>Raport Vornik</title></head><body><h1>Raport Vornik<hr></h1><br><br><pre>"));
        QVERIFY(page.contains("#include &lt;iostream&gt;\n"));
        QVERIFY(page.contains("&lt;script&gt;alert(1)&lt;/script&gt; &amp; co\n"));
        // Finding the escaped form above does not rule out a second, raw copy, so the plain tag
        // must be absent from the whole page.
        QVERIFY(!page.contains("<script>"));
        QVERIFY(page.trimmed().endsWith("</body></html>"));
    }
};

VORNIK_TEST_MAIN(TestScriptOutput)
#include "tst_script_output.moc"
