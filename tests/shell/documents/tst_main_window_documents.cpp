// Documents through the real main window: tabs, editors and "Dokument" menu items, closing
// with the save question, the end of the session, the status bar and the edit actions.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/tedytor.h"
#include "shell/editing/edit_controller.h"
#include "shell/main_window/tag.h"
#include "support/dialog_script.h"
#include "support/open_menu.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <optional>

using platform::Answer;

namespace {

// No text flag is set, so \r\n comes back exactly as it lies on disk. A file that cannot be opened
// reads as empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Goes by object name, not by position: actions whose name does not begin with "OknoMenu" are
// skipped, and the texts come back in the menu's order.
QStringList menuItems(const QMenu *menu)
{
    QStringList names;
    for (const QAction *action : menu->actions())
        if (action->objectName().startsWith("OknoMenu"))
            names << action->text();
    return names;
}

// A change put at the start of the current document.
void typeInto(TMGlowny &window, const QByteArray &text)
{
    // The caret goes to the first line and column before the insertion, so the text lands ahead of
    // what was loaded: "nowe" put into "<p>\r\n" gives "nowe<p>\r\n".
    window.AktualnyEdytor()->setCaretXY({1, 1});
    window.AktualnyEdytor()->setSelText(text);
}

}  // namespace

// Each test builds its own environment and main window, sets the dialog answers it needs, and then
// works through menu actions or the window's own methods. It checks the result in several places
// at once: the document count, the editor's bytes, the file on disk and the visible widgets.
class TestMainWindowDocuments : public QObject {
    Q_OBJECT
private:
    // Optional so that the script can be built and destroyed around each test. dialogs()
    // dereferences it unchecked, so it may be used only between init() and cleanup().
    std::optional<vtest::DialogScript> m_dialogs;
    vtest::DialogScript &dialogs() { return *m_dialogs; }

private slots:
    // Qt Test runs this before each test function and each data row, so answers and recorded calls
    // do not carry over from one row to the next.
    void init() { m_dialogs.emplace(); }
    void cleanup() { m_dialogs.reset(); }

    void twoFilesGiveTwoTabsMenuItemsAndEditors()
    {
        vtest::TestEnvironment env;
        const QString a = env.write("a/index.html", "<p>jeden</p>\r\n");
        // Seven bytes: "dwa", \r\n and two bytes that do not form valid UTF-8. The byte comparison
        // further down would fail if loading or text() lost them in a conversion.
        const QString b = env.write("b/index.html", QByteArray("dwa\r\n\xB9\xE6", 7));
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QVERIFY(window.Panel1->isVisibleTo(&window) || !window.Page->isVisibleTo(&window));
        window.PrzejdzDoDokumentu(a, true);
        window.PrzejdzDoDokumentu(b, true);  // same name, another folder: a document of its own
        QCOMPARE(window.IloscDokumentow(), 2);
        QCOMPARE(window.Page->count(), 2);
        QCOMPARE(window.Page->tabText(0), QString("index.html"));
        QCOMPARE(menuItems(window.MDokument), (QStringList{"index.html", "index.html"}));
        QCOMPARE(window.OtwarteDokumenty(), (QStringList{a, b}));
        QCOMPARE(window.Dokumenty(0)->Edytor->text(), readAll(a));
        QCOMPARE(window.Dokumenty(1)->Edytor->text(), readAll(b));
        QVERIFY(window.Dokumenty(0)->Edytor != window.Dokumenty(1)->Edytor);
        // Loading fills the editor, but that must not count as a change by the user.
        QVERIFY(!window.Dokumenty(1)->Modyfikowany);
        QCOMPARE(window.AktualnyIndeks(), 1);
        QVERIFY(window.Page->isVisibleTo(&window));

        window.PrzejdzDoDokumentu(a, true);  // already open: made current
        QCOMPARE(window.IloscDokumentow(), 2);
        QCOMPARE(window.AktualnyIndeks(), 0);
        QCOMPARE(window.Page->currentIndex(), 0);
        // The document's own menu item leads back to it: the current index goes from 0 to 1
        // without another tab being opened.
        QVERIFY(vtest::choose(window.Dokumenty(1)->MenuOkna));
        QCOMPARE(window.AktualnyIndeks(), 1);
    }

    // Each row gives the answer, whether the document is still open afterwards, and the file's
    // bytes. Only Yes may alter the file, where the typed "nowe" comes ahead of the original
    // "<p>\r\n".
    void closeAnswers_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("stays");
        QTest::addColumn<QByteArray>("onDisk");
        QTest::newRow("Cancel keeps it") << Answer::Cancel << true << QByteArray("<p>\r\n");
        QTest::newRow("No closes unsaved") << Answer::No << false << QByteArray("<p>\r\n");
        QTest::newRow("Yes saves and closes") << Answer::Yes << false << QByteArray("nowe<p>\r\n");
    }
    void closeAnswers()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, stays);
        QFETCH(QByteArray, onDisk);
        vtest::TestEnvironment env;
        const QString path = env.write("strona.html", "<p>\r\n");
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.PrzejdzDoDokumentu(path, true);
        // The change is what makes closing ask at all; the flag is checked before the close so
        // that a missing question cannot be blamed on an unmodified document.
        typeInto(window, "nowe");
        QVERIFY(window.AktualnyDokument()->Modyfikowany);
        QCOMPARE(window.Dokumenty(0)->Zakladka->property("ImageIndex").toInt(), 109);
        // Set before the menu item is chosen, because the question is asked and answered while
        // choose() runs.
        dialogs()->answers = {answer};
        QVERIFY(vtest::choose(window.OpcZamknij));
        QCOMPARE(dialogs()->count("question"), 1);
        QCOMPARE(dialogs()->calls.first().text, "Zapisać zmiany w \"" + path + "\"");
        QCOMPARE(window.IloscDokumentow(), stays ? 1 : 0);
        QCOMPARE(readAll(path), onDisk);
        // After Cancel both the text and the modified flag must survive. Otherwise the only
        // document is gone, and the tabs and the status bar hide with it.
        if (stays) {
            QVERIFY(window.AktualnyDokument()->Modyfikowany);
            QCOMPARE(window.AktualnyEdytor()->text(), QByteArray("nowe<p>\r\n"));
        } else {
            QVERIFY(!window.Page->isVisibleTo(&window));
            QVERIFY(!window.Status->isVisibleTo(&window));
        }
    }

    // An untitled document has no path, so Yes leads on to the save dialog. Cancelling that dialog
    // must also cancel the close, or the text would be lost after the user asked to keep it.
    void untitledYesWithCancelledSaveDialogKeepsIt()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QVERIFY(vtest::choose(window.OpcNowy));
        typeInto(window, "tekst");
        dialogs()->answers = {Answer::Yes};  // the save dialog then answers nothing
        QVERIFY(vtest::choose(window.OpcZamknij));
        QCOMPARE(dialogs()->count("save"), 1);
        QCOMPARE(window.IloscDokumentow(), 1);
        QCOMPARE(window.AktualnyEdytor()->text(), QByteArray("tekst"));

        // The second attempt uses the same, still open document, this time with a file name for
        // the dialog to return.
        const QString target = env.file("zapisany.txt");
        dialogs()->answers = {Answer::Yes};
        dialogs()->saveResults = {target};
        QVERIFY(vtest::choose(window.OpcZamknij));
        QCOMPARE(window.IloscDokumentow(), 0);
        // The editor held "tekst" with no line end; the saved file ends its last line with \r\n.
        QCOMPARE(readAll(target), QByteArray("tekst\r\n"));
    }

    void endOfSessionCancelKeepsDocumentsAndSession()
    {
        vtest::TestEnvironment env;
        const QString path = env.write("sesja.html", "<p>\r\n");
        TMGlowny window({});
        // Connected before anything can end the program, so the count of 0 after Cancel and 1
        // after No covers the whole test.
        QSignalSpy ends(&window, &TMGlowny::programEnds);
        window.show();
        window.PrzejdzDoDokumentu(path, true);
        typeInto(window, "x");
        dialogs()->answers = {Answer::Cancel};
        QVERIFY(!window.WMQueryEndSession());  // the session manager then cancels the shutdown
        QCOMPARE(ends.count(), 0);
        QCOMPARE(dialogs()->count("question"), 1);
        QCOMPARE(window.IloscDokumentow(), 1);
        QVERIFY(window.AktualnyDokument()->Modyfikowany);
        QCOMPARE(readAll(path), QByteArray("<p>\r\n"));
        QCOMPARE(shell::tag(window.Koniec1), 10);  // the next close of any kind ends

        // The document is still modified after the cancelled attempt, so the question needs an
        // answer again. No lets the session end without saving.
        dialogs()->answers = {Answer::No};
        QVERIFY(window.WMQueryEndSession());
        QCOMPARE(ends.count(), 1);
    }

    void statusBarForNewAndLoadedDocuments()
    {
        vtest::TestEnvironment env;
        // 2048 bytes are 2048 / 1024 = 2.00 KB, the figure expected in the last panel checked
        // below.
        const QString path = env.write("duzy.txt", QByteArray(2048, 'x'));
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QVERIFY(vtest::choose(window.OpcNowy));
        const platform::TStatusBar *status = window.Status;
        QVERIFY(status->isVisibleTo(&window));
        QCOMPARE(status->panelText(0), QString("     1:  1"));
        QCOMPARE(status->panelText(1), QString("Insert"));
        QCOMPARE(status->panelText(2), QString("HTML"));
        QCOMPARE(status->panelText(3), QString("ISO 8859-2"));
        QCOMPARE(status->panelText(7), QString("(0 B) Bez nazwy 0"));

        window.PrzejdzDoDokumentu(path, true);
        // Formatted with the system locale because the decimal separator may be a comma or a
        // point, depending on the machine.
        const QString kb = QLocale::system().toString(2.0, 'f', 2);
        QCOMPARE(status->panelText(7), "(" + kb + " KB) " + path);
        window.AktualnyEdytor()->setCaretXY({1, 5});
        QTRY_COMPARE(status->panelText(0), QString("     1:  5"));
        // The same panel that showed "Insert" now shows the read-only state, and the editor and
        // the checked menu item must agree with it.
        QVERIFY(vtest::choose(window.OpcTylkoDoOdczytu));
        QCOMPARE(status->panelText(1), QString("Read Only"));
        QVERIFY(window.AktualnyEdytor()->readOnly());
        QVERIFY(window.OpcTylkoDoOdczytu->isChecked());
    }

    // Alt with a letter belongs to the menu bar's mnemonics, not to the text.
    void altLetterOpensTheMenuInsteadOfTyping()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.show();
        // Keyboard focus needs an active window; without it the editor could not take the focus
        // awaited below.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(vtest::choose(window.OpcNowy));
        TSynEdit *editor = window.AktualnyEdytor();
        editor->setFocus();
        QTRY_VERIFY(editor->hasFocus());
        vtest::pressKey(editor, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(editor->text(), QByteArray());
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QString("Dokument"));
        // Esc leaves the menu and then the menu bar, as a user leaves them.
        const auto inMenus = [&window] {
            return QApplication::activePopupWidget() || QWidget::keyboardGrabber()
                   || QApplication::focusWidget() == window.menuBar();
        };
        // Three presses at most, so a menu that refuses to close fails the check after the loop
        // instead of hanging the test.
        for (int i = 0; i < 3 && inMenus(); ++i) {
            // A keyboard grabber comes first, then an open popup, then the focus widget. While
            // inMenus() holds, one of them exists, so the press has a receiver; after the press
            // there may be none, hence the check before the release.
            const auto keys = [] {
                QWidget *grabber = QWidget::keyboardGrabber();
                QWidget *popup = QApplication::activePopupWidget();
                return grabber ? grabber : popup ? popup : QApplication::focusWidget();
            };
            QTest::keyPress(keys(), Qt::Key_Escape);
            if (QWidget *now = keys())  // the press closed the menu: the release goes where keys go now
                QTest::keyRelease(now, Qt::Key_Escape);
        }
        QTRY_VERIFY(!inMenus());

        // Delivered straight to the editor, past the shortcut map, it still types nothing.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_D, Qt::AltModifier, QStringLiteral("d"));
        // The event carries the text "d" along with Alt, so an editor that looked only at the text
        // would insert it.
        QApplication::sendEvent(editor, &press);
        QCOMPARE(editor->text(), QByteArray());
    }

    void editActionsFollowTheCurrentEditor()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        // "Edycja" opened as a user opens it: which of the items it shows enabled.
        const auto enabled = [&window](const QList<QAction *> &items) {
            // Opened afresh for each query, so the states read are those of the current document
            // and selection at that moment.
            const vtest::OpenMenu edycja(window.menuBar(), window.MEdycja);
            QList<bool> states;
            // If the menu did not open, each state is false, so a check expecting an enabled item
            // fails.
            for (const QAction *a : items)
                states << (edycja.isOpen() && a->isEnabled());
            return states;
        };
        shell::EditController &e = window.edycja();
        QCOMPARE(enabled({e.OpcKopiuj, e.OpcWytnij}), QList<bool>({false, false}));

        window.PrzejdzDoDokumentu(env.write("e.txt", "abc def"), true);
        // An open document is not enough: with nothing selected there is nothing to copy.
        QCOMPARE(enabled({e.OpcKopiuj}), QList<bool>({false}));
        // The end column is exclusive: columns 1 to 4 of "abc def" select "abc", so cutting leaves
        // " def".
        window.AktualnyEdytor()->setSelection({1, 1}, {1, 4});
        QCOMPARE(enabled({e.OpcKopiuj, e.OpcWytnij}), QList<bool>({true, true}));
        QVERIFY(vtest::choose(e.OpcWytnij));
        QCOMPARE(window.AktualnyEdytor()->text(), QByteArray(" def"));
        QCOMPARE(enabled({e.OpcCofnij}), QList<bool>({true}));
        QVERIFY(vtest::choose(e.OpcCofnij));
        QCOMPARE(window.AktualnyEdytor()->text(), QByteArray("abc def"));

        // Selected again so that read-only is the only reason left for a disabled Cut. Copy stays
        // enabled because it does not change the text.
        window.AktualnyEdytor()->setSelection({1, 1}, {1, 4});
        QVERIFY(vtest::choose(window.OpcTylkoDoOdczytu));
        QCOMPARE(enabled({e.OpcKopiuj, e.OpcWytnij, e.OpcWklej}), QList<bool>({true, false, false}));
    }
};

// The Q_OBJECT class is defined in a .cpp, so its generated moc code has to be included after the
// definition.
VORNIK_TEST_MAIN(TestMainWindowDocuments)
#include "tst_main_window_documents.moc"
