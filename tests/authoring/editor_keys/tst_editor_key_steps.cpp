// The editor keys' steps on plain text, and the virtual-key codes found from the key's place.
#include "authoring/editor_keys/editor_key_steps.h"
#include "platform/editor/virtual_keys.h"

#include <QtTest>

using Linie = QList<QByteArray>;

// The functions under test take lines and columns as plain values and return their result, so no
// editor or window is needed. Columns count from 1, as the caret's do.
class TestEditorKeySteps : public QObject {
    Q_OBJECT
private slots:
    void blockLines_data()
    {
        QTest::addColumn<int>("startLine");
        QTest::addColumn<int>("endLine");
        QTest::addColumn<int>("endColumn");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("ends at column 1: that line stays out") << 1 << 3 << 1 << 1 << 2;
        QTest::newRow("ends past column 1: that line is in") << 1 << 3 << 2 << 1 << 3;
        // The pair 0 and -1 is an empty range: a loop from first to last does no rounds, so a
        // caller needs no separate test for "no block".
        QTest::newRow("one line: no block") << 2 << 2 << 5 << 0 << -1;
    }

    void blockLines()
    {
        QFETCH(int, startLine);
        QFETCH(int, endLine);
        QFETCH(int, endColumn);
        QFETCH(int, first);
        QFETCH(int, last);
        const authoring::LinieBloku b = authoring::linieBloku(startLine, endLine, endColumn);
        QCOMPARE(b.pierwsza, first);
        QCOMPARE(b.ostatnia, last);
    }

    void blockIndent()
    {
        // The empty line is indented too and becomes two blanks.
        QCOMPARE(authoring::wetnijBlok({"a", ""}, 2), (Linie{"  a", "  "}));
        // Up to two leading characters go from each line. "   a" keeps one of its three blanks,
        // "\t b" loses the tab and the blank since a tab counts as one character, and "x" has
        // nothing to lose. The five blanks become three.
        QCOMPARE(authoring::cofnijBlok({"   a", "\t b", "x", "     "}, 2), (Linie{" a", "b", "x", "   "}));
        QCOMPARE(authoring::cofnijBlok({"  "}, 8), (Linie{" "}));  // a line of blanks keeps its last
    }

    void caretAfterTag_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("after");  // 0: not inside a tag
        // The caret at column 4 is on the "h". The tag's ">" is at column 12, so the answer is 13,
        // the place right behind it.
        QTest::newRow("inside") << QByteArray("<a href=\"x\">text") << 4 << 13;
        // A caret on the "<" stands before the tag and not in it, so there is nothing to jump
        // over.
        QTest::newRow("on the <") << QByteArray("x<b>") << 2 << 0;
        QTest::newRow("after the tag") << QByteArray("<b>text") << 5 << 0;
        // The search stays on the caret's line, so a tag that ends on a later line counts as no
        // tag.
        QTest::newRow("tag not closed on the line") << QByteArray("<a href") << 4 << 0;
        // PHP and ASP blocks do have a "<" and a ">", but what follows the "<" marks them as code,
        // and the caret must not jump out of them.
        QTest::newRow("php block") << QByteArray("<? echo 1 ?>") << 4 << 0;
        QTest::newRow("asp block") << QByteArray("<% x %>") << 3 << 0;
    }

    void caretAfterTag()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, column);
        QFETCH(int, after);
        // An empty result is turned into 0 for the comparison. That can't hide a real answer,
        // because columns start at 1.
        QCOMPARE(authoring::kolumnaZaZnacznikiem(line, column).value_or(0), after);
    }

    void nextGreaterThan()
    {
        // From column 2 the nearest ">" is at column 3, which gives 4; the second tag's ">" must
        // not be taken. Without any ">" the result is the column behind the last character, 4 for
        // "abc", and not an empty value.
        QCOMPARE(authoring::kolumnaZaZnakiemWiekszosci("<a><b>", 2), 4);
        QCOMPARE(authoring::kolumnaZaZnakiemWiekszosci("abc", 1), 4);
    }

    void braceIndent_data()
    {
        QTest::addColumn<QByteArray>("above");
        QTest::addColumn<QByteArray>("caretLine");
        QTest::addColumn<int>("right");
        QTest::addColumn<bool>("emptyLine");
        // Blanks after the brace don't count when the end of the upper line is examined. The
        // closing brace on the caret's line asks for an extra empty line, so that the caret gets a
        // line of its own between the two braces.
        QTest::newRow("brace, closing brace below") << QByteArray("if (a) {  ") << QByteArray("  }") << 4 << true;
        QTest::newRow("brace") << QByteArray("{") << QByteArray("x") << 4 << false;
        QTest::newRow("begin, any case") << QByteArray("  BEGIN") << QByteArray("") << 4 << false;
        // A closing brace on the caret's line does nothing by itself; the line above has to open a
        // block.
        QTest::newRow("nothing") << QByteArray("end;") << QByteArray("}") << 0 << false;
        QTest::newRow("empty line above") << QByteArray("  ") << QByteArray("}") << 0 << false;
    }

    void braceIndent()
    {
        QFETCH(QByteArray, above);
        QFETCH(QByteArray, caretLine);
        QFETCH(int, right);
        QFETCH(bool, emptyLine);
        const authoring::WciecieKlamry w = authoring::wciecieKlamry(above, caretLine);
        QCOMPARE(w.wPrawo, right);
        QCOMPARE(w.pustaLinia, emptyLine);
    }

    void listItemRepeat_data()
    {
        QTest::addColumn<QByteArray>("above");
        QTest::addColumn<QByteArray>("tag");
        // The result is the plain lower-case tag whatever the case and the leading blanks of the
        // line above. Just a bare li or td is repeated: one with attributes gives an empty result,
        // as does another tag.
        QTest::newRow("li after blanks") << QByteArray("  \t<LI>one") << QByteArray("<li>");
        QTest::newRow("td") << QByteArray("<td>x</td>") << QByteArray("<td>");
        QTest::newRow("li with attributes") << QByteArray("<li class=a>") << QByteArray();
        QTest::newRow("other") << QByteArray("<tr>") << QByteArray();
    }

    void listItemRepeat()
    {
        QFETCH(QByteArray, above);
        QFETCH(QByteArray, tag);
        QCOMPARE(authoring::powtorzonyZnacznik(above), tag);
    }

    void slotText()
    {
        QCOMPARE(authoring::tekstSchowka("<b>%PASTE%</b>", "word"), QByteArray("<b>word</b>"));
        // The marker is found in any case, and the text behind it must survive in full although
        // the word put in is shorter than the marker.
        QCOMPARE(authoring::tekstSchowka("<i>%paste%</i> and a long tail after it", "w"),
                 QByteArray("<i>w</i> and a long tail after it"));
        // Without a marker the slot's text is returned as it is and the selected word is not used.
        QCOMPARE(authoring::tekstSchowka("plain", "w"), QByteArray("plain"));
    }

    void wordAtCaret_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("identifier");
        // Column 14 is on the "P". Both words run over the slash and the underscore and stop at
        // the quotes, but the identifier also stops at the dot and so loses "html".
        QTest::newRow("link") << QByteArray("<a href=\"Dir/Page_1.html\">") << 14 << QByteArray("Dir/Page_1.html")
                              << QByteArray("Dir/Page_1");
        // The "<" belongs to the word while the ">" ends it. The help lookup tested below takes
        // such a word and strips it to the bare tag name.
        QTest::newRow("tag name with <") << QByteArray("x <table>") << 5 << QByteArray("<table")
                                         << QByteArray("<table");
        QTest::newRow("closing tag") << QByteArray("</td>") << 3 << QByteArray("</td") << QByteArray("</td");
        QTest::newRow("function") << QByteArray("$n = str_len($s);") << 8 << QByteArray("str_len")
                                  << QByteArray("str_len");
        // Column 2 is the blank right behind the "a". The character at the caret decides, so a
        // word that ends just before it is not taken.
        QTest::newRow("not on a word") << QByteArray("a = b") << 2 << QByteArray() << QByteArray();
        QTest::newRow("keeps its case") << QByteArray("Index.HTML") << 1 << QByteArray("Index.HTML")
                                        << QByteArray("Index");
    }

    void wordAtCaret()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, column);
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, identifier);
        QCOMPARE(authoring::slowoPliku(line, column).tekst, file);
        QCOMPARE(authoring::slowoIdentyfikatora(line, column).tekst, identifier);
    }

    void helpPages()
    {
        // A language construct goes to a shared page, while an ordinary function gets a page of
        // its own, with its underscores turned into hyphens.
        QCOMPARE(authoring::stronaPomocyPHP("foreach"), QByteArray("control-structures"));
        QCOMPARE(authoring::stronaPomocyPHP("str_len"), QByteArray("function.str-len"));
        // Surrounding blanks, the "<" and the "/" are removed, so opening and closing tags lead to
        // the same page.
        QCOMPARE(authoring::nazwaZnacznikaPomocy(" </td "), QByteArray("td"));
        QCOMPARE(authoring::nazwaZnacznikaPomocy("<table"), QByteArray("table"));
    }

    // The digit row and the punctuation keys by their place: XKB key codes on any layout, and
    // the Qt key of a US layout when the platform gives no code.
    void virtualKeys_data()
    {
        // A scan code of 0 means that the platform gave none; then the Qt key decides.
        QTest::addColumn<unsigned>("scanCode");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("vk");
        QTest::newRow("1 key, shifted on a US layout") << 10u << int(Qt::Key_Exclam) << int(platform::VK_0 + 1);
        // The code wins over the Qt key: 16 is the seventh key of the digit row (10 is the 1 key,
        // so 16 - 9 = 7), although the layout reports a slash. Going by the Qt key would give
        // VK_OEM_2 and lose the digit.
        QTest::newRow("7 key, shifted on a Polish QWERTZ layout")
            << 16u << int(Qt::Key_Slash) << int(platform::VK_0 + 7);
        QTest::newRow("0 key, shifted on a Polish QWERTZ layout") << 19u << int(Qt::Key_Equal) << int(platform::VK_0);
        QTest::newRow("1 key, French layout") << 10u << int(Qt::Key_Ampersand) << int(platform::VK_0 + 1);
        QTest::newRow("slash key") << 61u << int(Qt::Key_Minus) << int(platform::VK_OEM_2);
        QTest::newRow("quote key") << 48u << int(Qt::Key_QuoteDbl) << int(platform::VK_OEM_7);
        // Keys outside the digit row and the punctuation handled here give 0, which is no virtual
        // key.
        QTest::newRow("a letter") << 38u << int(Qt::Key_A) << 0;
        // Without a code the character is traced back on a US layout, where "!" is the shifted 1.
        QTest::newRow("no code: shifted 1") << 0u << int(Qt::Key_Exclam) << int(platform::VK_0 + 1);
        QTest::newRow("no code: 0") << 0u << int(Qt::Key_0) << int(platform::VK_0);
        QTest::newRow("no code: question mark") << 0u << int(Qt::Key_Question) << int(platform::VK_OEM_2);
    }

    void virtualKeys()
    {
        QFETCH(unsigned, scanCode);
        QFETCH(int, qtKey);
        QFETCH(int, vk);
        QCOMPARE(platform::virtualKey(scanCode, qtKey), vk);
    }

    void slotOfDigitKey()
    {
        // Slots follow the keys from left to right, so the 0 key at the end of the row is slot 10.
        // Zero stays free to mean that the key has no slot.
        QCOMPARE(authoring::slotKlawisza(platform::VK_0 + 1), 1);
        QCOMPARE(authoring::slotKlawisza(platform::VK_0), 10);
        QCOMPARE(authoring::slotKlawisza(platform::VK_OEM_2), 0);
    }
};

// No application object is created, so a test added here must not use widgets or rely on an event
// loop.
QTEST_APPLESS_MAIN(TestEditorKeySteps)
#include "tst_editor_key_steps.moc"
