// File types through the real main window: detection on loading, each type's highlighter and
// completion list, the type menu, XHTML mode, the settings that shape the highlighters, the
// highlighter colours in the settings, and UTF-8 files kept as they are.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synautocomplete.h"
#include "platform/editor/synedit.h"
#include "platform/registry/registry.h"
#include "platform/system/program_folder.h"
#include "platform/text/text_lines.h"
#include "platform/widgets/status_bar.h"
#include "shell/code_pages/code_pages_controller.h"
#include "shell/documents/tedytor.h"
#include "shell/file_types/file_type_table.h"
#include "shell/file_types/file_types_controller.h"
#include "shell/highlighting/highlighter_colours.h"
#include "shell/settings/settings_controller.h"
#include "shell/settings/settings_key.h"
#include "shell/settings/settings_record.h"
#include "support/main_window_item.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <Qsci/qscilexer.h>

#include <QAction>
#include <QFile>
#include <QMenu>

using shell::highlighting::AtrybutKoloru;
using shell::highlighting::Kolorowanie;

namespace {

// A file that cannot be opened reads as an empty array, the same as an empty file. Callers
// therefore compare contents or count entries, so a missing file fails their check and is not
// passed over.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Goes from the type number to the object name kept in the type table, then looks the action up
// among the window's children. The type must lie between 0 and IloscTypowPlikow - 1, and an item
// that does not exist comes back as null, which checkedTypes dereferences without asking.
QAction *typeItem(const TMGlowny &window, int type)
{
    return window.findChild<QAction *>(QLatin1String(shell::TypyPlikow()[type].pozycja));
}

// Returns the numbers in ascending order. Comparing the result with a list of one type proves two
// things at once: that type is ticked and no other is. An empty list means that nothing is ticked.
QList<int> checkedTypes(const TMGlowny &window)
{
    QList<int> checked;
    for (int t = 0; t < shell::IloscTypowPlikow; ++t)
        if (typeItem(window, t)->isChecked())
            checked << t;
    return checked;
}

// Line comes first and both numbers count from 1, as in BufferCoord. In "<b>x</b>" the position 1,
// 2 is the letter b inside the tag.
QString attributeAt(const TSynEdit *editor, int line, int column)
{
    return editor->highlighterAttributeAt({line, column});
}

// The window's attribute of a highlighter with another foreground.
void recolour(TMGlowny &window, Kolorowanie kind, const QString &name, const QColor &colour)
{
    // The colours hand out a pointer to const, so the attribute is copied, changed and handed back
    // through ustaw; its background and style flags stay as they were. A failed QVERIFY returns
    // only from this helper: the test is marked as failed but its next lines still run.
    const AtrybutKoloru *a = window.koloryKolorowania().atrybut(kind, name);
    QVERIFY2(a, qPrintable(name));
    AtrybutKoloru changed = *a;
    changed.Przod = colour;
    QVERIFY(window.koloryKolorowania().ustaw(kind, changed));
}

}  // namespace

// In these tests the TestEnvironment is declared before the window, so it is destroyed after it
// and outlives whatever the window does while closing. Keep that order in new tests. A slot ending
// in _data only supplies the rows for the slot of the same name.
class TestMainWindowFileTypes : public QObject {
    Q_OBJECT
private slots:
    // Turns the whole menu into a list of strings, a dash for a separator and name=Tag for an
    // item, so one comparison covers the order, the grouping, the object names and the type
    // numbers.
    void typeMenuOrderAndTags()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(window.typyPlikow().GMN58);
        QCOMPARE(window.typyPlikow().GMN58->title(), QString("Rodzaj dokumentu"));
        QVERIFY(window.MDokument->actions().contains(window.typyPlikow().GMN58->menuAction()));
        QStringList items;
        for (const QAction *a : window.typyPlikow().GMN58->actions())
            items << (a->isSeparator() ? QString("-") : a->objectName() + "=" + a->property("Tag").toString());
        // The Tag is the type number and not the position in the menu: TXML carries 11 yet stands
        // before TVBS with 10, and TCPP with 13 before TPAS with 12. Code that took the row for
        // the type would choose wrongly from there on.
        QCOMPARE(items, QStringList({"TZWP=0", "-", "THTM=1", "TWML=2", "TWMLS=3", "TCSS=4", "TJSC=5", "TPHP=6",
                                     "TPRL=7", "TSQL=8", "TJAV=9", "TXML=11", "-", "TVBS=10", "TCPP=13", "TPAS=12",
                                     "TASM=14", "TVIS=15", "TINI=16"}));
        // The item is found by type number through the type table, so these two lines also tie the
        // table's names to the menu's captions at both a high number and zero.
        QCOMPARE(typeItem(window, 15)->text(), QString("Dokument VisualBasic"));
        QCOMPARE(typeItem(window, 0)->text(), QString("Zwykły plik"));
    }

    // The language and lexer columns are both needed, because JavaScript, Java and C++ share the
    // lexer name "cpp" and differ only in the language. The column is the place in the sample,
    // counted from 1, whose attribute is checked.
    void eachTypeGetsItsHighlighterAndList_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lexer");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("completion");
        // The plain type has no highlighter, so its language, lexer and attribute are empty, but
        // it still has a completion list of its own.
        QTest::newRow("0 plain") << 0 << ""
                                 << "" << QByteArray("list") << 1 << ""
                                 << "normal.aut";
        QTest::newRow("1 HTML") << 1 << "HTML"
                                << "hypertext" << QByteArray("<b>x</b>") << 2 << "Tag"
                                << "html.aut";
        QTest::newRow("2 WML") << 2 << "HTML"
                               << "hypertext" << QByteArray("<card id=\"a\">") << 2 << "Tag"
                               << "wml.aut";
        // WMLScript borrows both the highlighter and the completion file of PHP, so this row
        // differs from row 6 only in the type number and in the column looked at.
        QTest::newRow("3 WMLScript") << 3 << "PHP"
                                     << "phpscript" << QByteArray("echo $x;") << 1 << "PHP keyword"
                                     << "php.aut";
        QTest::newRow("4 CSS") << 4 << "CSS"
                               << "css" << QByteArray("a { color: red; }") << 1 << "Tag"
                               << "css.aut";
        QTest::newRow("5 JavaScript") << 5 << "JavaScript"
                                      << "cpp" << QByteArray("var x = 1;") << 1 << "Keyword"
                                      << "jsc.aut";
        QTest::newRow("6 PHP") << 6 << "PHP"
                               << "phpscript" << QByteArray("echo $x;") << 6 << "PHP variable"
                               << "php.aut";
        QTest::newRow("7 Perl") << 7 << "Perl"
                                << "perl" << QByteArray("my $x = 1;") << 1 << "Keyword"
                                << "perl.aut";
        QTest::newRow("8 SQL") << 8 << "SQL"
                               << "sql" << QByteArray("SELECT a FROM b") << 1 << "Keyword"
                               << "sql.aut";
        QTest::newRow("9 Java") << 9 << "Java"
                                << "cpp" << QByteArray("public class A {}") << 1 << "Keyword"
                                << "jav.aut";
        QTest::newRow("10 VBScript") << 10 << "VBScript"
                                     << "vbscript" << QByteArray("Dim x") << 1 << "Keyword"
                                     << "vbs.aut";
        QTest::newRow("11 XML") << 11 << "XML"
                                << "xml" << QByteArray("<a b=\"1\"/>") << 2 << "Tag"
                                << "xml.aut";
        QTest::newRow("12 Pascal") << 12 << "Pascal"
                                   << "pascal" << QByteArray("begin end;") << 1 << "Keyword"
                                   << "pas.aut";
        QTest::newRow("13 C/C++") << 13 << "C++"
                                  << "cpp" << QByteArray("int main() {}") << 1 << "Keyword"
                                  << "cpp.aut";
        // Column 5 of "mov eax, 1" is the e of eax, after three letters and a space, so the row
        // checks a register and not the instruction before it.
        QTest::newRow("14 assembler") << 14 << "Asembler"
                                      << "asm" << QByteArray("mov eax, 1") << 5 << "Register"
                                      << "asm.aut";
        QTest::newRow("15 Visual Basic") << 15 << "Visual Basic"
                                         << "vb" << QByteArray("Dim x As Integer") << 1 << "Keyword"
                                         << "vis.aut";
        QTest::newRow("16 INI") << 16 << "Properties"
                                << "props" << QByteArray("[sekcja]") << 2 << "Section"
                                << "ini.aut";
    }
    // Chooses the type through its menu item, then checks the places that must agree on it: the
    // document's record, the ticked item, the status panel, the highlighter and the completion
    // list.
    void eachTypeGetsItsHighlighterAndList()
    {
        QFETCH(int, type);
        QFETCH(QString, language);
        QFETCH(QString, lexer);
        QFETCH(QByteArray, text);
        QFETCH(int, column);
        QFETCH(QString, attribute);
        QFETCH(QString, completion);
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QVERIFY(vtest::choose(window.OpcNowy));
        TSynEdit *editor = window.AktualnyEdytor();
        // The text goes in before the type is chosen, so the choice has to colour text that is
        // already there and not just what is typed later.
        editor->setText(text);

        QVERIFY(vtest::choose(typeItem(window, type)));
        QCOMPARE(window.AktualnyDokument()->TypPliku, type);
        QCOMPARE(checkedTypes(window), QList<int>({type}));
        // The XHTML setting is read after the choice on purpose, since choosing type 11 switches
        // it on and the name in the panel changes with it.
        QCOMPARE(window.Status->panelText(2), shell::NazwaTypuPliku(type, window.ustawienia().XHTMLEnabled));
        // May be null for the plain type. The comparisons below turn null into empty strings, so
        // that row passes through the same checks as the others.
        QsciLexer *highlighter = editor->highlighter();
        QCOMPARE(highlighter ? QString(highlighter->language()) : QString(), language);
        QCOMPARE(highlighter ? QString(highlighter->lexer()) : QString(), lexer);
        // The editor must be the highlighter's parent, which in Qt means that it deletes the
        // highlighter along with itself. A highlighter with another parent could go while the
        // editor still uses it, or be left behind.
        QCOMPARE(highlighter ? highlighter->parent() : nullptr, language.isEmpty() ? nullptr : editor);
        QCOMPARE(attributeAt(editor, 1, column), attribute);

        // The completion list is the type's file, shipped with real entries.
        const QByteArray list = readAll(platform::readPath("data\\auto\\" + completion));
        // At least ten opening brackets guard against an empty list matching an empty list:
        // readAll gives nothing for a missing file, and the comparison below could then pass
        // without proving anything.
        QVERIFY(list.count('[') >= 10);
        QCOMPARE(window.Autouzupelnianie->completionList(), TSynEditLines::split(list));
        QVERIFY(window.Autouzupelnianie->entries().size() >= 10);
    }

    // Follows one expansion from key press to caret, then changes the type to show that the same
    // key now draws on the other type's list.
    void completionExpandsTheTypesEntries()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QVERIFY(vtest::choose(window.OpcNowy));  // a new document is HTML
        TSynEdit *editor = window.AktualnyEdytor();
        editor->setText("ul");
        // Columns count from 1, so 3 is the place right after the two letters of "ul". The word to
        // expand is the one the caret stands behind.
        editor->setCaretX(3);
        vtest::pressKey(editor, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(editor->text(), QByteArray("<ul>\r\n  <li></li>\r\n  <li></li>\r\n</ul>"));
        QCOMPARE(editor->caretXY(), BufferCoord({2, 7}));

        // The document is now C/C++, and "guard" is looked up in that type's list. Only the
        // beginning of the result is compared, so the rest of the entry may change without
        // touching this test.
        QVERIFY(vtest::choose(typeItem(window, 13)));
        editor->setText("guard");
        editor->setCaretX(6);
        vtest::pressKey(editor, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(editor->text().startsWith("#ifndef "));
    }

    // XML switches XHTML on and locks the switch. The setting then outlives the XML type, which
    // the checks at the end rely on.
    void xmlForcesXhtml()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QAction *xhtml = window.konfiguracja().GMN97;
        QVERIFY(xhtml);
        QVERIFY(vtest::choose(window.OpcNowy));
        // The starting state has to be known: a new document is HTML, with XHTML off and its
        // switch free. Without these two checks the later ones could pass on a setting that was
        // already on.
        QVERIFY(!window.ustawienia().XHTMLEnabled);
        QVERIFY(xhtml->isEnabled());

        QVERIFY(vtest::choose(typeItem(window, 11)));
        QCOMPARE(window.AktualnyDokument()->TypPliku, 11);
        QVERIFY(window.ustawienia().XHTMLEnabled);
        QCOMPARE(window.SufiksXHTML, QString(" /"));
        QCOMPARE(window.Status->panelText(2), QString("XML (XHTML)"));
        QVERIFY(xhtml->isChecked());
        QVERIFY(!xhtml->isEnabled());

        // One rule for the switch: types 1, 3, 4, 5 and 6.
        for (int type = 0; type < shell::IloscTypowPlikow; ++type) {
            // The rule is checked twice for each type, after the choice and after AktywneOkno(0),
            // since both paths set the switch and must agree. For example type 2 leaves it
            // disabled, types 3 to 6 enable it, and type 7 disables it again.
            QVERIFY(vtest::choose(typeItem(window, type)));
            QCOMPARE(xhtml->isEnabled(), type == 1 || (type >= 3 && type <= 6));
            window.AktywneOkno(0);
            QCOMPARE(xhtml->isEnabled(), type == 1 || (type >= 3 && type <= 6));
        }
        // XHTML is still on from the pass through type 11, as the types after it do not switch it
        // off. So PERL shows its bare name, while PHP and WML gain the suffix, WML even though its
        // own switch is disabled.
        QVERIFY(vtest::choose(typeItem(window, 7)));
        QCOMPARE(window.Status->panelText(2), QString("PERL"));
        QVERIFY(vtest::choose(typeItem(window, 6)));
        QCOMPARE(window.Status->panelText(2), QString("PHP (XHTML)"));
        QVERIFY(vtest::choose(typeItem(window, 2)));
        QCOMPARE(window.Status->panelText(2), QString("WML (XHTML)"));
    }

    // With no document open the menu must be out of reach, nothing may be ticked, and format
    // detection must return false instead of working on a document that does not exist.
    void menuWithoutDocumentDoesNothing()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        // Without a document the type menu is disabled: a user can choose none of its items.
        QAction *item = typeItem(window, 4);
        // The item itself is not asked, because a disabled submenu is what stops the user. The
        // first object the action was added to is the menu; value(0) gives null if there is none,
        // and the next check catches that.
        auto *menu = qobject_cast<QMenu *>(item->associatedObjects().value(0));
        QVERIFY(menu);
        QVERIFY(!menu->menuAction()->isEnabled());
        QVERIFY(checkedTypes(window).isEmpty());
        QVERIFY(!window.Rozpoznaj_format());
    }

    // The highlighter depends on the colouring switch, but the type, its tick and its completion
    // list must not. The loop goes through all the types on a single document.
    void noHighlightingKeepsListsAndTypes()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        // Cleared before the document is made, so the editor starts without a highlighter too, and
        // not only after a change of type.
        window.ustawienia().Konf_Kolorowac = false;
        QVERIFY(vtest::choose(window.OpcNowy));
        TSynEdit *editor = window.AktualnyEdytor();
        for (int type = 0; type < shell::IloscTypowPlikow; ++type) {
            QVERIFY(vtest::choose(typeItem(window, type)));
            QVERIFY(!editor->highlighter());
            QCOMPARE(window.AktualnyDokument()->TypPliku, type);
            QCOMPARE(checkedTypes(window), QList<int>({type}));
            QVERIFY(!window.Autouzupelnianie->entries().isEmpty());
        }
        // Switched back on, applying the settings gives the open documents their highlighters.
        window.ustawienia().Konf_Kolorowac = true;
        // Changing the record alone does not reach open editors; this call applies it. The loop
        // ended on type 16, the INI type, so the highlighter that returns is "props".
        window.Zatwierdz_Zmiany();
        QVERIFY(editor->highlighter());
        QCOMPARE(QString(editor->highlighter()->lexer()), QString("props"));
    }

    // A script inside a page is coloured by the HTML highlighter but with the colours of the
    // JavaScript group, and only while Konf_KolorujI is on.
    void markupTypesAndScripts()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        const QColor keyword(0x12, 0x34, 0x56);
        // The change is made under JS and its name "Keyword", before any document exists. The
        // page's highlighter calls the same style "JavaScript keyword", so the test also covers
        // the mapping between the two names.
        recolour(window, Kolorowanie::JS, "Keyword", keyword);
        QVERIFY(vtest::choose(window.OpcNowy));
        TSynEdit *editor = window.AktualnyEdytor();
        editor->setText("<script>var x;</script>");
        // The tag <script> takes eight columns, so column 9 is the v of var.
        const BufferCoord var{1, 9};
        // The multi-language highlighter colours the script as JavaScript.
        QCOMPARE(editor->tokenAt(var).attribute, QString("JavaScript keyword"));
        QCOMPARE(editor->tokenAt(var).foreground, keyword);

        window.ustawienia().Konf_KolorujI = false;
        window.Zatwierdz_Zmiany();
        // Style 0 of the HTML group stands for ordinary page text here. With scripts left
        // uncoloured, var must be painted in exactly that foreground.
        const QColor text = window.koloryKolorowania().atrybutStylu(Kolorowanie::HTML, 0)->Przod;
        QCOMPARE(editor->tokenAt(var).foreground, text);
        QVERIFY(editor->tokenAt({1, 2}).foreground != text);  // the tag keeps its colour
    }

    // Each row names a faulty place and a correct place of the same kind. With marking off, the
    // faulty text must look like the correct text.
    void markErrors_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("invalid");
        QTest::addColumn<int>("lookalike");  // column of text in the style it takes when not marked
        // In "<b><foo>" column 6 is the first o of the unknown tag and column 2 is the known tag
        // b, whose look the unknown one takes when errors are not marked.
        QTest::newRow("HTML unknown tag") << 1 << QByteArray("<b><foo>") << 6 << "Unknown tag" << 2;
        // Column 10 falls on the middle z of zzz and column 5 on the d of id, so an unknown
        // attribute is set against a known one in the same tag.
        QTest::newRow("HTML unknown attribute") << 1 << QByteArray("<b id=1 zzz=2>") << 10 << "Unknown attribute" << 5;
        QTest::newRow("WML unknown tag") << 2 << QByteArray("<card><foo>") << 9 << "Unknown tag" << 2;
        // Column 6 is the a after the opening quote. Unmarked, an unclosed string is painted like
        // the plain x in column 1, not like a closed string.
        QTest::newRow("C unclosed string") << 13 << QByteArray("x = \"abc") << 6 << "Unclosed string" << 1;
    }
    // Looks at the same two columns with marking on and then off. The tokens are read again after
    // the settings are applied, since the earlier one holds the old colours.
    void markErrors()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, text);
        QFETCH(int, column);
        QFETCH(QString, invalid);
        QFETCH(int, lookalike);
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QVERIFY(vtest::choose(window.OpcNowy));
        TSynEdit *editor = window.AktualnyEdytor();
        editor->setText(text);
        QVERIFY(vtest::choose(typeItem(window, type)));
        const TSynEdit::Token marked = editor->tokenAt({1, column});
        QCOMPARE(marked.attribute, invalid);
        // A mark may show in the text colour or in the background, so either difference is enough.
        // The paper is asked of the highlighter by style number, because the token carries only
        // the style.
        QVERIFY(marked.foreground != editor->tokenAt({1, lookalike}).foreground
                || editor->highlighter()->paper(marked.style) != editor->backgroundColor());

        window.ustawienia().Konf_ZaznBledy = false;
        window.Zatwierdz_Zmiany();
        const TSynEdit::Token plain = editor->tokenAt({1, column});
        const TSynEdit::Token like = editor->tokenAt({1, lookalike});
        // Switching the marks off changes the paint and not the analysis: the token still reports
        // the error's attribute, while colour, weight and paper now match the correct text.
        QCOMPARE(plain.attribute, invalid);
        QCOMPARE(plain.foreground, like.foreground);
        QCOMPARE(plain.font.bold(), like.font.bold());
        QCOMPARE(editor->highlighter()->paper(plain.style), editor->highlighter()->paper(like.style));
    }

    // PHP and WMLScript colour by the PHP highlighter, which has no style for an error: stray
    // signs paint as operators and an unclosed string like a closed one, so marking errors on
    // or off paints the same.
    void phpAndWmlScriptHaveNoErrorToMark_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("WMLScript") << 3;
        QTest::newRow("PHP") << 6;
    }
    void phpAndWmlScriptHaveNoErrorToMark()
    {
        QFETCH(int, type);
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QVERIFY(vtest::choose(window.OpcNowy));
        TSynEdit *editor = window.AktualnyEdytor();
        // Holds a closed string, two stray signs and a string left open at the end, so one line
        // covers the places where another highlighter might report an error.
        const QByteArray text("<?php $a = \"ab\"; @\\ $b = \"ab");
        editor->setText(text);
        QVERIFY(vtest::choose(typeItem(window, type)));
        // Describes each column by attribute, colour, weight and paper in one string, so two
        // paintings of the line can be compared as lists. It reads the editor at the time of the
        // call and can be used before and after a change.
        const auto painted = [&] {
            QStringList tokens;
            for (int column = 1; column <= text.size(); ++column) {
                const TSynEdit::Token t = editor->tokenAt({1, column});
                tokens << QStringLiteral("%1 %2 %3 %4")
                              .arg(t.attribute, t.foreground.name())
                              .arg(t.font.bold())
                              .arg(editor->highlighter()->paper(t.style).name());
            }
            return tokens;
        };
        const QStringList marked = painted();
        // Entry n of the list is column n + 1, so a byte offset in the text serves directly as the
        // index. The first quote is at 11 and the last at 25: the opening of a closed string and
        // of an unclosed one.
        QCOMPARE(marked.at(text.lastIndexOf('"')), marked.at(text.indexOf('"')));

        window.ustawienia().Konf_ZaznBledy = false;
        window.Zatwierdz_Zmiany();
        QCOMPARE(painted(), marked);
    }

    // Two documents of one type must share colours but not a highlighter object. A third of
    // another type shows that a change stays within its own group.
    void documentsOfOneTypeColourIndependently()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.PrzejdzDoDokumentu(env.write("a.css", "a { color: red; }"), true);
        TSynEdit *first = window.AktualnyEdytor();
        window.PrzejdzDoDokumentu(env.write("b.css", "/* note */ b { margin: 0; }"), true);
        TSynEdit *second = window.AktualnyEdytor();
        window.PrzejdzDoDokumentu(env.write("c.js", "var c;"), true);
        TSynEdit *script = window.AktualnyEdytor();
        QVERIFY(first->highlighter() && second->highlighter());
        QVERIFY(first->highlighter() != second->highlighter());
        QCOMPARE(attributeAt(first, 1, 1), QString("Tag"));
        QCOMPARE(attributeAt(second, 1, 1), QString("Comment"));
        QCOMPARE(attributeAt(second, 1, 12), QString("Tag"));

        // A colour changed in the window's colours reaches every open editor of that type.
        const QColor red(0xC0, 0x10, 0x10);
        // Read before the colour is changed, to have something to compare with: the script's
        // keyword must come out of the CSS change untouched.
        const QColor scriptKeyword = script->tokenAt({1, 1}).foreground;
        recolour(window, Kolorowanie::CSS, "Tag", red);
        QCOMPARE(first->tokenAt({1, 1}).foreground, red);
        QCOMPARE(second->tokenAt({1, 12}).foreground, red);
        QCOMPARE(script->tokenAt({1, 1}).foreground, scriptKeyword);

        // Closing one keeps the other's highlighter working.
        QVERIFY(vtest::chooseDocument(window, 0));
        // This closes the first document, so the pointer first must not be used from here on. The
        // new text given to second has to be coloured afresh by a highlighter that did not depend
        // on the closed editor.
        QVERIFY(vtest::choose(window.OpcZamknij));
        second->setText("c { }");
        QCOMPARE(attributeAt(second, 1, 1), QString("Tag"));
        QCOMPARE(second->tokenAt({1, 1}).foreground, red);
    }

    // Carries the colours full circle: changed in one window, stored, read raw from the registry,
    // altered there, and read again by a second window. The inner block makes sure the first
    // window is gone before the store is examined.
    void coloursInTheSettings()
    {
        vtest::TestEnvironment env;
        const QColor blue(0x10, 0x20, 0xF0);
        {
            TMGlowny window({});
            recolour(window, Kolorowanie::HTML, "Tag", blue);
            AtrybutKoloru comment = *window.koloryKolorowania().atrybut(Kolorowanie::PHP, "PHP comment");
            comment.Wyglad = shell::highlighting::Pogrubiony | shell::highlighting::Podkreslony;
            comment.Tlo = QColor(0xFF, 0xFF, 0xE0);
            QVERIFY(window.koloryKolorowania().ustaw(Kolorowanie::PHP, comment));
            window.Zapisz_Ustawienia();
        }
        platform::Registry registry(platform::RegRoot::CurrentUser);
        QVERIFY(registry.openKeyReadOnly(shell::settingsKey() + "HTML\\Tag"));
        // Colours are stored with blue in the high byte and red in the low one. The colour 10 20
        // F0 thus becomes 00F02010, and FF FF E0 in the check further down becomes 00E0FFFF.
        QCOMPARE(registry.readInteger("Foreground"), 0x00F02010);
        QCOMPARE(registry.readInteger("Background"), 0x1FFFFFFF);  // the editor's own
        registry.closeKey();
        QVERIFY(registry.openKeyReadOnly(shell::settingsKey() + "PHP\\PHP comment"));
        // The flags for bold and underline combine to 5. The last check of the test reads the same
        // value back as bold and underlined but not italic.
        QCOMPARE(registry.readInteger("Style"), 5);
        QCOMPARE(registry.readInteger("Background"), 0x00E0FFFF);
        registry.closeKey();
        for (const auto &h : shell::highlighting::KolorowaniaZKolorami)
            QVERIFY2(registry.keyExists(shell::settingsKey() + h.podklucz), h.podklucz);

        // A later start reads them; documents are painted with them.
        QVERIFY(registry.openKey(shell::settingsKey() + "HTML\\HTML comment", false));
        // With red in the low byte, 000000FF is pure red, which the new window has to report for
        // this attribute. It is written before that window is built, because the window reads its
        // colours while starting.
        registry.writeInteger("Foreground", 0x000000FF);
        registry.closeKey();
        TMGlowny window({});
        QCOMPARE(window.koloryKolorowania().atrybut(Kolorowanie::HTML, "Tag")->Przod, blue);
        QCOMPARE(window.koloryKolorowania().atrybut(Kolorowanie::HTML, "HTML comment")->Przod, QColor(Qt::red));
        const AtrybutKoloru *comment = window.koloryKolorowania().atrybut(Kolorowanie::PHP, "PHP comment");
        QCOMPARE(comment->Wyglad, 5);
        window.PrzejdzDoDokumentu(env.write("a.htm", "<b>x</b>"), true);
        QCOMPARE(window.AktualnyEdytor()->tokenAt({1, 2}).foreground, blue);
        window.PrzejdzDoDokumentu(env.write("a.php", "/* c */"), true);
        const TSynEdit::Token token = window.AktualnyEdytor()->tokenAt({1, 1});
        QCOMPARE(token.attribute, QString("PHP comment"));
        QVERIFY(token.font.bold() && token.font.underline() && !token.font.italic());
    }

    // Detection uses the name and the text together, and the rows take cases where one of them
    // alone would mislead.
    void typeDetectedOnLoading_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("lexer");
        QTest::newRow("page.html") << "page.html" << QByteArray("<p>") << 1 << "hypertext";
        // The name has no extension, so the <br> in the text is what makes this HTML.
        QTest::newRow("notes with <br>") << "notes" << QByteArray("a<br>b") << 1 << "hypertext";
        // The text can overrule the extension: data.xml beginning with <?xml is expected as type 6
        // with the PHP highlighter, not as type 11.
        QTest::newRow("data.xml with <?xml") << "data.xml" << QByteArray("<?xml version=\"1.0\"?>") << 6 << "phpscript";
        // The dot belongs to the folder, so the file itself has no extension and stays plain. The
        // next row shows that a real extension in the same folder still counts.
        QTest::newRow("in a dotted folder") << ".config/x" << QByteArray("x=1") << 0 << "";
        QTest::newRow("style.css") << ".config/style.css" << QByteArray("a {}") << 4 << "css";
    }
    void typeDetectedOnLoading()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        QFETCH(int, type);
        QFETCH(QString, lexer);
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.PrzejdzDoDokumentu(env.write(name, text), true);
        QCOMPARE(window.AktualnyDokument()->TypPliku, type);
        QsciLexer *highlighter = window.AktualnyEdytor()->highlighter();
        QCOMPARE(highlighter ? QString(highlighter->lexer()) : QString(), lexer);
        // The name is asked for without XHTML, which holds because none of the rows yields type
        // 11, the type that switches it on.
        QCOMPARE(window.Status->panelText(2), shell::NazwaTypuPliku(type, false));
        QCOMPARE(checkedTypes(window), QList<int>({type}));
        QCOMPARE(window.AktualnyEdytor()->text(), text);
    }

    // With the setting off, loading still detects and records the type but leaves highlighter and
    // menu as they were, so the record and the display differ on purpose.
    void detectedTypeNotAppliedWhenSwitchedOff()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.ustawienia().Konf_ZmianaTypuPliku = false;
        QVERIFY(vtest::choose(window.OpcNowy));  // HTML, the type of a new document
        // Mode and name are handed over through the window before OpcNowyExecute runs, so both
        // must be set first. Loading then goes into the HTML document that is already open and
        // does not open another.
        window.TrybNowego() = 3;  // reload into the current document
        window.NazwaNowego() = env.write("a.css", "a {}");
        window.OpcNowyExecute(nullptr);
        window.Wczytaj_plik(env.file("a.css"));
        QCOMPARE(window.AktualnyDokument()->TypPliku, 4);  // the record holds what was found
        QCOMPARE(QString(window.AktualnyEdytor()->highlighter()->lexer()), QString("hypertext"));
        QCOMPARE(checkedTypes(window), QList<int>({1}));
    }

    // The rows vary what detection has to go on: a single word without a line end, one with it, a
    // word inside a tag, and a long text of 200 equal lines.
    void utf8FilesAreKeptAsTheyAre_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("Łódź") << QByteArray("Łódź");
        QTest::newRow("pójdź") << QByteArray("pójdź\r\n");
        QTest::newRow("Świat") << QByteArray("<p>Świat</p>");
        QTest::newRow("long") << QByteArray("Zażółć gęślą jaźń, pójdź w Łódź.\r\n").repeated(200);
    }
    void utf8FilesAreKeptAsTheyAre()
    {
        QFETCH(QByteArray, text);
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        // A preferred code page is set before loading to show that it does not win over UTF-8: the
        // document must still report Kodowanie 0 and the panel UTF-8.
        window.ustawienia().Konf_Kodowanie = 2;
        // The lambda loads the file and takes KilkaKodowan at once, so the value is the one left
        // by loading and not by anything done afterwards.
        const bool several = [&] {
            window.PrzejdzDoDokumentu(env.write("utf8.txt", text), true);
            return window.AktualnyDokument()->KilkaKodowan;
        }();
        TEdytor *document = window.AktualnyDokument();
        QVERIFY(document->UTF8);
        QVERIFY(!several);
        QCOMPARE(document->Kodowanie, 0);
        QCOMPARE(window.Status->panelText(3), QString("UTF-8"));
        QCOMPARE(window.AktualnyEdytor()->text(), text);
        for (QAction *item : window.kodowania().GMN59->actions())
            QVERIFY(!item->isChecked());
        // A conversion from the document's code page leaves it alone.
        QCOMPARE(window.Konwertuj(-3, 2, text), text);

        // Saving goes through a second file, so the original stays as written. A text without a
        // final line end, like the first row, gains one in the copy; the letters themselves must
        // stay the same bytes.
        const QString copy = env.file("copy.txt");
        QVERIFY(window.Zapisz_plik(copy));
        QCOMPARE(readAll(copy), platform::joinLines(platform::splitLines(text)));  // each line ends in CR LF

        // Naming a code page from the menu takes the text as that code page.
        QVERIFY(vtest::choose(window.findChild<QAction *>("KWIN")));
        // An explicit choice ends the UTF-8 state, and the status panel must follow it.
        QVERIFY(!document->UTF8);
        QVERIFY(window.Status->panelText(3).startsWith("Windows-1250"));
    }
};

// The include below brings in the meta-object code that moc makes for a Q_OBJECT class declared in
// a source file. Without it the program would not link.
VORNIK_TEST_MAIN(TestMainWindowFileTypes)
#include "tst_main_window_file_types.moc"
