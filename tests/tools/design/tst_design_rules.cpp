// The design page's rules as data: which documents it shows, the commands it runs, the context
// menu's items, the registered classes, and the text on its way to the page and back.
#include "platform/registry/registry.h"
#include "support/test_environment.h"
#include "tools/design/design_rules.h"
#include "tools/design/design_text.h"

#include <QtTest>

// The rules are plain functions checked against literal tables, so no window is needed. The
// registry test alone sets up a test environment.
class TestDesignRules : public QObject {
    Q_OBJECT
private slots:
    // Type 1 is shown when the text holds the tag <html> in any letter case. The php and wml rows
    // hold that very tag and are still refused, so there the type decides.
    void showRule_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("shown");
        QTest::newRow("html") << 1 << QByteArray("<html><body></body></html>") << true;
        QTest::newRow("upper case") << 1 << QByteArray("<HTML>\r\n</HTML>") << true;
        QTest::newRow("mixed case") << 1 << QByteArray("x<HtMl>") << true;
        QTest::newRow("skeleton") << 1 << QByteArray(tools::SzkieletStrony) << true;
        QTest::newRow("no html tag") << 1 << QByteArray("<p>a</p>") << false;
        // The tag has to be closed right after its name, so a tag with attributes does not count.
        QTest::newRow("html with attributes only") << 1 << QByteArray("<html lang=\"pl\">") << false;
        QTest::newRow("empty") << 1 << QByteArray() << false;
        QTest::newRow("php") << 6 << QByteArray("<html>") << false;
        QTest::newRow("wml") << 2 << QByteArray("<html>") << false;
    }
    void showRule()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, text);
        QFETCH(bool, shown);
        QCOMPARE(tools::stronaDoProjektu(type, text), shown);
    }

    void menuItemsRunTheirCommands()
    {
        // Item 10 maps to 0, which stands for no command.
        const QList<std::pair<int, int>> table = {{1, 5021}, {2, 5020}, {3, 5019}, {4, 5047}, {5, 5007},
                                                  {6, 5006}, {7, 5005}, {8, 5052}, {9, 5034}, {10, 0}};
        for (const auto &[tag, command] : table)
            QCOMPARE(tools::poleceniePozycji(tag), command);
        // A command's answer has three parts, and the lists here and below each check one of them:
        // tabeli for work on the table, dokumentu for a document command, and akcja, where 0 or
        // more is a valid action.
        for (const int command : {5021, 5020, 5019, 5047, 5007, 5006, 5005})
            QVERIFY(!tools::polecenieStrony(command).tabeli.isEmpty());
        for (const int command : {5000, 5023, 5048, 5025, 5024, 5026, 5030, 5051, 5034, 5004})
            QVERIFY(!tools::polecenieStrony(command).dokumentu.isEmpty());
        for (const int command : {5002, 5003, 5032, 5049, 5033, 5035})
            QVERIFY(tools::polecenieStrony(command).akcja >= 0);
        // 5052 is the command of menu item 8, yet none of the three parts is filled for it. This
        // is how a command the page does not run looks.
        const tools::PolecenieStrony none = tools::polecenieStrony(5052);
        QVERIFY(none.dokumentu.isEmpty() && none.tabeli.isEmpty() && none.akcja < 0);
    }

    void buttonStatesFollowTheirCommands()
    {
        const QList<std::pair<int, int>> pairs = {{5000, 1008}, {5023, 1010}, {5048, 1009}, {5025, 1003},
                                                  {5024, 1004}, {5026, 1005}, {5030, 2001}, {5051, 2000}};
        // The sizes are compared first, so the loop cannot index past the end of either table, and
        // a row added to StanyPrzyciskow has to be added here too.
        QCOMPARE(qsizetype(std::size(tools::StanyPrzyciskow)), pairs.size());
        for (qsizetype i = 0; i < pairs.size(); ++i) {
            QCOMPARE(tools::StanyPrzyciskow[i].numer, pairs[i].first);
            QCOMPARE(tools::StanyPrzyciskow[i].tag, pairs[i].second);
            // The state a button asks about must carry the same name as the command it runs, or
            // the button would show the state of something else.
            QCOMPARE(tools::polecenieStrony(pairs[i].first).dokumentu, QLatin1String(tools::StanyPrzyciskow[i].stan));
        }
    }

    // The two results are independent: the table items follow inTable alone, and removing the
    // format follows the selection type "Text" alone, inside a table or out.
    void menuVisibility_data()
    {
        QTest::addColumn<bool>("inTable");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("tableItems");
        QTest::addColumn<bool>("removeFormat");
        QTest::newRow("text in a cell") << true << "Text" << true << true;
        QTest::newRow("caret in a cell") << true << "None" << true << false;
        QTest::newRow("text outside") << false << "Text" << false << true;
        QTest::newRow("picture outside") << false << "Control" << false << false;
    }
    void menuVisibility()
    {
        QFETCH(bool, inTable);
        QFETCH(QString, type);
        QFETCH(bool, tableItems);
        QFETCH(bool, removeFormat);
        const tools::WidokMenuProjektu view = tools::widokMenuProjektu(inTable, type);
        QCOMPARE(view.tabela, tableItems);
        QCOMPARE(view.usunFormatowanie, removeFormat);
    }

    void comClassRegistered()
    {
        vtest::TestEnvironment env;
        platform::Registry classes(platform::RegRoot::ClassesRoot);
        const QString id = QStringLiteral("{2D360201-FFF5-11D1-8D03-00A0C959BC0A}");
        // Asked before the key is made, so that the true answer below can come only from creating
        // it.
        QVERIFY(!tools::COMClassRegistered(classes, id));
        QVERIFY(classes.openKey(QStringLiteral("CLSID\\") + id, true));
        // Closed before the question is asked, so the check does not start with the class's key
        // still open.
        classes.closeKey();
        QVERIFY(tools::COMClassRegistered(classes, id));
        QVERIFY(!tools::COMClassRegistered(classes, QStringLiteral("{00000000-0000-0000-0000-000000000000}")));
        // CLSID itself exists by now, and an empty id must not be taken for it.
        QVERIFY(!tools::COMClassRegistered(classes, QString()));
    }

    void serverBlocksAndPrologStayOutOfThePage()
    {
        const QByteArray text =
            "<!DOCTYPE html>\r\n<HTML><body><?php echo 1; ?><p>\xb1</p><% x %></body></HTML>\r\ntail";
        // The text is cut in three: up to <HTML>, the element itself, and what follows </HTML>.
        // The server blocks are taken out of the middle part and kept in bloki in their order. The
        // byte 0xb1 is decoded with code page 1, so the page gets the letter ą.
        const tools::KodStrony page = tools::kodDlaStrony(text, 1, false);
        QCOMPARE(page.prolog, QByteArray("<!DOCTYPE html>\r\n"));
        QCOMPARE(page.epilog, QByteArray("\r\ntail"));
        QCOMPARE(page.bloki, QList<QByteArray>({"<?php echo 1; ?>", "<% x %>"}));
        QVERIFY(!page.html.contains(QLatin1String("<?")));
        QVERIFY(page.html.contains(QString::fromUtf8("<p>ą</p>")));
        // With the page left as it was, putting prolog, blocks and epilog back must give the very
        // same bytes, the upper-case tag and the line ends included.
        QCOMPARE(tools::tekstZeStrony(page.html, page, 1, false), text);
    }

    // A letter the code page has becomes its one byte. Another becomes a named reference if it has
    // a name here, else a numeric one: ĉ is U+0109, so &#265;.
    void codePageBytesAndReferences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ISO letter, arrow") << QString::fromUtf8("ą→") << 1 << QByteArray("\xb1&rarr;");
        QTest::newRow("Windows letter, arrow") << QString::fromUtf8("ą→") << 2 << QByteArray("\xb9&rarr;");
        QTest::newRow("ISO has no copyright sign") << QString::fromUtf8("©") << 1 << QByteArray("&copy;");
        QTest::newRow("Windows has it") << QString::fromUtf8("©") << 2 << QByteArray("\xa9");
        QTest::newRow("ISO's own S caron") << QString::fromUtf8("Š") << 1 << QByteArray("\xa9");
        QTest::newRow("Windows's S caron") << QString::fromUtf8("Š") << 2 << QByteArray("\x8a");
        // Code page 0 has no byte for ą, so U+0105 is written as &#261; while plain ASCII passes
        // through.
        QTest::newRow("no Polish letters") << QString::fromUtf8("ąx") << 0 << QByteArray("&#261;x");
        QTest::newRow("CP852 letter at the sign's byte") << QString::fromUtf8("©ę") << 3 << QByteArray("&copy;\xa9");
        QTest::newRow("no name") << QString::fromUtf8("ĉ") << 2 << QByteArray("&#265;");
        // The character takes two QChars, which must be joined into one number, 128512, and not
        // written as two references.
        QTest::newRow("past the BMP") << QString::fromUtf8("😀") << 1 << QByteArray("&#128512;");
    }
    void codePageBytesAndReferences()
    {
        QFETCH(QString, text);
        QFETCH(int, codePage);
        QFETCH(QByteArray, bytes);
        QCOMPARE(tools::bajtyTekstu(text, codePage, false), bytes);
        // With the last argument true the code page no longer matters: every row must give plain
        // UTF-8 without references.
        QCOMPARE(tools::bajtyTekstu(text, codePage, true), text.toUtf8());
    }

    void codePageCharacters()
    {
        QCOMPARE(tools::znakiTekstu("\xb1", 1, false), QString::fromUtf8("ą"));
        QCOMPARE(tools::znakiTekstu("\xa9", 1, false), QString::fromUtf8("Š"));
        QCOMPARE(tools::znakiTekstu("\xa9", 2, false), QString::fromUtf8("©"));
    }
};

VORNIK_TEST_MAIN(TestDesignRules)
#include "tst_design_rules.moc"
