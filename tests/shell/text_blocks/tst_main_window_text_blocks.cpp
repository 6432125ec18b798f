// The text toolbar, duplicate and empty line removal, the selection mode and "Wklej jako" in
// the main window's real editor: each change is one undo step.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "shell/documents/tedytor.h"
#include "shell/editing/edit_controller.h"
#include "shell/language/message_slots.h"
#include "shell/settings/settings_record.h"
#include "shell/text_blocks/text_blocks_controller.h"
#include "support/dialog_script.h"
#include "support/main_window_item.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QToolBar>

namespace {

// Drives the text commands through a real main window: a test puts text into the editor, selects
// some of it, triggers an action by its object name and compares the resulting text. Answers to
// input boxes are queued in the dialog script before the trigger, because the boxes open while the
// action runs. Most of the editing tests then call undo once and expect the old text back, which
// holds only if the whole change was one step. Others check menu placement, the margin edge and
// the selection mode of each document.
void trigger(TMGlowny &window, const char *name)
{
    auto *action = window.findChild<QAction *>(QLatin1String(name));
    // A failure here leaves only this helper: it is recorded, but the calling test runs on to its
    // own checks.
    QVERIFY2(action, name);
    QToolBar *tekst = window.blokiTekstu().PasekNarzedzi_Tekst;
    // A button on a hidden toolbar could not be chosen in the window, so the bar is shown first
    // through G7. Actions that are not on the bar, such as the menu items, skip this.
    if (tekst->actions().contains(action) && !tekst->isVisible())  // turned on from the View menu
        QVERIFY(vtest::choose(window.findChild<QAction *>(QStringLiteral("G7"))));
    QVERIFY(vtest::chooseInWindow(window, action));
}

// The text with the lines from..to (counted from 1) selected whole.
TSynEdit *withLines(TMGlowny &window, const QByteArray &text, int from, int to)
{
    TSynEdit *editor = vtest::editorWith(window, text);
    // The end column is one past the last character, so the last line is covered whole but its
    // line end is not. The line must exist in the text, as its length is read here.
    editor->setSelection({from, 1}, {to, int(editor->lines().line(to).size()) + 1});
    return editor;
}

}  // namespace

// Each test builds its own ShownMainWindow, so documents, settings and queued answers do not pass
// from one test or row to the next.
class TestMainWindowTextBlocks : public QObject {
    Q_OBJECT
private slots:
    void toolbarAndMenus()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        QVERIFY(window.blokiTekstu().PasekNarzedzi_Tekst);
        QCOMPARE(window.blokiTekstu().PasekNarzedzi_Tekst->actions().size(), 9);
        // Nothing to work on without a document.
        QVERIFY(!window.findChild<QAction *>("OPCJA1")->isEnabled());
        vtest::editorWith(window, "a");
        QVERIFY(window.findChild<QAction *>("OPCJA1")->isEnabled());
        // The "Wklej jako" submenus follow the paste item.
        for (QMenu *menu : {window.MEdycja, window.PopupEkran}) {
            const QList<QAction *> items = menu->actions();
            // indexOf gives -1 when the item is missing, so the next check must come before
            // items[paste + 1] is read; it also makes sure that something follows.
            const qsizetype paste = items.indexOf(window.edycja().OpcWklej);
            QVERIFY(paste >= 0 && paste + 1 < items.size());
            // The two menus hold separate submenu objects, so each must be compared with its own.
            QCOMPARE(items[paste + 1]->menu(),
                     menu == window.MEdycja ? window.blokiTekstu().WklejJako2 : window.blokiTekstu().WklejJako);
        }
        // Both menus name what Tag 3 inserts.
        QCOMPARE(window.findChild<QAction *>("printf1")->text(), QStringLiteral("print(\" \");"));
        QCOMPARE(window.findChild<QAction *>("print1")->text(), QStringLiteral("print(\" \");"));
    }

    void operations_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("indent") << QByteArray("OPCJA1") << QByteArray("a\r\n\r\nb\r\nc") << 1 << 3 << QStringList{"2"}
                                << QByteArray("  a\r\n  \r\n  b\r\nc");
        // The third line is outside the selection and keeps its blank.
        QTest::newRow("left") << QByteArray("OPCJA2") << QByteArray(" a\r\n\tb\r\n c") << 1 << 2 << QStringList()
                              << QByteArray("a\r\nb\r\n c");
        // No answer is queued because no line is longer than the margin of 80; (80 - 10) / 2 = 35
        // blanks.
        QTest::newRow("centre") << QByteArray("OPCJA3") << QByteArray("x\r\n0123456789") << 2 << 2 << QStringList()
                                << QByteArray("x\r\n" + QByteArray(35, ' ') + "0123456789");
        // 80 - 2 = 78 blanks.
        QTest::newRow("right") << QByteArray("OPCJA4") << QByteArray("ab") << 1 << 1 << QStringList()
                               << QByteArray(78, ' ') + "ab";
        // 38 + 1 + 38 = 77 characters, so the single gap takes the 3 missing ones and becomes 4
        // wide.
        QTest::newRow("justify") << QByteArray("OPCJA5") << QByteArray(38, 'a') + ' ' + QByteArray(38, 'b') << 1 << 1
                                 << QStringList() << QByteArray(38, 'a') + "    " + QByteArray(38, 'b');
        QTest::newRow("bullets") << QByteArray("OPCJA6") << QByteArray("  a\r\nb") << 1 << 2 << QStringList()
                                 << QByteArray("  * a\r\n  * b");
        QTest::newRow("numbering") << QByteArray("OPCJA7") << QByteArray("3. alfa\r\n\r\nbeta\r\n12.\r\ngamma") << 1
                                   << 5 << QStringList() << QByteArray("1. alfa\r\n\r\n2. beta\r\n12.\r\n4. gamma");
        // A line past the margin: its length is offered as the margin of this operation.
        QTest::newRow("right margin asked")
            << QByteArray("OPCJA4") << QByteArray("abc\r\n" + QByteArray(90, 'x')) << 1 << 2 << QStringList{"95"}
            << QByteArray(92, ' ') + "abc\r\n" + QByteArray(5, ' ') + QByteArray(90, 'x');
        // With the margin still 80, "abc" gets 80 - 3 = 77 blanks. The long line is not selected
        // and stays.
        QTest::newRow("right margin not a number: 80 stays")
            << QByteArray("OPCJA4") << QByteArray("abc\r\n" + QByteArray(90, 'x')) << 1 << 1 << QStringList{"wide"}
            << QByteArray(77, ' ') + "abc\r\n" + QByteArray(90, 'x');
    }

    void operations()
    {
        QFETCH(QByteArray, button);
        QFETCH(QByteArray, text);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, answers);
        QFETCH(QByteArray, expected);
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        // Must be set before the trigger, which reads the answers while it runs.
        shown.dialogs()->inputs = answers;
        TSynEdit *editor = withLines(window, text, from, to);
        trigger(window, button.constData());
        QCOMPARE(editor->text(), expected);
        // The operation leaves nothing selected, so a second click would not work on the same
        // block.
        QVERIFY(!editor->selAvail());
        QVERIFY(window.AktualnyDokument()->Modyfikowany);
        // A single undo must restore all the selected lines; one step per line would bring back
        // only the last of them.
        editor->undo();
        QCOMPARE(editor->text(), text);
    }

    void indentBoxAskedWithItsTexts()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        shown.dialogs()->inputs = {"1"};
        TSynEdit *editor = vtest::editorWith(window, "a\r\nb");
        editor->setCaretXY({2, 2});  // the caret's line alone
        trigger(window, "OPCJA1");
        QCOMPARE(editor->text(), QByteArray("a\r\n b"));
        // Both lines are short, so no margin question joins the indent box. The count is also what
        // makes reading calls[0] below valid.
        QCOMPARE(shown.dialogs()->calls.size(), 1);
        QCOMPARE(shown.dialogs()->calls[0].caption, window.Komunikat(shell::SlotLewyMarginesTytul));
        QCOMPARE(shown.dialogs()->calls[0].text, window.Komunikat(shell::SlotLewyMarginesPytanie));
    }

    // Cancel in either input box, or an indent that is no whole number above 0, changes nothing.
    void cancelChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QStringList>("answers");
        // An empty answer list acts as Cancel: the script has nothing to give to the box.
        QTest::newRow("indent cancelled") << QByteArray("OPCJA1") << QStringList();
        QTest::newRow("indent not a number") << QByteArray("OPCJA1") << QStringList{"five"};
        QTest::newRow("indent 0") << QByteArray("OPCJA1") << QStringList{"0"};
        QTest::newRow("margin cancelled") << QByteArray("OPCJA3") << QStringList();
        // Bullets do not use a width, yet a line past the margin brings up the question here too,
        // and Cancel stops the operation.
        QTest::newRow("margin cancelled, bullets") << QByteArray("OPCJA6") << QStringList();
    }

    void cancelChangesNothing()
    {
        QFETCH(QByteArray, button);
        QFETCH(QStringList, answers);
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        shown.dialogs()->inputs = answers;
        // The 100 characters are past the margin of 80, which is what makes centre and bullets ask
        // at all.
        const QByteArray text = "a\r\n" + QByteArray(100, 'x');
        TSynEdit *editor = withLines(window, text, 1, 2);
        // Cleared after the text is set, so that the later check speaks only of what the trigger
        // did.
        editor->setModified(false);
        trigger(window, button.constData());
        // Exactly one box in every row: after a refused indent no margin question follows, in
        // spite of the long line.
        QCOMPARE(shown.dialogs()->count("input"), 1);
        QCOMPARE(editor->text(), text);
        QVERIFY(!editor->modified());
        // A cancelled question must not move the edge: it stands at the margin setting when that
        // is shown, and at 1024 otherwise.
        QCOMPARE(editor->edgeColumn(), window.ustawienia().KonfPMargVis ? window.ustawienia().KonfPMargSize : 1024);
    }

    void marginAnswerBecomesTheRightEdge()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        shown.dialogs()->inputs = {"120"};
        TSynEdit *editor = withLines(window, QByteArray(100, 'x'), 1, 1);
        trigger(window, "OPCJA3");
        QCOMPARE(shown.dialogs()->calls[0].caption, window.Komunikat(shell::SlotPrawyMargines));
        QCOMPARE(editor->edgeColumn(), 120);
        // The answer is used at once for this operation: (120 - 100) / 2 = 10 blanks.
        QCOMPARE(editor->text(), QByteArray(10, ' ') + QByteArray(100, 'x'));
        QCOMPARE(window.ustawienia().KonfPMargSize, 80);  // the setting stays
    }

    // A 10,000-line selection loses its copies in one undoable step.
    void duplicatesOfALargeSelection()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        QList<QByteArray> lines{"7"};
        // This is ((i % 2500) * 7) % 2500. As 7 and 2500 share no factor, each run of 2500 gives
        // every value from 0 to 2499 once, in mixed order, and the same run comes four times.
        // Sorted output would therefore not pass for kept order.
        for (int i = 0; i < 10000; ++i)
            lines << QByteArray::number(i % 2500 * 7 % 2500);
        lines << "last";
        const QByteArray text = lines.join("\r\n");
        TSynEdit *editor = withLines(window, text, 2, 10001);
        // With the history empty, canUndo() being false after one undo proves that the removal was
        // a single step.
        editor->clearUndo();
        const QString title = window.windowTitle();
        trigger(window, "OPCJA10");
        QList<QByteArray> expected{"7"};
        for (int i = 0; i < 2500; ++i)
            expected << QByteArray::number(i * 7 % 2500);
        expected << "last";
        QCOMPARE(editor->text(), expected.join("\r\n"));  // the "7" above the selection stays
        QVERIFY(window.AktualnyDokument()->Modyfikowany);
        QCOMPARE(editor->caretXY(), (BufferCoord{1, 1}));
        // Whatever happens to the title during the run, it must end as it began.
        QCOMPARE(window.windowTitle(), title);
        editor->undo();
        QCOMPARE(editor->text(), text);
        QVERIFY(!editor->canUndo());
    }

    void duplicatesWithoutSelectionTakeTheWholeText()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        TSynEdit *editor = vtest::editorWith(window, "a\r\nb\r\na\r\nB\r\nb\r\n");
        editor->clearUndo();
        trigger(window, "Usuduplikaty1");
        // "B" is not a copy of "b", and the line end after the last line stays.
        QCOMPARE(editor->text(), QByteArray("a\r\nb\r\nB\r\n"));
        editor->undo();
        QCOMPARE(editor->text(), QByteArray("a\r\nb\r\na\r\nB\r\nb\r\n"));
    }

    void emptyLines()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        const QByteArray text = "\r\na\r\n\r\n \r\nb\r\n\r\n";
        TSynEdit *editor = withLines(window, text, 2, 2);  // the whole text, whatever is selected
        editor->clearUndo();
        trigger(window, "OPCJA11");
        // The line holding one blank is not empty and stays.
        QCOMPARE(editor->text(), QByteArray("a\r\n \r\nb\r\n"));
        QCOMPARE(editor->caretXY(), (BufferCoord{1, 1}));
        // This item does the same as OPCJA11. If it added a step although nothing changed, the
        // single undo below would not bring back the first text.
        trigger(window, "Usupustelinie1");  // nothing left to remove: no undo step
        editor->undo();
        QCOMPARE(editor->text(), text);
        QVERIFY(!editor->canUndo());
        editor->setText("\r\n\r\n");  // nothing left
        trigger(window, "OPCJA11");
        QCOMPARE(editor->text(), QByteArray());
    }

    void pasteAs_data()
    {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QByteArray>("expected");
        // Only SEL is replaced, so "x = " and the final ";" belong to the document. That is why
        // the forms that end in ";" themselves show two.
        QTest::newRow("1 Edit menu") << QByteArray("echo2") << "a \"b\"\n" << QByteArray("x = \"a \\\"b\\\"\";");
        QTest::newRow("1 context menu") << QByteArray("N17") << "q" << QByteArray("x = \"q\";");
        QTest::newRow("2") << QByteArray("echo3") << "say \"hi\"\r\n" << QByteArray("x = echo \"say \\\"hi\\\"\";;");
        QTest::newRow("2 context menu") << QByteArray("echo1") << "v" << QByteArray("x = echo \"v\";;");
        QTest::newRow("3") << QByteArray("print1") << "v" << QByteArray("x = print(\"v\");;");
        QTest::newRow("3 context menu inserts print(")
            << QByteArray("printf1") << "v" << QByteArray("x = print(\"v\");;");
        QTest::newRow("4") << QByteArray("documentwrite2") << "<p>" << QByteArray("x = document.write(\"<p>\");;");
        QTest::newRow("4 context menu") << QByteArray("documentwrite1") << "w"
                                        << QByteArray("x = document.write(\"w\");;");
        // The clipboard holds Unicode; \xb1 is that letter in ISO 8859-2.
        QTest::newRow("5") << QByteArray("alert2") << "ą" << QByteArray("x = alert(\"\xb1\");;");
        QTest::newRow("5 context menu") << QByteArray("alert1") << "!" << QByteArray("x = alert(\"!\");;");
        // The line end is kept and stays a bare \n, so the document's own ";" lands on the next
        // line.
        QTest::newRow("6") << QByteArray("HTMLTXT1") << "<a href=\"x\">\n"
                           << QByteArray("x = &lt;a href=&quot;x&quot;&gt;\n;");
        QTest::newRow("6 context menu") << QByteArray("HTMLTXT2") << "©" << QByteArray("x = &copy;;");
        QTest::newRow("7") << QByteArray("XTHTML1") << "&lt;b&gt;" << QByteArray("x = <b>;");
        QTest::newRow("7 context menu") << QByteArray("XTHTML2") << "&quot;" << QByteArray("x = \";");
    }

    // The clipboard's text replaces the selection, in the document's code page (ISO 8859-2).
    void pasteAs()
    {
        QFETCH(QByteArray, item);
        QFETCH(QString, clipboard);
        QFETCH(QByteArray, expected);
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        // The third argument is the part of the text to select, here the one that the paste
        // replaces.
        TSynEdit *editor = vtest::editorWith(window, "x = SEL;", "SEL");
        editor->clearUndo();
        QGuiApplication::clipboard()->setText(clipboard);
        trigger(window, item.constData());
        QCOMPARE(editor->text(), expected);
        editor->undo();
        QCOMPARE(editor->text(), QByteArray("x = SEL;"));
    }

    void selectionModeBelongsToTheDocument()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        TSynEdit *first = vtest::editorWith(window, "a");
        trigger(window, "TZ3");
        QCOMPARE(first->selectionMode(), TSynEdit::SelectionMode::Column);
        // The marks exclude each other: choosing TZ3 must also clear TZ1.
        QVERIFY(window.blokiTekstu().TZ3->isChecked() && !window.blokiTekstu().TZ1->isChecked());
        QVERIFY(vtest::choose(window.OpcNowy));
        TSynEdit *second = window.AktualnyEdytor();
        // A new document starts in Normal mode and does not take over Column from the one before
        // it.
        QCOMPARE(second->selectionMode(), TSynEdit::SelectionMode::Normal);
        QVERIFY(window.blokiTekstu().TZ1->isChecked());
        trigger(window, "TZ2");
        QCOMPARE(second->selectionMode(), TSynEdit::SelectionMode::Line);
        QVERIFY(vtest::chooseDocument(window, 0));
        // Switching back must move the mark as well, since it shows the mode of the current
        // document.
        QVERIFY(window.blokiTekstu().TZ3->isChecked() && !window.blokiTekstu().TZ2->isChecked());
        // Setting Line on the second editor left the first one alone.
        QCOMPARE(first->selectionMode(), TSynEdit::SelectionMode::Column);
    }
};

VORNIK_TEST_MAIN(TestMainWindowTextBlocks)
#include "tst_main_window_text_blocks.moc"
