// The insertion commands by Tag through the real main window: snippet forms, the specials,
// lists, routing, the slot commands, file contents and the ASCII table.
#include "app/main_window/tmglowny.h"
#include "authoring/insertion/clipboard_slot_commands.h"
#include "authoring/insertion/design_page.h"
#include "authoring/insertion/dispatcher.h"
#include "authoring/insertion/insertion_controller.h"
#include "authoring/insertion/snippet_table.h"
#include "authoring/window_commands/command_table.h"
#include "platform/editor/synedit.h"
#include "platform/services/clock.h"
#include "shell/clipboard_slots/clipboard_slots_controller.h"
#include "shell/documents/tedytor.h"
#include "shell/main_window/tag.h"
#include "shell/settings/settings_record.h"
#include "support/dialog_script.h"
#include "support/main_window_item.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <optional>

namespace {

using vtest::editorWith;

// Looks the item up by object name among all the window's descendants. A wrong name stops the
// whole program through qFatal, so callers can use the pointer without a check.
QAction *item(TMGlowny &window, const QString &name)
{
    auto *action = window.findChild<QAction *>(name);
    if (!action)
        qFatal("no item %s", qPrintable(name));
    return action;
}

void choose(TMGlowny &window, QAction *action) { vtest::chooseItem(window, action); }

// Runs the command of a Tag as its menu item or tool button does.
void run(TMGlowny &window, int tag)
{
    // A bare action outside every menu carries just the Tag, so any number can be tried, whether
    // or not an item has it. It lives on the stack and is gone when the call returns.
    QAction sender;
    shell::setTag(&sender, tag);
    window.WstawElement(&sender);
}

// Stands in for a visible design page whose selection is "sel". Pasted HTML is gathered in one
// array, so a test can see both that something arrived and that nothing did.
struct FakePage : authoring::StronaProjektu {
    QByteArray pasted;
    bool widoczna() const override { return true; }
    QByteArray zaznaczonyHTML() const override { return "sel"; }
    void wklejHTML(const QByteArray &html) override { pasted += html; }
};

}  // namespace

// Each test builds its own environment and main window, opens an editor in it, runs commands and
// compares the text. The environment is declared before the window, so it outlives it. The one
// thing shared through the class is the dialog script: a test queues the answers first, because
// the dialog is run inside the command that asks.
class TestInsertionDispatcher : public QObject {
    Q_OBJECT

    std::optional<vtest::DialogScript> m_dialogs;

private slots:
    // A new script for each test and data row starts with no queued answers and no recorded calls,
    // which the counts in fileContents() rely on.
    void init() { m_dialogs.emplace(); }
    void cleanup() { m_dialogs.reset(); }

    // With nothing selected the text is "x  y" and the snippet goes in at its end, from column 5.
    // The caret columns follow from that: in the INPUT rows 4 characters of text and 25 of the tag
    // come before column 30, which lies between the quotes of NAME.
    void snippetForms_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("xhtml");
        QTest::addColumn<QByteArray>("selected");
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<int>("caretLine");
        QTest::addColumn<int>("caretColumn");
        // The program's own tag case is upper; XHTML mode gives lower.
        QTest::newRow("wrap selection") << "MWst1008" << false << QByteArray("abc") << QByteArray("x <B>abc</B> y") << 1
                                        << 9;
        QTest::newRow("empty element") << "MWst1030" << false << QByteArray()
                                       << QByteArray("x  y<INPUT TYPE=\"text\" NAME=\"\" VALUE=\"\">") << 1 << 30;
        QTest::newRow("empty element, XHTML")
            << "OPCJA31" << true << QByteArray() << QByteArray("x  y<input type=\"text\" name=\"\" value=\"\" />") << 1
            << 30;
        QTest::newRow("after the text") << "MWst1000" << false << QByteArray() << QByteArray("x  y<BR>") << 1 << 9;
        // The line break belongs to the closing half, so the caret still ends between the two
        // tags, at column 9.
        QTest::newRow("CR LF in close") << "MWst1048" << false << QByteArray() << QByteArray("x  y<LI></LI>\r\n") << 1
                                        << 9;
        // The caret ends on the empty second line at column 5, past the end of that line and equal
        // to the column where the insertion began.
        QTest::newRow("line") << "MWst1066" << true << QByteArray()
                              << QByteArray("x  y<script language=\"JavaScript\">\r\n\r\n\r\n</script>") << 2 << 5;
        QTest::newRow("back") << "MWst1075" << false << QByteArray() << QByteArray("x  ydo \r\n{\r\n\r\n} while ()")
                              << 4 << 10;
        QTest::newRow("same text in PHP")
            << "MWst1064" << false << QByteArray() << QByteArray("x  ydo \r\n{\r\n\r\n} while ()") << 4 << 10;
        // PHP reads "<?" only with short_open_tag on: the block opens with "<?php".
        QTest::newRow("php block") << "MWst1055" << false << QByteArray() << QByteArray("x  y<?php\r\n\r\n\r\n?>") << 2
                                   << 6;
        QTest::newRow("entity") << "MWst1126" << false << QByteArray() << QByteArray("x  y&euro;") << 1 << 11;
    }

    void snippetForms()
    {
        QFETCH(QString, item);
        QFETCH(bool, xhtml);
        QFETCH(QByteArray, selected);
        QFETCH(QByteArray, result);
        QFETCH(int, caretLine);
        QFETCH(int, caretColumn);
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        // With a selection the text is built around it, so "abc" gives "x abc y" with "abc"
        // selected. The check after the undo builds the same string again.
        TSynEdit *editor = editorWith(window, selected.isEmpty() ? QByteArray("x  y") : "x " + selected + " y",
                                      selected);
        if (xhtml)  // the item is enabled with a document
            QVERIFY(vtest::choose(window.findChild<QAction *>(QStringLiteral("GMN97"))));
        // The fetched variable called item hides the function of that name, hence the "::".
        choose(window, ::item(window, item));
        QCOMPARE(editor->text(), result);
        QCOMPARE(editor->caretXY(), (BufferCoord{caretLine, caretColumn}));
        editor->undo();  // one step
        QCOMPARE(editor->text(), selected.isEmpty() ? QByteArray("x  y") : "x " + selected + " y");
    }

    // The message typed for a message box goes into a UTF-8 page as it is.
    void messageBoxKeepsTypedLettersInAUtf8Page()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.PrzejdzDoDokumentu(env.write(QStringLiteral("strona.htm"), "<p>żółw</p>\r\n"), true);
        TSynEdit *editor = window.AktualnyEdytor();
        // Makes sure the page was recognised as UTF-8; otherwise the comparison below would test
        // another case.
        QVERIFY(editor->byteForm() == TSynEdit::ByteForm::Utf8);
        editor->setCaretXY({2, 1});
        (*m_dialogs)->inputs << QString::fromUtf8("Błąd ж €");
        choose(window, item(window, "MWst1102"));
        // The expected literal holds UTF-8 bytes, so letters turned into a one-byte code page, or
        // lost as question marks, would fail here.
        QCOMPARE(editor->linesText(2, 2), QByteArray("x=window.confirm(\"Błąd ж €\");"));
    }

    void specials()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = editorWith(window, "");
        (*m_dialogs)->inputs << QStringLiteral("Hi");
        choose(window, item(window, "MWst1101"));
        QCOMPARE(editor->text(), QByteArray("window.alert(\"Hi\");"));
        // The script also records what each dialog showed, and the last call is the one just
        // answered.
        QCOMPARE((*m_dialogs)->calls.last().caption, QString::fromUtf8("Wprowadź dane"));
        QCOMPARE((*m_dialogs)->calls.last().text, QStringLiteral("Komunikat:"));
        editor->setText("");
        (*m_dialogs)->inputs << QStringLiteral("Q");
        choose(window, item(window, "OPCJA54"));
        QCOMPARE(editor->text(), QByteArray("x=window.prompt(\"Q\",\"\");"));

        auto clock = std::make_shared<platform::FixedClock>(QDateTime(QDate(2026, 3, 4), QTime(12, 34, 56)));
        // setClock hands back the clock it replaces. That one is put back before the checks,
        // because a failing QVERIFY2 leaves the test at once and the fixed time would stay in
        // force for later tests.
        auto previous = platform::setClock(clock);
        editor->setText("");
        choose(window, item(window, "MWst1128"));
        platform::setClock(previous);
        QVERIFY2(editor->text().endsWith("12:34:56"), editor->text().constData());
        // The text is a single line, so its size plus one is the column just after it.
        QCOMPARE(editor->caretX(), editor->text().size() + 1);

        editor->setText("");
        choose(window, item(window, "MWst1171"));
        QCOMPARE(editor->lineCount(), 5);
        QVERIFY(editor->lines().line(1).startsWith("$mailto='"));
        QCOMPARE(editor->lines().line(3), QByteArray("$mailbody = \"tresc maila \\n\";"));

        // The PHP variable comes from the item's data, not from a translated caption.
        editor->setText("");
        QAction *variable = item(window, "ZmiennaPHP5");
        variable->setText(QStringLiteral("Uploaded file name"));
        choose(window, variable);
        QCOMPARE(editor->text(), QByteArray("$_FILES['userfile']['name']"));
        // The PHP bar's button opens its menu of variables; the press runs the menu until an
        // item is chosen from it.
        QAction *variables = item(window, "OPCJA71");
        // The bar has to be shown before its button can be clicked at a position.
        vtest::showToolbarOf(window, variables);
        auto *button = qobject_cast<QToolButton *>(window.wstawianie().PasekNarzedzi_PHP->widgetForAction(variables));
        QVERIFY(button && variables->menu());
        // The click does not return while the menu is open, so the choice has to come from a
        // timer. It fires every 5 ms, does nothing until the menu is visible, and stops itself
        // before choosing so that it cannot choose twice.
        QTimer pick;
        pick.setInterval(5);
        QObject::connect(&pick, &QTimer::timeout, [&] {
            if (!variables->menu()->isVisible())
                return;
            pick.stop();
            vtest::chooseFrom(variables->menu(), item(window, "PopupZmiennePHP1"));
        });
        pick.start();
        // In the MenuButtonPopup mode only the arrow part at the right edge opens the menu, so the
        // click lands three pixels inside that edge. Otherwise the helper gets its default point.
        vtest::click(button, button->popupMode() == QToolButton::MenuButtonPopup
                                 ? QPoint(button->width() - 3, button->height() / 2)
                                 : QPoint());
        QCOMPARE(editor->text(), QByteArray("$_FILES['userfile']['name']$_GET"));
        // Command 1065 takes its text from the data of the sending item. With the number pending
        // but no sender there is no text to take, so the editor stays as it was.
        window.wstawianie().TagPolecenia = 1065;
        window.WstawElement(nullptr);  // without a sender item
        QCOMPARE(editor->text(), QByteArray("$_FILES['userfile']['name']$_GET"));
    }

    void lists_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<bool>("closeItems");
        QTest::addColumn<QByteArray>("result");
        // Leading blanks go: "one" loses two spaces and gets a tag, while "two" loses its tab and
        // keeps the tag it had instead of getting a second. The empty line stays empty.
        QTest::newRow("numbered") << 2001 << false
                                  << QByteArray("top\r\n<OL>\r\n<LI>one\r\n<LI>two\r\n\r\n</OL>\r\nend");
        // The setting closes only the item the command itself opened; the line that came with its
        // own tag is left unclosed.
        QTest::newRow("bulleted, closed items")
            << 2000 << true << QByteArray("top\r\n<UL>\r\n<LI>one</LI>\r\n<LI>two\r\n\r\n</UL>\r\nend");
    }

    void lists()
    {
        QFETCH(int, tag);
        QFETCH(bool, closeItems);
        QFETCH(QByteArray, result);
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.ustawienia().Konf_POM[4] = closeItems;
        const QByteArray text = "top\r\n  one\r\n\t<LI>two\r\n\r\nend";
        TSynEdit *editor = editorWith(window, text);
        editor->setSelection({2, 1}, {5, 1});  // three whole lines
        window.OpcEdycjaUpdate();
        run(window, tag);
        QCOMPARE(editor->text(), result);
        editor->undo();
        QCOMPARE(editor->text(), text);

        editor->setText("");
        // With no text to turn into items the command gives an empty pair, whatever the closing
        // setting says. The caret goes between the tags: four characters, then column 5.
        run(window, tag);
        QCOMPARE(editor->text(), tag == 2000 ? QByteArray("<UL></UL>") : QByteArray("<OL></OL>"));
        QCOMPARE(editor->caretX(), 5);

        // The flag stops the command, not setText, so the test can still fill the editor after
        // setting it.
        window.AktualnyDokument()->TylkoDoOdczytu = true;
        editor->setText("a\r\nb");
        editor->selectAll();
        run(window, tag);
        QCOMPARE(editor->text(), QByteArray("a\r\nb"));
    }

    void routing()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        run(window, 2000);  // no document: nothing, and no failure
        run(window, 8021);
        run(window, 3000);
        TSynEdit *editor = editorWith(window, "");
        // None of these numbers may change the text. They include 0, the value
        // everyInsertionItemCarriesItsTag() skips as no command.
        for (int unused : {1044, 1049, 1104, 1129, 1152, 3031, 999, 1177, 8031, 0})
            run(window, unused);
        QCOMPARE(editor->text(), QByteArray());
        // A component that is no menu item or button carries no command.
        shell::setTag(window.wstawianie().Tree3, 1002);
        // The tree carries a number that would give a paragraph if it came from an item, as the
        // pending one does below, so the empty text shows that the kind of sender decides.
        window.WstawElement(window.wstawianie().Tree3);
        QCOMPARE(editor->text(), QByteArray());
        // Without a sender, the pending Tag.
        window.wstawianie().TagPolecenia = 1002;
        window.WstawElement(nullptr);
        QCOMPARE(editor->text(), QByteArray("<P></P>"));
        // Running the pending number does not clear it, so the next call without a sender would
        // find it again.
        QCOMPARE(window.wstawianie().TagPolecenia, 1002);
        // A read-only document takes no snippet.
        window.AktualnyDokument()->TylkoDoOdczytu = true;
        // The text still holds the paragraph from before, so the check is that nothing was added
        // to it.
        run(window, 1008);
        QCOMPARE(editor->text(), QByteArray("<P></P>"));
    }

    void designPage()
    {
        // Answers the dispatcher's questions without the main window, so routing to a design page
        // can be seen directly. The page counts as visible once a document is set, and numbers
        // sent to it are kept in order.
        struct Context : authoring::KontekstPolecen {
            TEdytor *doc = nullptr;
            FakePage page;
            authoring::SchowkiWPamieci store;
            QList<int> commands;
            TEdytor *dokument() override { return doc; }
            authoring::WielkoscLiter wielkosc() const override { return authoring::WielkoscLiter::Wielkie; }
            QByteArray sufiks() const override { return {}; }
            bool zamykajElementyListy() const override { return false; }
            authoring::StronaProjektu *stronaProjektu() override { return &page; }
            bool projektWidoczny() override { return doc; }
            void polecenieProjektu(int number) override { commands << number; }
            shell::TekstySchowkow &schowki() override { return store; }
            bool polecenieOkna(int) override { return true; }
            void paleta() override {}
            QWidget *rodzic() override { return nullptr; }
        };
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        editorWith(window, "");
        Context context;
        // The real window serves here only to supply a document and an editor that must stay
        // empty.
        context.doc = window.AktualnyDokument();
        QVERIFY(!authoring::wykonajPolecenie(context, 1008, nullptr));
        QVERIFY(!authoring::wykonajPolecenie(context, 2001, nullptr));
        // 1008 and 2001 reach the page as its own command numbers 5000 and 5030, in the order they
        // were run. The dispatcher returns false for them and pastes no HTML.
        QCOMPARE(context.commands, (QList<int>{5000, 5030}));
        QVERIFY(context.page.pasted.isEmpty());
        QVERIFY(authoring::wykonajPolecenie(context, 1002, nullptr));  // other snippets go into the page
        // The snippet is wrapped around the page's selection, not the editor's, which is why "sel"
        // appears between the tags.
        QCOMPARE(context.page.pasted, QByteArray("<P>sel</P>"));  // in the tag case there too
        QCOMPARE(window.AktualnyEdytor()->text(), QByteArray());
    }

    void clipboardSlots()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = editorWith(window, "x abc y", "abc");
        // The slots count from 1, and "%Paste%" marks where the selected text goes. In the numbers
        // used below, 8002 copies to slot 2, 8013 cuts to slot 3, and 8021 and 8030 insert slots 1
        // and 10.
        window.schowki().SchowkiPrywatne->ustaw(1, "<b>%Paste%</b>");
        run(window, 8021);
        QCOMPARE(editor->text(), QByteArray("x <b>abc</b> y"));  // no tag case
        editor->setText("");
        run(window, 8021);
        // With nothing selected the mark is replaced by nothing; it must not stay in the text.
        QCOMPARE(editor->text(), QByteArray("<b></b>"));

        // The checks go on reading through the first pointer, so this helper has to refill the
        // open editor rather than open another one.
        editorWith(window, "x abc y", "abc");
        run(window, 8002);
        QCOMPARE(window.schowki().SchowkiPrywatne->tekst(2), QByteArray("abc"));
        QCOMPARE(editor->text(), QByteArray("x abc y"));
        editorWith(window, "x def y", "def");
        run(window, 8013);
        QCOMPARE(window.schowki().SchowkiPrywatne->tekst(3), QByteArray("def"));
        // The cut takes the word alone and leaves the spaces on both sides of it.
        QCOMPARE(editor->text(), QByteArray("x  y"));
        run(window, 8030);  // an empty slot 10 changes nothing
        QCOMPARE(editor->text(), QByteArray("x  y"));
    }

    void fileContents()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        // ISO 8859-2 letters go into a Windows-1250 document as its own letters.
        const QString path = env.write("part.txt", "a\xB1\xB6\nb");
        TSynEdit *editor = editorWith(window, "<p></p>");
        window.AktualnyDokument()->Kodowanie = 2;
        // Column 4 is right after the opening tag, so the file's text has to land between the two
        // tags.
        editor->setCaretXY({1, 4});
        (*m_dialogs)->openResults << QStringList{path};
        choose(window, item(window, "GMN14"));
        // The bytes B1 and B6 become B9 and 9C, the same two letters in the document's code page.
        // The file's LF becomes CR LF, and its last line, which had no break, gets one, so the
        // closing tag starts a new line.
        QCOMPARE(editor->text(), QByteArray("<p>a\xB9\x9C\r\nb\r\n</p>"));
        // No second answer is queued, which the script treats as a cancelled dialog. The dialog
        // was still opened, so the count rises to 2 while the text stays the same.
        choose(window, item(window, "GMN14"));  // cancelled
        QCOMPARE((*m_dialogs)->count("open"), 2);
        QCOMPARE(editor->text(), QByteArray("<p>a\xB9\x9C\r\nb\r\n</p>"));
        // The file dialog offers the file types of the window's own open dialog.
        choose(window, item(window, "OpcOtworz"));  // cancelled
        const QList<platform::FileDialogRequest> &zadania = (*m_dialogs)->openRequests;
        // Two requests came from the insertion item and the third from the window's own open
        // command, so entries 0 and 2 are the ones to compare.
        QCOMPARE(zadania.size(), 3);
        QVERIFY(zadania.at(2).filter.contains(QLatin1String("*.htm")));
        QCOMPARE(zadania.at(0).filter, zadania.at(2).filter);
    }

    void asciiTable()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = editorWith(window, "");
        QTreeWidget *tree = window.wstawianie().Tree3;
        // One entry for each byte value, in order, so an entry's index is its code: 65 is "A" and
        // 9 is the tab.
        QCOMPARE(tree->topLevelItemCount(), 256);
        // A translated interface may show other captions; the code stays the item's.
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            tree->topLevelItem(i)->setText(0, QStringLiteral("Char ") + QString::number(i));
        // The table's page must be the current one, or its entries have no place on screen to
        // click.
        window.PageControl2->setCurrentWidget(tree);
        QTreeWidgetItem *a = tree->topLevelItem(65);
        // The rectangle is in viewport coordinates, so the entry is scrolled into view before its
        // centre is taken.
        tree->scrollToItem(a);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint where = tree->visualItemRect(a).center();
        // An item view accepts a double click only on the entry that was pressed before it, so a
        // single click goes first. The two together must give one "A", so the single click inserts
        // nothing.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, where);
        QCOMPARE(editor->text(), QByteArray("A"));

        QTreeWidgetItem *tab = tree->topLevelItem(9);
        // The three menu items give the code of the tab as a character reference, as a plain
        // number and padded to two digits.
        const QByteArray expected[] = {"&#9;", "9", "09"};
        for (int choice = 1; choice <= 3; ++choice) {
            editor->setText("");
            // A right click on the entry opens the table's menu.
            tree->scrollToItem(tab);
            // The rectangle is asked for again on each pass, after the scroll, because the view
            // may have moved since the last one.
            QVERIFY(vtest::chooseFromContextMenu(tree->viewport(), window.wstawianie().PopupHex,
                                                 item(window, QStringLiteral("HEX") + QString::number(choice)),
                                                 tree->visualItemRect(tab).center()));
            QCOMPARE(editor->text(), expected[choice - 1]);
        }
        tree->setFocus();
        // The flag follows the keyboard focus: set while the table has it, cleared as soon as the
        // editor takes it.
        QVERIFY(window.FokusInspektora);
        editor->setFocus();
        QVERIFY(!window.FokusInspektora);
    }

    // Each insertion item puts in the very snippet of its Tag's row, in the tag case; a few
    // rows are checked against their texts as the snippet table gives them.
    void everyInsertionItemCarriesItsTag()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = editorWith(window, "");
        int count = 0;
        for (QAction *action : window.findChildren<QAction *>()) {
            const QString name = action->objectName();
            if (!name.startsWith(QStringLiteral("MWst")) && !name.startsWith(QStringLiteral("OPCJA")))
                continue;
            const int tag = shell::tag(action);
            // 1101 and 1102 open a message dialog, as seen in the tests above, and no answer is
            // queued here.
            if (tag == 0 || tag == 1054 || (tag >= 1101 && tag <= 1103) || authoring::polecenieOkna(tag))
                continue;  // no text of their own, asking first, or a window
            editor->setText("");
            choose(window, action);
            QByteArray expected;
            // The expected text is the row's opening and closing halves, each put through the
            // window's tag case. The row is looked up with the suffix now in force, so both sides
            // use the same form of empty elements.
            if (const auto row = authoring::wstawka(tag, window.SufiksXHTML.toLatin1()))
                expected = window.KodZnacznik(row->otwarcie) + window.KodZnacznik(row->zamkniecie);
            else if (tag == 2000 || tag == 2001)
                expected = window.KodZnacznik(tag == 2000 ? "<ul>" : "<ol>");
            else if (tag == 1065)
                expected = action->data().toString().toLatin1();
            // These are checked by their beginning alone; the text of 1128, for one, depends on
            // the clock. If no expected text was found, startsWith is true for anything, so the
            // second condition still demands that something was inserted.
            if (tag == 2000 || tag == 2001 || tag == 1128 || tag == 1171)
                QVERIFY2(editor->text().startsWith(expected) && !editor->text().isEmpty(), qPrintable(name));
            else
                QVERIFY2(!expected.isEmpty() && editor->text() == expected, qPrintable(name));
            ++count;
        }
        // Guards against a loop that checks nothing: if the names or prefixes changed, the items
        // would be skipped silently and the test would pass.
        QVERIFY(count > 150);

        // The loop takes its expected texts from the same table the program uses, so a wrong row
        // would pass there. These are written out in full. They also show that entities and
        // attribute values keep their case, and they reach an item whose name has neither prefix.
        const struct {
            const char *name;
            QByteArray text;
        } rows[] = {
            {"MWst1050", "<A HREF=\"\" TARGET=\"\"></A>"},
            {"OPCJA19", "<B></B>"},
            {"OPCJA41", "<TABLE></TABLE>"},
            {"MWst1064", "do \r\n{\r\n\r\n} while ()"},
            {"MWst1075", "do \r\n{\r\n\r\n} while ()"},
            {"MWst1119", "&plusmn;"},
            {"MWMLNowaLinia", "<BR>"},
            {"OPCJA90", "<CARD ID=\"nowa_karta\" TITLE=\"tytul\" NEWCONTEXT=\"true\">\r\n\r\n\r\n</CARD>"},
        };
        for (const auto &row : rows) {
            // Each row starts from an empty editor, because the comparison is with the whole text.
            editor->setText("");
            choose(window, item(window, QLatin1String(row.name)));
            QCOMPARE(editor->text(), row.text);
        }
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output is included after it
// and compiled along with it.
VORNIK_TEST_MAIN(TestInsertionDispatcher)
#include "tst_insertion_dispatcher.moc"
