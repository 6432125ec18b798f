// The converter window opened from its real menu item of the main window and worked there.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "shell/code_pages/code_pages_controller.h"
#include "shell/documents/tedytor.h"
#include "shell/language/language_loader.h"
#include "shell/settings/settings_record.h"
#include "support/dialog_script.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"
#include "tools/code_page_converter/tkonwerter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// Presses "Konwerter polskich znaków"; once the window has filled its lists, work runs on it
// (it presses a button or leaves the window to be closed). Answers whether the window opened.
bool workWindow(TMGlowny &window, const std::function<void(TKonwerter &)> &work)
{
    // The menu choice returns after the window has closed, so the window has to be worked from
    // inside its own event loop. The timer does that: its ticks go on while the menu choice waits.
    // It is local, so no tick can outlive the variables the lambda refers to.
    bool opened = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The cast gives null when no modal window is up or when another one is in front, and that
        // tick does nothing. The list count tells a filled window from one that is still being set
        // up.
        auto *k = qobject_cast<TKonwerter *>(QApplication::activeModalWidget());
        if (!k || k->ComboBox1->count() == 0)
            return;
        if (!opened) {
            // Set before work is called, because work may let events run, and a nested tick must
            // not start it a second time.
            opened = true;
            work(*k);
        }
        // Closes the window if work left it open. Otherwise the menu choice would not return and
        // the test would hang.
        if (k->isVisible())
            k->reject();
    });
    poll.start();
    vtest::choose(window.findChild<QAction *>(QStringLiteral("MPol3014")));
    return opened;
}

// Chooses by text, because the two lists don't hold the same entries at the same places.
void choose(TKonwerter &k, const QString &from, const QString &to)
{
    k.ComboBox1->setCurrentIndex(k.ComboBox1->findText(from));
    k.ComboBox2->setCurrentIndex(k.ComboBox2->findText(to));
}

}  // namespace

// Each test starts a real main window, gives it a document as raw bytes, and works the converter
// through workWindow. Results are read after that call has returned, when the window is closed. In
// these tests CheckBox4 is the current document, CheckBox2 all documents, CheckBox3 the files of a
// folder and CheckBox1 marking without converting; SpeedButton1 is OK.
class TestConverterWindow : public QObject {
    Q_OBJECT
private slots:
    // With both the current and all documents checked the current one is converted once: a
    // second pass from Mazovia to CP852 would turn "ą" (134, then 165) into "Ń".
    void currentAndAllConvertTheCurrentDocumentOnce()
    {
        // The environment and the dialog script are declared before the window in every test here,
        // so C++ destroys them after it and the window can use both until its end.
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, QByteArray("xa\x86z"));
        // The braces give line and then column. Column 3 is read back after the conversion, which
        // shows that replacing the text doesn't move the caret.
        window.AktualnyEdytor()->setCaretXY({1, 3});
        window.AktualnyEdytor()->setModified(false);
        // Cleared so that the mark found after the conversion can come from nothing but the
        // conversion.
        window.AktualnyDokument()->Modyfikowany = false;
        QVERIFY(workWindow(window, [](TKonwerter &k) {
            // Both boxes cover the same single document, which is the case where it could be
            // converted twice.
            k.CheckBox4->setChecked(true);
            k.CheckBox2->setChecked(true);
            k.CheckBox3->setChecked(false);
            choose(k, QStringLiteral("Mazovia"), QStringLiteral("IBM (CP852)"));
            vtest::click(k.SpeedButton1);
        }));
        // 0x86 is "ą" in Mazovia and 0xA5 is "ą" in CP852, so one pass changes exactly one byte.
        QCOMPARE(editor->text(), QByteArray("xa\xa5z"));
        TEdytor *d = window.AktualnyDokument();
        QCOMPARE(d->Kodowanie, 3);
        QCOMPARE(d->OryginalneKodowanie, -3);
        QVERIFY(d->Modyfikowany);
        QCOMPARE(editor->caretXY().column, 3);
        editor->undo();  // one step
        QCOMPARE(editor->text(), QByteArray("xa\x86z"));
    }

    void markOnlyLeavesTheText()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, QByteArray("a\xb9"));
        QVERIFY(workWindow(window, [](TKonwerter &k) {
            // No document box is checked, just the marking. The byte 0xB9 stays as it was while
            // Kodowanie takes the target's number, 4 for Mazovia.
            k.CheckBox4->setChecked(false);
            k.CheckBox2->setChecked(false);
            k.CheckBox1->setChecked(true);
            choose(k, QStringLiteral("Windows-1250"), QStringLiteral("Mazovia"));
            vtest::click(k.SpeedButton1);
        }));
        QCOMPARE(editor->text(), QByteArray("a\xb9"));
        QCOMPARE(window.AktualnyDokument()->Kodowanie, 4);
    }

    // Two cases where there is nothing to convert: the source equals the target, or the source is
    // said to have no Polish letters. The byte 0xB1 has to survive both, yet the document takes
    // the target's mark 1 and counts as modified.
    void sameOrNoPolishSourceLeavesTheTextButMarksIt_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("same") << "ISO 8859-2";
        QTest::newRow("no polish") << "Bez polskich";
    }
    void sameOrNoPolishSourceLeavesTheTextButMarksIt()
    {
        QFETCH(QString, from);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, QByteArray("a\xb1"));
        window.AktualnyDokument()->Modyfikowany = false;
        // Capturing from by reference is fine, as work is called before workWindow returns.
        QVERIFY(workWindow(window, [&](TKonwerter &k) {
            k.CheckBox4->setChecked(true);
            k.CheckBox2->setChecked(false);
            k.CheckBox1->setChecked(false);
            choose(k, from, QStringLiteral("ISO 8859-2"));
            vtest::click(k.SpeedButton1);
        }));
        QCOMPARE(editor->text(), QByteArray("a\xb1"));
        QVERIFY(window.AktualnyDokument()->Modyfikowany);
        QCOMPARE(window.AktualnyDokument()->Kodowanie, 1);
    }

    void theChoicesStayForTheNextUse()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        vtest::editorWith(window, QByteArray("abc"));
        QVERIFY(workWindow(window, [](TKonwerter &k) {
            // These are set against the window's own first state and confirmed with OK. The second
            // opening then has to show them without any being set again.
            k.CheckBox4->setChecked(false);
            k.CheckBox2->setChecked(true);
            k.CheckBox1->setChecked(true);
            vtest::click(k.SpeedButton1);
        }));
        QVERIFY(workWindow(window, [](TKonwerter &k) {
            // A QVERIFY in a lambda leaves just the lambda; the failure is still recorded for the
            // test. No button is pressed here, so the timer closes the window.
            QVERIFY(!k.CheckBox4->isChecked());
            QVERIFY(k.CheckBox2->isChecked());
            QVERIFY(k.CheckBox1->isChecked());
            QVERIFY(!k.CheckBox3->isChecked());
            // The path field goes with CheckBox3: it is disabled while the folder isn't chosen.
            QVERIFY(!k.Edit1->isEnabled());
        }));
    }

    // The lists take no typing: a letter is swallowed, Esc closes without converting, Enter
    // converts as OK does.
    void theKeysOfTheLists()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, QByteArray("\xB9"));  // "ą" in Windows-1250
        QVERIFY(workWindow(window, [](TKonwerter &k) {
            choose(k, QStringLiteral("Windows 1250"), QStringLiteral("ISO 8859-2"));
            k.CheckBox4->setChecked(true);
            const int from = k.ComboBox1->currentIndex();
            // Entries such as "ISO 8859-2" begin with this letter, so a plain combo box would move
            // to one of them. The index has to stay where it was.
            vtest::pressKey(k.ComboBox1, Qt::Key_I);
            QCOMPARE(k.ComboBox1->currentIndex(), from);
            QVERIFY(k.isVisible());
            // The window has to be gone as soon as the key is handled, before the timer could
            // close it. The unchanged byte checked afterwards shows that Esc converted nothing.
            vtest::pressKey(k.ComboBox1, Qt::Key_Escape);
            QVERIFY(!k.isVisible());
        }));
        QCOMPARE(editor->text(), QByteArray("\xB9"));
        QVERIFY(workWindow(window, [](TKonwerter &k) {
            choose(k, QStringLiteral("Windows 1250"), QStringLiteral("ISO 8859-2"));
            k.CheckBox4->setChecked(true);
            // No button is clicked: Enter in the second list has to start the conversion itself,
            // turning 0xB9 into 0xB1.
            vtest::pressKey(k.ComboBox2, Qt::Key_Return);
        }));
        QCOMPARE(editor->text(), QByteArray("\xB1"));  // "ą" in ISO 8859-2
    }

    // In English, with flat icons set: the window's own section and flat buttons.
    void englishAndFlat()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        // The language is saved before the main window is made, so that it starts up in it. The
        // flat icons are set later, on the running window, so the converter has to read that
        // setting when it opens.
        QVERIFY(shell::zapiszJezyk(platform::RegRoot::CurrentUser, QStringLiteral("Data\\English.lng")));
        TMGlowny window({QStringLiteral("vornik")});
        window.show();
        QVERIFY(vtest::startedUp(window));
        window.ustawienia().Konf_PlaskieIkony = true;
        vtest::editorWith(window, QByteArray("abc"));
        QVERIFY(workWindow(window, [](TKonwerter &k) {
            QCOMPARE(k.windowTitle(), QString("Polish characters converter"));
            QCOMPARE(k.CheckBox3->text(), QString("&Files in folder"));
            QCOMPARE(k.SpeedButton2->text(), QString("&Cancel"));
            QVERIFY(k.SpeedButton1->isFlat() && k.SpeedButton2->isFlat());
        }));
    }

    void withoutADocumentOnlyTheFolderIsOffered()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        // Closes documents until none is current. If a close can't be chosen, the QVERIFY ends the
        // test instead of letting the loop run on.
        while (window.AktualnyDokument())
            QVERIFY(vtest::choose(window.OpcZamknij));
        QVERIFY(workWindow(window, [](TKonwerter &k) {
            // All three boxes that act on documents have to be both off and disabled, so that OK
            // can't reach a document that isn't there.
            for (QCheckBox *c : {k.CheckBox4, k.CheckBox2, k.CheckBox1}) {
                QVERIFY(!c->isEnabled());
                QVERIFY(!c->isChecked());
            }
            QVERIFY(k.CheckBox3->isEnabled());
            // The same pair as the "not current" row of the first choices: detection as the
            // source, ISO 8859-2 as the target.
            QCOMPARE(k.ComboBox1->currentText(), QStringLiteral("-DETEKCJA-"));
            QCOMPARE(k.ComboBox2->currentText(), QStringLiteral("ISO 8859-2"));
        }));
    }

    void aUtf8DocumentGoesToIsoAndBackUnchanged()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        // Seven Polish letters of two bytes each in UTF-8. In ISO 8859-2 each takes one byte, for
        // example C5 BC becomes BF, so the text gets seven bytes shorter and must grow back to
        // exactly these bytes.
        const QByteArray utf8("za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87 g\xc4\x99\xc5\x9bl\xc4\x85\r\n");
        const QString path = env.write(QStringLiteral("u.txt"), utf8);
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        window.PrzejdzDoDokumentu(path, true);
        TEdytor *d = window.AktualnyDokument();
        QVERIFY(d && d->UTF8);
        QVERIFY(workWindow(window, [](TKonwerter &k) {
            k.CheckBox4->setChecked(true);
            k.CheckBox2->setChecked(false);
            k.CheckBox1->setChecked(false);
            // Detection is the source, as the list has no UTF-8 entry to choose; the document's
            // own UTF8 flag, checked above, tells what the bytes are.
            choose(k, QStringLiteral("-DETEKCJA-"), QStringLiteral("ISO 8859-2"));
            vtest::click(k.SpeedButton1);
        }));
        QCOMPARE(d->Edytor->text(), QByteArray("za\xbf\xf3\xb3\xe6 g\xea\xb6l\xb1\r\n"));
        QCOMPARE(d->Kodowanie, 1);
        QVERIFY(!d->UTF8);
        QVERIFY(window.kodowania().NaUtf8());
        QCOMPARE(d->Edytor->text(), utf8);
        // Every letter here exists in ISO 8859-2, so nothing is lost and no question may come up.
        // The next test has a character that does raise one.
        QCOMPARE(dialogs->count(QStringLiteral("question")), 0);
    }

    void aCharacterTheTargetCannotHoldIsAskedAboutFirst()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QByteArray utf8("\xc4\x85 \xe2\x82\xac\r\n");  // "ą €"
        const QString path = env.write(QStringLiteral("u.txt"), utf8);
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        window.PrzejdzDoDokumentu(path, true);
        TEdytor *d = window.AktualnyDokument();
        QVERIFY(d && d->UTF8);
        // Queued before the window is opened, since the question comes up while the click on OK is
        // still being handled.
        dialogs->answers << platform::Answer::Cancel;
        QVERIFY(workWindow(window, [](TKonwerter &k) {
            k.CheckBox4->setChecked(true);
            k.CheckBox2->setChecked(false);
            k.CheckBox1->setChecked(false);
            choose(k, QStringLiteral("-DETEKCJA-"), QStringLiteral("ISO 8859-2"));
            vtest::click(k.SpeedButton1);
        }));
        QCOMPARE(dialogs->count(QStringLiteral("question")), 1);
        // Cancel has to leave the whole document alone: "ą" could have been converted, but it
        // stays in UTF-8 along with the euro sign, and the UTF8 flag stays set.
        QCOMPARE(d->Edytor->text(), utf8);
        QVERIFY(d->UTF8);
    }

    // The charset a page declares follows its conversion and its new mark, in the documents
    // and in the files of a folder; a file without Polish letters is left as it is.
    void theDeclaredCharsetFollows()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QByteArray meta = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">";
        // 0x9C is "ś" in Windows-1250 and becomes 0xB6 in ISO 8859-2. The second file has the same
        // declaration but a plain "s".
        const QString converted = env.write(QStringLiteral("www/a.htm"), meta + "\x9c");
        const QString plain = env.write(QStringLiteral("www/b.htm"), meta + "s");
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, meta + "\x9c");
        QVERIFY(workWindow(window, [](TKonwerter &k) {
            k.CheckBox4->setChecked(true);
            k.CheckBox2->setChecked(false);
            k.CheckBox1->setChecked(false);
            k.CheckBox3->setChecked(false);
            choose(k, QStringLiteral("Windows-1250"), QStringLiteral("ISO 8859-2"));
            vtest::click(k.SpeedButton1);
        }));
        // replace changes the array it is called on, so it works on a copy and meta keeps the
        // Windows-1250 text for the later checks.
        const QByteArray iso = QByteArray(meta).replace("windows-1250", "ISO-8859-2");
        QCOMPARE(editor->text(), iso + "\xb6");

        // Marked only: the letters stay, the declaration names the mark.
        QVERIFY(workWindow(window, [](TKonwerter &k) {
            // Just two boxes are set, because the window remembers its choices: CheckBox2 and
            // CheckBox3 are still off from the first use.
            k.CheckBox4->setChecked(false);
            k.CheckBox1->setChecked(true);
            choose(k, QStringLiteral("ISO 8859-2"), QStringLiteral("Mazovia"));
            vtest::click(k.SpeedButton1);
        }));
        // The letter is still 0xB6 from the first pass. Only the declared name has changed, from
        // ISO-8859-2 to Mazovia.
        QCOMPARE(editor->text(), QByteArray(meta).replace("windows-1250", "Mazovia") + "\xb6");

        // The answer for the folder dialog that SpeedButton9 opens; it has to be queued before the
        // click.
        dialogs->folderResults << env.file(QStringLiteral("www"));
        QVERIFY(workWindow(window, [](TKonwerter &k) {
            k.CheckBox4->setChecked(false);
            k.CheckBox1->setChecked(false);
            // Switched off first so that the click after it surely switches it on, whatever state
            // was remembered. The click takes the way a user would, unlike setChecked.
            k.CheckBox3->setChecked(false);
            vtest::click(k.CheckBox3);
            vtest::click(k.SpeedButton9);
            choose(k, QStringLiteral("Windows-1250"), QStringLiteral("ISO 8859-2"));
            vtest::click(k.SpeedButton1);
        }));
        QFile a(converted);
        QVERIFY(a.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), iso + "\xb6");
        QFile b(plain);
        QVERIFY(b.open(QIODevice::ReadOnly));
        // The declaration still says windows-1250: without a Polish letter the file isn't touched,
        // not even to rename its charset.
        QCOMPARE(b.readAll(), meta + "s");
    }

    void theFolderWalkReportsItsCount()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        const QString a = env.write(QStringLiteral("www/a.htm"), QByteArray("a\xb9"));
        // Lies in a subfolder and ends in .html, so the expected count of 2 is reached only if the
        // walk goes down into folders and takes the longer extension as well.
        env.write(QStringLiteral("www/sub/b.html"), QByteArray("b\xb9"));
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        dialogs->folderResults << env.file(QStringLiteral("www"));
        QVERIFY(workWindow(window, [](TKonwerter &k) {
            k.CheckBox4->setChecked(false);
            k.CheckBox2->setChecked(false);
            k.CheckBox3->setChecked(false);
            vtest::click(k.CheckBox3);
            vtest::click(k.SpeedButton9);
            choose(k, QStringLiteral("Windows-1250"), QStringLiteral("ISO 8859-2"));
            vtest::click(k.SpeedButton1);
        }));
        QFile f(a);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The first file is read back from disk, which shows that the walk writes its result and
        // doesn't just count.
        QCOMPARE(f.readAll(), QByteArray("a\xb1"));
        QCOMPARE(dialogs->count(QStringLiteral("message")), 1);
        // The message is the last dialog call, after the folder question, and ends with the number
        // of files. On a failure its full text is printed.
        QVERIFY2(dialogs->calls.last().text.endsWith(QStringLiteral("2")), qPrintable(dialogs->calls.last().text));
    }
};

VORNIK_TEST_MAIN(TestConverterWindow)
#include "tst_converter_window.moc"
