// The editor keys and the context menu in the main window's real editor, offscreen.
#include "app/main_window/tmglowny.h"
#include "authoring/editor_keys/editor_keys_controller.h"
#include "authoring/hint_list/hint_list_controller.h"
#include "authoring/hint_list/hint_list_widget.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "shell/clipboard_slots/clipboard_slots.h"
#include "shell/clipboard_slots/clipboard_slots_controller.h"
#include "shell/documents/tedytor.h"
#include "shell/main_window/tag.h"
#include "shell/opening/opening_controller.h"
#include "shell/settings/settings_record.h"
#include "support/dialog_script.h"
#include "support/main_window_text.h"
#include "support/recorded_help.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>

namespace {

// A key as a keyboard layout gives it: the key's XKB code, the Qt key and text of the layout.
void press(QWidget *w, unsigned scanCode, int key, Qt::KeyboardModifiers mods, const QString &text)
{
    // QTest::keyClick takes no scan code, so the events are built by hand with it as the native
    // code; the native virtual key and native modifiers stay 0. sendEvent delivers at once, so the
    // effect can be checked as soon as press returns.
    QKeyEvent down(QEvent::KeyPress, key, mods, scanCode, 0, 0, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, scanCode, 0, 0, text);
    QApplication::sendEvent(w, &up);
}

}  // namespace

// A test here builds its own TestEnvironment, DialogScript and TMGlowny in that order, so the
// window is destroyed before the other two. The window has to be shown and startedUp passed before
// the editor gets keys. Positions are {line, column} counted from 1, and the column is the one
// before which the caret stands.
class TestMainWindowEditorKeys : public QObject {
    Q_OBJECT
private slots:
    void leftWithTheHintListOnlyClosesIt()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, "<a hr");
        window.listaPodpowiedzi().PoleHint->dodaj("href");
        window.listaPodpowiedzi().PoleHint->show();
        QTest::keyClick(editor, Qt::Key_Left);
        // "<a hr" has five characters, so column 6 is the place after the last one. The first Left
        // is used up by closing the list and must leave the caret there; with the list hidden, the
        // second Left moves it to 5.
        QCOMPARE(editor->caretX(), 6);
        QVERIFY(window.listaPodpowiedzi().PoleHint->isHidden());
        QTest::keyClick(editor, Qt::Key_Left);
        QCOMPARE(editor->caretX(), 5);
    }

    // Shift+Alt+digit fills a slot, Alt+digit pastes it, found by the key's place whatever the
    // layout makes of it.
    void slotKeysOnUsAndPolishLayouts_data()
    {
        QTest::addColumn<unsigned>("scanCode");
        QTest::addColumn<int>("shiftedKey");
        QTest::addColumn<QString>("shiftedText");
        QTest::addColumn<int>("slot");
        // The digit row runs from code 10 for the 1 key to 19 for the 0 key, so the slot is the
        // code less 9: 10 gives slot 1, 16 gives slot 7 and 19 gives slot 10.
        QTest::newRow("US, 1") << 10u << int(Qt::Key_Exclam) << "!" << 1;
        QTest::newRow("Polish, 1") << 10u << int(Qt::Key_Exclam) << "!" << 1;
        QTest::newRow("US, 7") << 16u << int(Qt::Key_Ampersand) << "&" << 7;
        // The same place as in the row above, but Shift gives "/" here and not "&". A lookup by
        // the shifted character would need a table for each layout; the code 16 gives slot 7 for
        // both.
        QTest::newRow("Polish QWERTZ, 7") << 16u << int(Qt::Key_Slash) << "/" << 7;
        QTest::newRow("Polish QWERTZ, 0") << 19u << int(Qt::Key_Equal) << "=" << 10;
        // With code 0 there is no place to go by, so the slot has to be found from the shifted
        // key, here the exclamation mark.
        QTest::newRow("no key code, US 1") << 0u << int(Qt::Key_Exclam) << "!" << 1;
    }

    // One pass stores and then pastes. The selected "two" goes to the slot with the shifted key of
    // the row; then "one" is selected and replaced by pressing the same place without Shift.
    void slotKeysOnUsAndPolishLayouts()
    {
        QFETCH(unsigned, scanCode);
        QFETCH(int, shiftedKey);
        QFETCH(QString, shiftedText);
        QFETCH(int, slot);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, "one two", "two");
        press(editor, scanCode, shiftedKey, Qt::ShiftModifier | Qt::AltModifier, shiftedText);
        QCOMPARE(window.schowki().SchowkiPrywatne->tekst(slot), QByteArray("two"));
        // Storing must only copy. The event also carries printable text such as "!", which would
        // replace the selected "two" if the key went on to be typed.
        QCOMPARE(editor->text(), QByteArray("one two"));
        // Slot 10 belongs to the 0 key: 10 % 10 gives 0 and so Key_0, while slot 7 stays 7 and
        // gives Key_7.
        const int digit = slot % 10;
        // The end column is exclusive: columns 1 to 4 cover the three letters of "one" and leave
        // the blank after it, so the paste gives "two two".
        editor->setSelection({1, 1}, {1, 4});
        press(editor, scanCode, Qt::Key_0 + digit, Qt::AltModifier, QString::number(digit));
        QCOMPARE(editor->text(), QByteArray("two two"));
    }

    // The keys as a US keyboard sends them, text and all: each types its character once.
    void ctrlQuoteAndSlashTypeOnce_data()
    {
        QTest::addColumn<unsigned>("scanCode");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QString>("text");
        // The event has both Ctrl and the text "'". If the editor's shortcut typed the character
        // and the event were then handled as plain typing too, the result would be two of them.
        QTest::newRow("Ctrl+'") << 48u << int(Qt::Key_Apostrophe) << int(Qt::ControlModifier) << "'";
        QTest::newRow("Ctrl+Shift+'") << 48u << int(Qt::Key_QuoteDbl) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                      << "\"";
        QTest::newRow("Ctrl+/") << 61u << int(Qt::Key_Slash) << int(Qt::ControlModifier) << "/";
        // With an empty text the character can come only from the key itself, so this row fails if
        // the shortcut relies on the event's text.
        QTest::newRow("Ctrl+', no text") << 48u << int(Qt::Key_Apostrophe) << int(Qt::ControlModifier) << "";
    }
    void ctrlQuoteAndSlashTypeOnce()
    {
        QFETCH(unsigned, scanCode);
        QFETCH(int, key);
        // The modifiers travel through the data table as a plain int and are turned back into
        // Qt::KeyboardModifiers when the key is pressed.
        QFETCH(int, mods);
        QFETCH(QString, text);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, "ab");
        press(editor, scanCode, key, Qt::KeyboardModifiers(mods), text);
        // The expected character is worked out from the key and not from the text column, because
        // that column is empty in the last row, where "'" must still appear.
        const QByteArray typed = key == Qt::Key_Slash ? "/" : key == Qt::Key_QuoteDbl ? "\"" : "'";
        QCOMPARE(editor->text(), "ab" + typed);
    }

    void slotWrapsTheSelection()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        // %PASTE% marks where the selection goes. With "word" selected, the slot gives
        // "<b>word</b>" and the rest of its text follows, so the selection is kept inside the
        // markup and not overwritten.
        window.schowki().SchowkiPrywatne->ustaw(2, "<b>%PASTE%</b> and more");
        TSynEdit *editor = vtest::editorWith(window, "a word", "word");
        QTest::keyClick(editor, Qt::Key_2, Qt::AltModifier);
        QCOMPARE(editor->text(), QByteArray("a <b>word</b> and more"));
    }

    void tabIndentsTheBlockInOneStep()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, "a\r\nb\r\nc");
        // Loading the text must not remain as an undo step, so that the undo at the end of the
        // test can concern only the indenting.
        editor->clearUndo();
        // The width is read from the editor, so the expected texts hold whatever tab width the
        // settings give. The indent itself is made of blanks, not of a tab character.
        const int n = editor->tabWidth();
        editor->setSelection({1, 1}, {3, 1});
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(editor->text(), QByteArray(n, ' ') + "a\r\n" + QByteArray(n, ' ') + "b\r\nc");
        // Qt reports Shift+Tab as Key_Backtab. The selection has to survive the Tab before it,
        // since the same two lines lose their indent here without being selected again.
        QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(editor->text(), QByteArray("a\r\nb\r\nc"));
        editor->setSelection({1, 1}, {3, 2});  // the last line's end column past 1: it is in
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(editor->text(),
                 QByteArray(n, ' ') + "a\r\n" + QByteArray(n, ' ') + "b\r\n" + QByteArray(n, ' ') + "c");
        // A single undo has to clear the indent of all three lines. If each line were a step of
        // its own, two of them would still be indented.
        editor->undo();
        QCOMPARE(editor->text(), QByteArray("a\r\nb\r\nc"));
    }

    void enterKeys()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, "if (a) {}");
        // In "if (a) {}" the opening brace is column 8 and the closing one column 9, so the caret
        // stands between the two.
        editor->setCaretXY({1, 9});
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(editor->text(), QByteArray("if (a) {\r\n\r\n}"));
        // The new middle line is empty in the text, yet the caret is at column 5: the indent is
        // only a caret position past the line's end, and no blanks are stored for it.
        QCOMPARE(editor->caretXY(), (BufferCoord{2, 5}));
        // Alt+Enter splits the last line.
        editor->setText("first\r\nlast line");
        // Column 5 is just after "last", so the blank before "line" moves down with the rest and
        // the caret lands at column 1, with no indent added.
        editor->setCaretXY({2, 5});
        QTest::keyClick(editor, Qt::Key_Return, Qt::AltModifier);
        QCOMPARE(editor->text(), QByteArray("first\r\nlast\r\n line"));
        QCOMPARE(editor->caretXY(), (BufferCoord{3, 1}));
        editor->undo();  // one step
        QCOMPARE(editor->text(), QByteArray("first\r\nlast line"));
        // Ctrl+Enter: the line-break tag in the tag case, no line break.
        window.ustawienia().Konf_ZNC_Wielkie = 1;
        editor->setText("x");
        editor->setCaretXY({1, 2});
        QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        // The expected text takes the window's own SufiksXHTML, so it holds for either form of the
        // tag. The tag name is in capitals because of the setting made above.
        QCOMPARE(editor->text(), "x<BR" + window.SufiksXHTML.toLatin1() + ">");
        // An li line is repeated on Enter.
        editor->setText("  <LI>one");
        // The line has nine characters, so column 10 is its end and nothing is carried down to the
        // new line but the repeated tag.
        editor->setCaretXY({1, 10});
        QTest::keyClick(editor, Qt::Key_Return);
        // Only the end of the text is compared. The tag has to follow the line break directly, so
        // the two blanks before the first <LI> are not repeated in front of the second.
        QVERIFY(editor->text().endsWith("\r\n<LI>"));
    }

    // The word under the caret names a file of the document's folder: "Otwórz:" for it (its real
    // spelling when only another case matches), "Utwórz:" for a missing one.
    void contextMenuOffersTheLinkedFile()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        // The page is saved in the same folder as Strona.html, because a relative word is looked
        // up from the folder of the document being edited.
        const QString page = env.write("site/index.html", "<a href=\"Strona.html\">\r\n");
        env.write("site/Strona.html", "x");
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        window.PrzejdzDoDokumentu(page, true);
        TEdytor &doc = *window.AktualnyDokument();
        TSynEdit *editor = doc.Edytor;
        // The popup signal is emitted directly, with no mouse involved, and the item is read
        // straight after. A hidden item gives an empty string, so "not offered" differs from any
        // text. The editor is captured by reference, so the helper follows the variable when it is
        // set to another editor.
        const auto menuFor = [&](int column) {
            editor->setCaretXY({1, column});
            emit editor->popupMenuRequested(editor->caretPixelPos());
            return window.otwieranie().MNWSK->isVisible() ? window.otwieranie().MNWSK->text() : QString();
        };
        // The address starts at column 10, after the nine characters of <a href=", so column 11
        // lies inside the word.
        QCOMPARE(menuFor(11), QStringLiteral("Otwórz: Strona.html"));
        editor->setText("<a href=\"strona.HTML\">");
        // The document now says "strona.HTML", but the item shows the name as it stands on disk.
        QCOMPARE(menuFor(11), QStringLiteral("Otwórz: Strona.html"));
        editor->setText("<a href=\"nowa.htm\">");
        QCOMPARE(menuFor(11), QStringLiteral("Utwórz: nowa.htm"));
        editor->setText("<a href=\"x\">   ");
        // The line has 15 characters, three of them trailing blanks, so column 20 has no word to
        // name a file.
        QCOMPARE(menuFor(20), QString());  // past the line's end: nothing
        QVERIFY(!window.klawisze().ZnajdzPom1->isVisible());

        // An unsaved document has no folder to create a file in; an absolute word names its own.
        QVERIFY(vtest::choose(window.OpcNowy));
        // The new document has its own editor, so the variable has to be set again; menuFor would
        // otherwise go on asking the first document.
        editor = window.AktualnyEdytor();
        editor->setText("<a href=\"nowa.htm\">");
        QCOMPARE(menuFor(11), QString());
        const QString absolute = QFileInfo(page).absolutePath() + "/abs.htm";
        editor->setText("<a href=\"" + absolute.toLatin1() + "\">");
        QCOMPARE(menuFor(11), QStringLiteral("Utwórz: ") + absolute);
    }

    // The help item names the word's page; choosing it opens the help window on its topic:
    // "control-structures" for a PHP control word, the function itself, a tag in brackets.
    // The spelling result opens nothing.
    void contextMenuOffersHelpPages()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        // The pages are where the three words lead: a tag to its own page, foreach to the shared
        // chapter on control structures, and str_pad to a file named with a hyphen in place of the
        // underscore.
        for (const char *page : {"VornPomoc/html/e/table.htm", "VornPomoc/php/en/control-structures.html",
                                 "VornPomoc/php/en/function.str-pad.html"})
            QVERIFY(vtest::writeUserFile(env, page));
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        vtest::RecordedHelp help;
        // A reference, not a copy: topics recorded by later choices are seen through it.
        const QStringList &topics = help.keywords;
        TSynEdit *editor = vtest::editorWith(window, "<table> foreach str_pad");
        QAction *pomoc = window.klawisze().ZnajdzPom1;
        // A right click on the word at column opens the editor's menu: its help item's text.
        const auto itemFor = [&](int column) {
            editor->setCaretXY({1, column});
            // The click goes to the native window, so the caret's point is mapped from the
            // viewport to the window. The small offset puts it inside the character cell and not
            // on its edge, where it could hit the neighbour.
            const QPoint at = editor->viewport()->mapTo(&window, editor->caretPixelPos() + QPoint(1, 2));
            QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, at);
            // The menu may open only after the event loop has run, so the helper waits for it. "no
            // menu" keeps a menu that never came apart from a menu whose help item is hidden,
            // which gives an empty string.
            if (!QTest::qWaitFor([&] { return window.PopupEkran->isVisible(); }))
                return QStringLiteral("no menu");
            return pomoc->isVisible() ? pomoc->text() : QString();
        };
        // The columns 2, 10 and 19 lie inside "table" (2 to 6), "foreach" (9 to 15) and "str_pad"
        // (17 to 23).
        QCOMPARE(itemFor(2), QStringLiteral("Info: TABLE"));
        vtest::chooseFrom(window.PopupEkran, pomoc);
        QCOMPARE(itemFor(10), QStringLiteral("Info: foreach"));
        vtest::chooseFrom(window.PopupEkran, pomoc);
        QCOMPARE(itemFor(19), QStringLiteral("Info: str_pad"));
        vtest::chooseFrom(window.PopupEkran, pomoc);
        // The item's text and the topic differ on purpose of the lookup: "Info: TABLE" opens
        // "<TABLE>", and "Info: foreach" opens the chapter, while str_pad is passed on as it is.
        QCOMPARE(topics, QStringList({"<TABLE>", "control-structures", "str_pad"}));
        QCOMPARE(itemFor(8), QString());  // the blank: no word
        // No item was chosen this time, so the menu is still open and has to be hidden before the
        // next right click.
        window.PopupEkran->hide();
        for (const QString &spelling : {QStringLiteral("OK"), window.Komunikat(67)}) {
            // Opening the menu writes the item's text anew, as the second pass shows by finding
            // "Info: TABLE" after the first had left "OK". The spelling text and the tag must
            // therefore be set after the menu has opened.
            QCOMPARE(itemFor(2), QStringLiteral("Info: TABLE"));
            pomoc->setText(spelling);
            shell::setTag(pomoc, 3);
            vtest::chooseFrom(window.PopupEkran, pomoc);
        }
        // Three topics were recorded before the loop, so an unchanged count shows that neither
        // spelling text opened the help.
        QCOMPARE(topics.size(), 3);
    }
};

VORNIK_TEST_MAIN(TestMainWindowEditorKeys)
#include "tst_main_window_editor_keys.moc"
