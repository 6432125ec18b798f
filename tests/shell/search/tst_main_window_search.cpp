// Find, replace with confirmation, go to line, bookmarks and the basic commands through the
// real main window, its dialogs answered by clicking them.
#include "app/main_window/tmglowny.h"
#include "authoring/insertion/design_page.h"
#include "authoring/insertion/insertion_controller.h"
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "shell/documents/tedytor.h"
#include "shell/search/confirm_replace_dialog.h"
#include "shell/search/search_controller.h"
#include "shell/search/search_options.h"
#include "shell/search/text_search_dialog.h"
#include "support/dialog_script.h"
#include "support/main_window_item.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

namespace {

// Acts on each modal dialog of type T as it shows, until the scope ends.
template <typename T>
class ModalAnswers {
public:
    // A modal dialog holds up the code that opened it, but its event loop still runs timers. The
    // timer looks for the dialog from inside that loop, so this object has to exist before the
    // command that opens the dialog.
    explicit ModalAnswers(std::function<void(T &)> act) : m_act(std::move(act))
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // Dialogs of other types are left alone, so two of these objects can work side by
            // side, as when the replace dialog is followed by the confirmation.
            if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget()); dialog && dialog->isVisible()) {
                // Counted before acting, so a dialog in which a check fails still shows up in the
                // number.
                ++shown;
                m_act(*dialog);
                // A failed check leaves the dialog open: close it, so the test goes on.
                if (dialog->isVisible())
                    dialog->reject();
            }
        });
        m_timer.start();
    }
    int shown = 0;

private:
    std::function<void(T &)> m_act;
    QTimer m_timer;
};

// Runs a menu item by its object name and fails if it is missing or disabled. QVERIFY leaves just
// this function, so a test goes on after such a failure with the failure noted.
void trigger(TMGlowny &window, const char *name)
{
    window.OpcEdycjaUpdate();  // as when the menu shows
    auto *action = window.findChild<QAction *>(QLatin1String(name));
    QVERIFY2(action, name);
    QVERIFY2(action->isEnabled(), name);
    QVERIFY(vtest::chooseInWindow(window, action));
}

QByteArray bytes(const char *utf8) { return platform::cp1250::encode(QString::fromUtf8(utf8)); }

// The document holds the text (Windows-1250) in its own code page.
TSynEdit *documentWith(TMGlowny &window, const char *utf8)
{
    // The document is made empty first because its code page has to be known before the text can
    // be converted into it.
    TSynEdit *editor = vtest::editorWith(window, {});
    editor->setText(window.Konwertuj(2, window.AktualnyDokument()->Kodowanie, bytes(utf8)));
    return editor;
}

// Stands in for a design page that is showing and notes the numbers of the commands sent to it, in
// order. Nothing reaches the editor through it, so a change there would mean that a command went
// the wrong way.
class FakeDesignPage : public authoring::StronaProjektu {
public:
    bool widoczna() const override { return true; }
    QByteArray zaznaczonyHTML() const override { return {}; }
    void wklejHTML(const QByteArray &) override {}
    void polecenie(int numer) override { commands << numer; }
    QList<int> commands;
};

}  // namespace

// Each slot works on a TMGlowny of its own. Items are run through trigger(), the search state is
// set or read through window.szukanie().Szukanie, and a ModalAnswers object declared beforehand
// clicks the dialogs that the command opens. A command returns after its dialog has closed, so the
// checks that follow see the finished result.
class TestMainWindowSearch : public QObject {
    Q_OBJECT
private slots:
    void itemsNeedADocument()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.OpcEdycjaUpdate();
        for (const char *name : {"OpcZnajdz", "OpcZastap", "GMN55", "GMN64", "GMN100", "GMN66"})
            QVERIFY2(!window.findChild<QAction *>(QLatin1String(name))->isEnabled(), name);
        QVERIFY(!window.szukanie().GMN60->isEnabled());
        vtest::editorWith(window, "text");
        // Opening a document is followed by this call because the items take their enabled state
        // from it.
        window.OpcEdycjaUpdate();
        for (const char *name : {"OpcZnajdz", "OpcZastap", "GMN55", "GMN64", "GMN100", "GMN66"})
            QVERIFY2(window.findChild<QAction *>(QLatin1String(name))->isEnabled(), name);
        QVERIFY(window.szukanie().GMN60->isEnabled());
        QVERIFY(window.szukanie().MN_Zakladka1->isEnabled());
        QCOMPARE(window.szukanie().OpcZnajdz->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
        QCOMPARE(window.szukanie().GMN100->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F3));
    }

    void findDialogSearchesAndF3GoesOn()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = documentWith(window, "Łódź łódź\r\nŁÓDŹ");
        editor->setCaretXY({2, 1});
        ModalAnswers<TTextSearchDialog> find([](TTextSearchDialog &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Szukaj tekstu"));
            QCOMPARE(d.rgSearchDirection->title(), QStringLiteral("Kierunek"));
            QCOMPARE(d.rbBackward->text(), QStringLiteral("Do tyłu"));
            // The find dialog has no box for a replacement; that one belongs to the replace
            // dialog.
            QVERIFY(!d.findChild<QComboBox *>("cbReplaceText"));
            d.cbSearchText->setEditText(QStringLiteral("łódź"));
            QVERIFY(vtest::click(d.btnOK));
        });
        trigger(window, "OpcZnajdz");
        QCOMPARE(find.shown, 1);
        // The whole text, since "from the caret" was off.
        QCOMPARE(editor->selStart(), (BufferCoord{1, 1}));
        QCOMPARE(editor->selEnd(), (BufferCoord{1, 5}));
        // The search switched this on by itself. Without it the next F3 would start from the top
        // and find the first word again.
        QVERIFY(window.szukanie().Szukanie.SzukajDalej);
        QCOMPARE(window.szukanie().Szukanie.HistoriaSzukania, QStringLiteral("łódź"));
        trigger(window, "GMN64");
        QCOMPARE(editor->selStart(), (BufferCoord{1, 6}));
        trigger(window, "GMN64");
        QCOMPARE(editor->selStart(), (BufferCoord{2, 1}));
        // Searches backwards. The result is not (2, 1) again, so the match that is selected does
        // not count as lying before the caret.
        trigger(window, "GMN100");
        QCOMPARE(editor->selStart(), (BufferCoord{1, 6}));
    }

    void nothingFoundShowsTheMessage()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        // The third argument selects "two", columns 5 to 7, which leaves the caret at column 8
        // with no further match after it.
        TSynEdit *editor = vtest::editorWith(window, "one two one", "two");
        window.szukanie().Szukanie.TekstSzukany = QStringLiteral("two");
        window.szukanie().Szukanie.SzukajDalej = true;
        trigger(window, "GMN64");  // from the caret, after the selected "two"
        QCOMPARE(dialogs->count("message"), 1);
        QCOMPARE(dialogs->calls.last().text, QStringLiteral("Nic nie znaleziono."));
        // A failed search drops the selection but does not move the caret.
        QVERIFY(!editor->selAvail());
        QCOMPARE(editor->caretXY(), (BufferCoord{1, 8}));
        // F3 with no text to find finds nothing either.
        window.szukanie().Szukanie.TekstSzukany.clear();
        trigger(window, "GMN64");
        QCOMPARE(dialogs->count("message"), 2);
    }

    void dialogFillsFromTheStateAndKeepsItsHistory()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        vtest::editorWith(window, "ala Ala");
        // The history is one string with an entry on each line. Its two lines become the two items
        // counted in the box below.
        window.szukanie().Szukanie.HistoriaSzukania = QStringLiteral("ala\r\nkot");
        window.szukanie().Szukanie.TekstSzukany = QStringLiteral("ala");
        window.szukanie().Szukanie.SzukajWstecz = true;
        window.szukanie().Szukanie.SzukajCaleWyrazy = true;
        // The checks come first and show that the dialog was filled from the state. The text, the
        // direction and the options are then changed, so that a Cancel that stored them would be
        // noticed.
        ModalAnswers<TTextReplaceDialog> replace([](TTextReplaceDialog &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Zamień tekst"));
            QCOMPARE(d.SearchText(), QStringLiteral("ala"));
            QVERIFY(d.rbBackward->isChecked());
            QVERIFY(d.cbSearchWholeWords->isChecked());
            QCOMPARE(d.cbSearchText->count(), 2);
            d.cbSearchText->setEditText(QStringLiteral("Ala"));
            d.cbReplaceText->setEditText(QStringLiteral("Ola"));
            d.rbForward->setChecked(true);
            d.cbSearchCaseSensitive->setChecked(true);
            d.cbSearchFromCursor->setChecked(true);
            QVERIFY(vtest::click(d.btnCancel));
        });
        trigger(window, "OpcZastap");
        QCOMPARE(replace.shown, 1);
        // Cancel keeps the state.
        QCOMPARE(window.szukanie().Szukanie.HistoriaSzukania, QStringLiteral("ala\r\nkot"));
        // The dialog had been switched to forwards and to searching from the caret; neither has
        // reached the state.
        QVERIFY(window.szukanie().Szukanie.SzukajWstecz);
        QVERIFY(!window.szukanie().Szukanie.SzukajDalej);
    }

    void replaceWithScriptedConfirmation_data()
    {
        // Each row lists the buttons in the order they are clicked. "asked" counts the dialogs
        // shown and "count" the replacements made, which differ when a match is skipped or when
        // the rest goes without asking.
        QTest::addColumn<QStringList>("answers");  // buttons clicked, in turn
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("result");
        QTest::newRow("yes to each") << QStringList{"btnReplace", "btnReplace", "btnReplace"} << 3 << 3
                                     << QByteArray("b-x-b-x-b");
        QTest::newRow("no, yes, no") << QStringList{"btnSkip", "btnReplace", "btnSkip"} << 3 << 1
                                     << QByteArray("a-x-b-x-a");
        // The first "a" is skipped, and the second answer covers the match being asked about and
        // the one after it: two dialogs, two replacements.
        QTest::newRow("yes to all asks no more")
            << QStringList{"btnSkip", "btnReplaceAll"} << 2 << 2 << QByteArray("a-x-b-x-b");
        // Cancel leaves the match in question alone and ends the run, but what was replaced before
        // it stays.
        QTest::newRow("cancel stops the run")
            << QStringList{"btnReplace", "btnCancel"} << 2 << 1 << QByteArray("b-x-a-x-a");
        // "close" is no button's name; it tells the test to close the window, which must count as
        // Cancel.
        QTest::newRow("closing the dialog cancels") << QStringList{"close"} << 1 << 0 << QByteArray("a-x-a-x-a");
    }

    void replaceWithScriptedConfirmation()
    {
        QFETCH(QStringList, answers);
        QFETCH(int, asked);
        QFETCH(int, count);
        QFETCH(QByteArray, result);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.resize(800, 600);
        window.show();
        TSynEdit *editor = vtest::editorWith(window, "a-x-a-x-a");
        window.szukanie().Szukanie.TekstSzukany = QStringLiteral("a");
        window.szukanie().Szukanie.TekstZamiany = QStringLiteral("b");
        // These two lists are declared before the object whose callback uses them by reference, so
        // they outlive it.
        QStringList left = answers;
        QStringList labels;
        ModalAnswers<TConfirmReplaceDialog> confirm([&](TConfirmReplaceDialog &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Czy na pewno?"));
            labels << d.lblConfirmation->text();
            const QString button = left.takeFirst();
            if (button == "close")
                d.close();
            else
                QVERIFY(vtest::click(d.findChild<QPushButton *>(button)));
        });
        // The editor is called directly, not through the menu, to get the number of replacements
        // back. The main window still answers its question with the confirmation dialog.
        const int replaced = editor->searchReplace("a", "b",
                                                   shell::OpcjeSzukania(window.szukanie().Szukanie, true, false));
        QCOMPARE(confirm.shown, asked);
        QCOMPARE(replaced, count);
        QCOMPARE(editor->text(), result);
        // value(0) gives an empty text when no dialog was shown, so the check fails instead of
        // reading past the end of the list.
        QCOMPARE(labels.value(0), QStringLiteral("Zastąpić wyraz \"a\"?"));
        // One undo step takes the whole run back.
        if (count) {
            editor->undo();
            QCOMPARE(editor->text(), QByteArray("a-x-a-x-a"));
        }
    }

    void replaceCommandFreesTheConfirmation()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.show();
        TSynEdit *editor = vtest::editorWith(window, "<b>x</b> <b>x</b>");
        window.szukanie().Szukanie.TekstSzukany = QStringLiteral("<b>x</b>");
        window.szukanie().Szukanie.TekstZamiany = QStringLiteral("<i>x</i>");
        QString label;
        // Starts with the opposite of what is expected, so the check on it passes only if the
        // dialog was really looked at.
        Qt::TextFormat format = Qt::RichText;
        ModalAnswers<TConfirmReplaceDialog> confirm([&](TConfirmReplaceDialog &d) {
            label = d.lblConfirmation->text();
            format = d.lblConfirmation->textFormat();
            QVERIFY(vtest::click(d.btnReplaceAll));
        });
        // The arguments are replacing and searching backwards, so this replaces going forwards.
        window.DoSearchReplaceText(true, false);
        QCOMPARE(confirm.shown, 1);
        QCOMPARE(editor->text(), QByteArray("<i>x</i> <i>x</i>"));
        // The found text shows as it stands, not as markup.
        QCOMPARE(label, QStringLiteral("Zastąpić wyraz \"<b>x</b>\"?"));
        QCOMPARE(format, Qt::PlainText);
        // The dialog is kept in a member while the run lasts. Afterwards the pointer must be null
        // and no such child may be left, so the dialog is gone and not merely hidden.
        QVERIFY(!window.szukanie().PotwierdzenieZamiany);
        QVERIFY(!window.findChild<TConfirmReplaceDialog *>());
        QCOMPARE(dialogs->count("message"), 0);
    }

    // "Replace all" whose result would pass what the editor holds is refused with a message
    // before anything is replaced.
    void replaceAllBeyondTheEditorsCapacityIsRefused()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        // 500,000 bytes as it stands. With "link" replaced by 8000 letters, each of the 100,000
        // pieces would grow from 5 to 8001 bytes, about 800 million in all.
        const QByteArray text = QByteArray("link ").repeated(100000);
        TSynEdit *editor = vtest::editorWith(window, text);
        window.szukanie().Szukanie.TekstSzukany = QStringLiteral("link");
        window.szukanie().Szukanie.TekstZamiany = QString(8000, QLatin1Char('w'));
        window.szukanie().Szukanie.SzukajWielkoscLiter = true;
        // The question comes first, for a single match. The size matters once the answer is to
        // replace all, and then the run is refused as a whole.
        ModalAnswers<TConfirmReplaceDialog> confirm(
            [](TConfirmReplaceDialog &d) { QVERIFY(vtest::click(d.btnReplaceAll)); });
        window.DoSearchReplaceText(true, false);
        QCOMPARE(confirm.shown, 1);
        QCOMPARE(dialogs->count("message"), 1);
        QVERIFY(dialogs->calls.last().text.contains(QStringLiteral("za długi")));
        QCOMPARE(editor->text(), text);
    }

    void replacementEqualToTheMatchIsSkippedWithoutAsking()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = vtest::editorWith(window, "Ala ala");
        window.szukanie().Szukanie.TekstSzukany = QStringLiteral("ala");
        window.szukanie().Szukanie.TekstZamiany = QStringLiteral("ala");
        // Clicks the button for a single replacement, not for all of them. The second match would
        // bring up a second dialog if it were not skipped.
        ModalAnswers<TConfirmReplaceDialog> confirm(
            [](TConfirmReplaceDialog &d) { QVERIFY(vtest::click(d.btnReplace)); });
        window.DoSearchReplaceText(true, false);
        // "Ala" differs from "ala" and is asked about; "ala" is skipped.
        QCOMPARE(confirm.shown, 1);
        QCOMPARE(editor->text(), QByteArray("ala ala"));
        QCOMPARE(dialogs->count("message"), 0);
    }

    void replaceDialogRunsTheReplacement()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.show();
        TSynEdit *editor = documentWith(window, "żółw Żółw żółwik");
        // Two dialogs follow each other here, and each has its own object to answer it. The
        // replace dialog is closed by OK before the confirmation comes up.
        ModalAnswers<TTextReplaceDialog> replace([](TTextReplaceDialog &d) {
            d.cbSearchText->setEditText(QStringLiteral("ŻÓŁW"));
            d.cbReplaceText->setEditText(QStringLiteral("kot"));
            d.cbSearchWholeWords->setChecked(true);
            QVERIFY(vtest::click(d.btnOK));
        });
        ModalAnswers<TConfirmReplaceDialog> confirm(
            [](TConfirmReplaceDialog &d) { QVERIFY(vtest::click(d.btnReplaceAll)); });
        trigger(window, "OpcZastap");
        // Both forms of "żółw" match "ŻÓŁW" because case is ignored, while "żółwik" is kept by the
        // whole words option. The expected text is converted in the same way as the one put in.
        QCOMPARE(editor->text(), window.Konwertuj(2, window.AktualnyDokument()->Kodowanie, bytes("kot kot żółwik")));
        QCOMPARE(window.szukanie().Szukanie.HistoriaZamiany, QStringLiteral("kot"));
        QCOMPARE(window.szukanie().Szukanie.TekstZamiany, QStringLiteral("kot"));
    }

    void goToLine_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("line");
        QTest::newRow("a line") << "3" << 3;
        // A number above the last line is cut down to it: 999 gives 50.
        QTest::newRow("past the end: the last line") << "999" << 50;
        QTest::newRow("zero: nothing") << "0" << 10;
        QTest::newRow("negative: nothing") << "-4" << 10;
        QTest::newRow("text: nothing") << "trzy" << 10;
        QTest::newRow("cancelled: nothing") << "" << 10;
    }

    void goToLine()
    {
        QFETCH(QString, answer);
        QFETCH(int, line);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QByteArray text;
        for (int i = 1; i <= 50; ++i)
            text += "line " + QByteArray::number(i) + "\r\n";
        // Without the final CR LF the text has exactly 50 lines, not an empty 51st that a number
        // past the end would lead to.
        text.chop(2);
        TSynEdit *editor = vtest::editorWith(window, text);
        // The column is 3 so that the check below shows that a jump changes the line and keeps the
        // column.
        editor->setCaretXY({10, 3});
        // An empty answer is not queued at all, and the input dialog then ends as if cancelled.
        if (!answer.isEmpty())
            dialogs->inputs << answer;
        const int code = window.KodOperacji;
        trigger(window, "GMN66");
        QCOMPARE(dialogs->calls.value(0).kind, QStringLiteral("input"));
        QCOMPARE(dialogs->calls.value(0).caption, QStringLiteral("Skocz do linii"));
        QCOMPARE(dialogs->calls.value(0).text, QStringLiteral("Podaj numer linii:"));
        QCOMPARE(editor->caretXY(), (BufferCoord{line, 3}));
        if (line == 3)
            QCOMPARE(editor->topLine(), 3);
        // The command must leave the window's KodOperacji with the value it had before.
        QCOMPARE(window.KodOperacji, code);
    }

    // The items count bookmarks from 1 and the editor from 0, so Ustaw1 fills number 0 and Ustaw10
    // number 9. The items come in two sets, named after GMN60 and MN_Zakladka1, and both work on
    // the editor's bookmarks.
    void bookmarks()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = vtest::editorWith(window, "one\r\ntwo\r\nthree\r\nfour");
        editor->setCaretXY({2, 3});
        trigger(window, "GMN60Ustaw1");
        editor->setCaretXY({4, 2});
        trigger(window, "MN_Zakladka1Ustaw10");
        BufferCoord pos;
        QVERIFY(editor->getBookmark(0, pos));
        QCOMPARE(pos, (BufferCoord{2, 3}));
        QVERIFY(editor->getBookmark(9, pos));
        QCOMPARE(pos, (BufferCoord{4, 2}));
        editor->setCaretXY({1, 1});
        trigger(window, "GMN60Skocz1");
        QCOMPARE(editor->caretXY(), (BufferCoord{2, 3}));
        trigger(window, "MN_Zakladka1Skocz10");
        QCOMPARE(editor->caretXY(), (BufferCoord{4, 2}));
        // A bookmark never set leaves the caret where it is.
        trigger(window, "GMN60Skocz5");
        QCOMPARE(editor->caretXY(), (BufferCoord{4, 2}));
        trigger(window, "GMN60Usun1");
        QVERIFY(!editor->getBookmark(0, pos));
        // The caret is moved off the old place first, so that a jump to the removed bookmark would
        // be seen.
        editor->setCaretXY({1, 1});
        trigger(window, "GMN60Skocz1");
        QCOMPARE(editor->caretXY(), (BufferCoord{1, 1}));
    }

    void basicCommandsGoToTheDesignPageWhileItShows()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = vtest::editorWith(window, "some text");
        // An undone change leaves something to redo: each of the items is enabled.
        editor->replaceSpan({1, 10}, {1, 10}, "!");
        editor->undo();
        // Copying, cutting and deleting need a selection to be enabled, and trigger() fails on a
        // disabled item.
        editor->setSelection({1, 1}, {1, 5});
        FakeDesignPage page;
        // The window keeps a plain pointer to an object of this test. It is set back to null
        // below, before the page goes out of scope.
        window.wstawianie().StronaProjektu = &page;
        trigger(window, "OpcKopiuj");
        trigger(window, "OpcWytnij");
        trigger(window, "OpcWklej");
        trigger(window, "OpcUsun");
        trigger(window, "OpcCofnij");
        trigger(window, "OpcPowtorz");
        trigger(window, "GMN55");
        trigger(window, "OpcZnajdz");
        // One number for each item, in the order they were run: OpcKopiuj sends 5002, OpcWytnij
        // 5003 and so on to GMN55 with 5035 and OpcZnajdz with 5008. No find dialog opened, since
        // the page took that command too.
        QCOMPARE(page.commands, (QList<int>{5002, 5003, 5032, 5004, 5049, 5033, 5035, 5008}));
        QCOMPARE(editor->text(), QByteArray("some text"));
        // Replace still opens its dialog for the document's text.
        ModalAnswers<TTextReplaceDialog> replace([](TTextReplaceDialog &d) { QVERIFY(vtest::click(d.btnCancel)); });
        // While the design page is showing, this item does not go to it, so no further number is
        // expected and the dialog appears.
        trigger(window, "OpcZastap");
        QCOMPARE(replace.shown, 1);
        window.wstawianie().StronaProjektu = nullptr;
        // With no design page the same item works on the editor again and selects the whole text.
        trigger(window, "GMN55");
        QCOMPARE(editor->selText(), QByteArray("some text"));
    }
};

VORNIK_TEST_MAIN(TestMainWindowSearch)
#include "tst_main_window_search.moc"
