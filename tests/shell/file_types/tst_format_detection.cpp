// File-type detection by name and by content, UTF-8 recognition, and a template's type line.
#include "shell/code_pages/code_page_detection.h"
#include "shell/file_types/file_type_table.h"
#include "shell/file_types/format_detection.h"
#include "support/test_environment.h"

using namespace shell;

// Feeds tables of names, byte strings and template lines straight to the detection functions and
// compares the numbers they return; no file is opened. A file type of 0 means that nothing was
// recognised. RozpoznajFormat joins the separate checks: the type comes from the name, or from the
// content when the name gives 0, and the same result carries the UTF-8 flag and the code page.
// Each _data method fills the rows for the test that bears its name without the suffix.
class TestFormatDetection : public QObject {
    Q_OBJECT
private slots:
    void byName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("type");
        QTest::newRow("page.html") << "/www/page.html" << 1;
        QTest::newRow("upper case") << "/www/INDEX.HTM" << 1;
        QTest::newRow("shtml") << "a.shtml" << 1;
        // The name holds ".c" as well as ".css". The longer ending has to win, giving 4 and not
        // the 13 of main.c.
        QTest::newRow("style.css: .c first, .css later") << "style.css" << 4;
        QTest::newRow("script.cgi") << "script.cgi" << 7;
        // The same clash as with style.css: ".wml" is part of ".wmls", yet the result must be 3
        // and not 2.
        QTest::newRow("card.wmls") << "card.wmls" << 3;
        QTest::newRow("card.wml") << "card.wml" << 2;
        QTest::newRow("module.pm") << "module.pm" << 7;
        QTest::newRow("header.inc") << "header.inc" << 7;
        QTest::newRow("index.php") << "index.php" << 6;
        QTest::newRow("page.phtml") << "page.phtml" << 6;
        QTest::newRow("anywhere in the name") << "index.php.bak" << 6;
        QTest::newRow("app.js") << "app.js" << 5;
        QTest::newRow("query.sql") << "query.sql" << 8;
        QTest::newRow("unit.pas") << "unit.pas" << 12;
        QTest::newRow("project.dpr") << "project.dpr" << 12;
        QTest::newRow("plug-in.pa1") << "plug-in.pa1" << 12;
        QTest::newRow("main.c") << "main.c" << 13;
        QTest::newRow("main.cpp") << "main.cpp" << 13;
        QTest::newRow("res.rc") << "res.rc" << 13;
        QTest::newRow("boot.asm") << "boot.asm" << 14;
        QTest::newRow("form.bas") << "form.bas" << 15;
        QTest::newRow("tool.vbs") << "tool.vbs" << 10;
        QTest::newRow("css below a folder with a dot") << "/home/u/.config/a.css" << 4;
        // The folder name contains ".c", so the search must look only at what follows the last
        // separator, here "x".
        QTest::newRow(".config is no C file") << "/home/u/.config/x" << 0;
        QTest::newRow("a .js folder makes nothing") << "/src/lib.js/readme" << 0;
        // A backslash separates folders too. Otherwise ".htm" in the folder name would make this
        // type 1.
        QTest::newRow("Windows path") << "C:\\strony.htm\\opis.txt" << 0;
        QTest::newRow("data.xml") << "data.xml" << 0;
        QTest::newRow("Main.java") << "Main.java" << 0;
        QTest::newRow("setup.ini") << "setup.ini" << 0;
        QTest::newRow("untitled") << "Bez nazwy 1" << 0;
    }
    void byName()
    {
        QFETCH(QString, path);
        QFETCH(int, type);
        QCOMPARE(TypZNazwy(path), type);
    }

    void byContent_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("type");
        QTest::newRow("<html>") << "data.xml" << QByteArray("<HTML><body>x</body></HTML>") << 1;
        QTest::newRow("<br>") << "notes" << QByteArray("one<Br>two") << 1;
        // What counts is the order of the checks, not the place in the text: "<?" stands first,
        // but a known HTML tag anywhere gives 1 before 6 is considered.
        QTest::newRow("<? with <BR>: HTML first") << "x" << QByteArray("<?php echo 1; ?><BR>") << 1;
        QTest::newRow("<?xml") << "data.xml" << QByteArray("<?xml version=\"1.0\"?><a/>") << 6;
        QTest::newRow("<?") << "Main.java" << QByteArray("<? echo 1; ?>") << 6;
        QTest::newRow("nothing") << "setup.ini" << QByteArray("[a]\r\nb=1") << 0;
        QTest::newRow("<htm> is not <html>") << "x" << QByteArray("<htm>") << 0;
        // The name already gives 4, so the HTML tag in the text changes nothing.
        QTest::newRow("the name comes first") << "style.css" << QByteArray("<html>") << 4;
    }
    void byContent()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, text);
        QFETCH(int, type);
        QCOMPARE(RozpoznajFormat(path, text, 1).TypPliku, type);
    }

    void utf8_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("Łódź") << QByteArray("Łódź") << true;
        QTest::newRow("pójdź") << QByteArray("pójdź") << true;
        QTest::newRow("Świat") << QByteArray("Świat") << true;
        QTest::newRow("long Polish text") << QByteArray("Zażółć gęślą jaźń. ").repeated(300) << true;
        QTest::newRow("four-byte character") << QByteArray("a \xF0\x9F\x98\x80 b") << true;
        // Plain ASCII is valid UTF-8, but the flag asks for at least one multi-byte character, so
        // this row and the empty one give false.
        QTest::newRow("ASCII only") << QByteArray("plain text") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("Windows-1250") << QByteArray("za\xBF\xF3\xB3\xE6") << false;
        // C5 81 is a whole character, while C3 opens a second one whose continuation byte is
        // missing. A text broken off inside a character does not count as UTF-8.
        QTest::newRow("cut at the end") << QByteArray("\xC5\x81\xC3") << false;
        QTest::newRow("overlong") << QByteArray("\xC0\x80") << false;
        // These three bytes would yield 2F, which fits in one byte; UTF-8 allows only the shortest
        // form.
        QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << false;
        // Would yield D800, the first of the surrogates, which UTF-8 may not encode.
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
        // Would yield 110000, one past the last code point.
        QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
        QTest::newRow("lone continuation") << QByteArray("a\x80") << false;
    }
    void utf8()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, utf8);
        QCOMPARE(JestUtf8(text), utf8);
        // The 2 passed here must not come back for UTF-8 text: the check below expects code page
        // 0.
        const WynikRozpoznania w = RozpoznajFormat(QStringLiteral("a.txt"), text, 2);
        QCOMPARE(w.UTF8, utf8);
        if (utf8) {
            // Kept as it is: no code page, no mixed mark.
            QCOMPARE(w.Kodowanie, 0);
            QVERIFY(!w.KilkaKodowan);
        }
    }

    void utf8WasTakenForCorelDraw()
    {
        // What the code-page detection alone makes of UTF-8 letters, and what the mark avoids.
        const QByteArray tekst = QByteArray("Zażółć gęślą jaźń. ").repeated(60);
        // Shows that the case is real: asked alone, the code-page detection answers 100 or more
        // for this text. The next check shows that RozpoznajFormat does not pass such an answer
        // on.
        QVERIFY(codepages::RozpoznajKodowanie(codepages::ProbkaWczytania(tekst), true) >= 100);
        QCOMPARE(RozpoznajFormat(QStringLiteral("a.txt"), tekst, 2).Kodowanie, 0);
    }

    void codePageOfOtherTexts()
    {
        // The letter c is written as \x63 because a hex escape takes in every hex digit that
        // follows, so a plain c would be read as part of \xA5. The expected 3 differs from the 1
        // passed in, so it must come from the text.
        const WynikRozpoznania cp852 = RozpoznajFormat(QStringLiteral("a.txt"), "zaj\xA5\x63 \x86ma", 1);
        QCOMPARE(cp852.Kodowanie, 3);
        QVERIFY(!cp852.UTF8);
        // Without letters to judge by, the number passed in decides: 7 comes back unchanged, while
        // 12 in the next check gives 0.
        QCOMPARE(RozpoznajFormat(QStringLiteral("a.txt"), "no letters", 7).Kodowanie, 7);
        QCOMPARE(RozpoznajFormat(QStringLiteral("a.txt"), "no letters", 12).Kodowanie, 0);
    }

    void templateTypeLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("type");
        QTest::newRow("11") << QByteArray("11") << 11;
        // Blanks and a CR left over from the line ending are dropped before the number is read.
        QTest::newRow("blanks and CR") << QByteArray(" 6\r") << 6;
        QTest::newRow("not a number") << QByteArray("HTML") << 0;
        // The whole line must be a number; leading digits alone do not count, so this is 0 and not
        // 1.
        QTest::newRow("number and text") << QByteArray("1a") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("past 16") << QByteArray("17") << 0;
        QTest::newRow("negative") << QByteArray("-1") << 0;
    }
    void templateTypeLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, type);
        QCOMPARE(TypZLinii(line), type);
    }

    void typeRules()
    {
        QCOMPARE(TablicaPodpowiedzi(0), -1);
        // Types 1 to 6 share table 5, types 7 to 15 each have the table of their own number, and 0
        // and 16 on either side have none, shown as -1.
        for (int t = 1; t <= 6; ++t)
            QCOMPARE(TablicaPodpowiedzi(t), 5);
        for (int t = 7; t <= 15; ++t)
            QCOMPARE(TablicaPodpowiedzi(t), t);
        QCOMPARE(TablicaPodpowiedzi(16), -1);
        QList<int> xhtml;
        // Collects the types that offer the switch, so one comparison covers both those that must
        // have it and those that must not, such as 2.
        for (int t = 0; t < IloscTypowPlikow; ++t)
            if (PrzelacznikXHTMLDostepny(t))
                xhtml << t;
        QCOMPARE(xhtml, QList<int>({1, 3, 4, 5, 6}));
    }
};

VORNIK_TEST_MAIN(TestFormatDetection)
#include "tst_format_detection.moc"
