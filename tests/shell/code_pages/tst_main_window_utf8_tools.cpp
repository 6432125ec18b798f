// UTF-8 pages through the real main window's tools: the "Konwertuj" items, the hard wrap while
// typing, Ctrl+E completion, "Zawartość pliku", the clipboard slots, the statistics panel and
// the whole-page tag case keep every character, Windows-1250's or not.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synautocomplete.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "shell/clipboard_slots/clipboard_slots_controller.h"
#include "shell/documents/tedytor.h"
#include "shell/settings/settings_record.h"
#include "support/dialog_script.h"
#include "support/main_window_item.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"
#include "support/web_page_text.h"
#include "tools/analyser/analyser_controller.h"
#include "tools/analyser/document_analyser.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The UTF-8 byte-order mark as raw bytes, both for input files and for the files the window
// writes.
const QByteArray kMark("\xEF\xBB\xBF");

// Finds the action by object name and chooses it in the window as a user would. A failed check
// leaves only this helper, not the test that called it.
void trigger(TMGlowny &window, const QString &name)
{
    QAction *action = window.findChild<QAction *>(name);
    QVERIFY2(action, qPrintable(name));
    QVERIFY(vtest::chooseInWindow(window, action));
}

// A UTF-8 page opened from a file, the caret at the end of its first line.
TSynEdit *openPage(TMGlowny &window, const vtest::TestEnvironment &env, const QByteArray &bytes,
                   const QString &name = QStringLiteral("page.htm"))
{
    window.PrzejdzDoDokumentu(env.write(name, bytes), true);
    TSynEdit *editor = window.AktualnyEdytor();
    // Line length is in characters, and one more is the place just after the last one.
    editor->setCaretXY({1, editor->lineLength(1) + 1});
    return editor;
}

}  // namespace

// Every test builds its own environment, dialog script and window, in that order. They are
// destroyed in reverse, so the window goes while its dialog answers and its folder still exist.
class TestMainWindowUtf8Tools : public QObject {
    Q_OBJECT

private slots:
    // Each row names a menu item, the UTF-8 text it gets and the exact result. The texts mix
    // Polish letters with characters Windows-1250 lacks, which must come through unchanged.
    void konwertujKeepsEveryCharacter_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("converted");
        const QByteArray zdanie("Zażółć gęślą: € Ж 😀 → ©. ala ma kota");
        QTest::newRow("Wszystko wielkimi")
            << "MN_WszystkoWielkimi" << zdanie << QByteArray("ZAŻÓŁĆ GĘŚLĄ: € Ж 😀 → ©. ALA MA KOTA");
        // "Ж" stays a capital here although it has a small form: the conversion changes the case
        // of basic Latin and Polish letters only.
        QTest::newRow("Wszystko małymi") << "MN_WszystkoMalymi" << zdanie
                                         << QByteArray("zażółć gęślą: € Ж 😀 → ©. ala ma kota");
        // "Ж" counts as the first letter of its sentence, so "ala" after it stays small. "😀" is no
        // letter, so the capital goes to "ćma".
        QTest::newRow("Jak w zdaniu") << "MN_JakWZdaniu" << QByteArray("żÓŁW Ж. ŻAK. Ж ala. 😀 ćma")
                                      << QByteArray("Żółw Ж. Żak. Ж ala. 😀 Ćma");
        QTest::newRow("Odwrotnie") << "Odwrotnie1" << zdanie << QByteArray("zAŻÓŁĆ GĘŚLĄ: € Ж 😀 → ©. ALA MA KOTA");
        // The expected result mirrors the alphabet: "a" becomes "z", "l" becomes "o" and "g"
        // becomes "t". Polish letters are outside it and stay as they are.
        QTest::newRow("Koduj ROT13") << "KodujROT131" << zdanie << QByteArray("Azżółć tęśoą: € Ж 😀 → ©. zoz nz plgz");
        // Windows-1250 does hold "é", yet it keeps its case, so being in that code page is not
        // enough to be converted.
        QTest::newRow("context menu: Wszystko wielkimi")
            << "Wszystkowielkimi1" << QByteArray("żółw € é") << QByteArray("ŻÓŁW € é");
        // Characters with an entity in the conversion, such as "©" and "±", are replaced by name,
        // while "é" and "Ж" are left as letters. The next row is the way back.
        QTest::newRow("HTML->TXT") << "HTMLTXT3" << QByteArray("<i>\"© ± ® é Ж\"</i>")
                                   << QByteArray("&lt;i&gt;&quot;&copy; &plusmn; &reg; é Ж&quot;&lt;/i&gt;");
        QTest::newRow("TXT->HTML") << "XTHTML3" << QByteArray("&lt;i&gt;&copy; &plusmn; &reg; é Ж&lt;/i&gt;")
                                   << QByteArray("<i>© ± ® é Ж</i>");
        // The result is the ISO 8859-2 bytes seen as Windows-1250: "ą" becomes B1, which reads as
        // "±", and "ś" becomes B6, which reads as "¶". "ę" has the same code in both and does not
        // change. Characters in neither page pass through.
        QTest::newRow("ISO 8859-2") << "ISO885921" << QByteArray("ąę ś € Ж 😀") << QByteArray("±ę ¶ € Ж 😀");
        QTest::newRow("Windows 1250") << "Windows12501" << QByteArray("±ę ¶ € Ж 😀") << QByteArray("ąę ś € Ж 😀");
        QTest::newRow("Zamień \\ na /") << "MN_Z_01x" << QByteArray("a\\ż\\😀") << QByteArray("a/ż/😀");
        // Only the quote inside gets a backslash; the first and last ones, which enclose the text,
        // are left alone.
        QTest::newRow("Zmień \" na \\\"") << "Zmiena2" << QByteArray("\"ż\"😀\"") << QByteArray("\"ż\\\"😀\"");
    }
    void konwertujKeepsEveryCharacter()
    {
        QFETCH(QString, item);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, converted);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = openPage(window, env, "<p>x</p>\r\n" + text + "\r\n");
        QVERIFY(window.AktualnyDokument()->UTF8);
        editor->setSelection({2, 1}, {2, editor->lineLength(2) + 1});
        trigger(window, item);
        QCOMPARE(editor->lines().line(2), converted);
        QCOMPARE(editor->lines().line(1), QByteArray("<p>x</p>"));
        // A single undo has to restore the line, so the conversion must be recorded as one change.
        editor->undo();  // one step
        QCOMPARE(editor->lines().line(2), text);
    }

    void konwertujWithNothingSelectedTakesTheWholeText()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = openPage(window, env, kMark + "żółw 😀\r\nĄę Ж\r\n");
        editor->setCaretXY({1, 6});
        // The submenus are disabled without a selection: no menu leads a user here, and the
        // handler still takes the whole text for its items.
        QVERIFY(!window.MNZmienLitery->menuAction()->isEnabled());
        window.KonwertujWyraz(window.findChild<QAction *>("MN_WszystkoWielkimi"));
        // text() returns the mark in front of the letters, so a whole-text conversion has to leave
        // it in place.
        QCOMPARE(editor->text(), kMark + "ŻÓŁW 😀\r\nĄĘ Ж\r\n");
        QCOMPARE(editor->caretXY(), (BufferCoord{1, 6}));
    }

    // The block covers columns 2 and 3 of both lines. The first line starts with a four-byte
    // character and the second with a two-byte one, so the block begins at byte 5 in one and at
    // byte 3 in the other. Only counting characters picks "ąę" and "żó".
    void konwertujInAColumnBlockCountsCharacters()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = openPage(window, env, "😀ąęx\r\nЖżóy\r\n");
        editor->setSelectionMode(TSynEdit::SelectionMode::Column);
        editor->setSelection({1, 2}, {2, 4});
        trigger(window, "MN_WszystkoWielkimi");
        QCOMPARE(editor->text(), QByteArray("😀ĄĘx\r\nЖŻÓy\r\n"));
        // The block must still be selected with the same corners, as the conversion changes no
        // line's length in characters.
        QCOMPARE(editor->selStart(), (BufferCoord{1, 2}));
        QCOMPARE(editor->selEnd(), (BufferCoord{2, 4}));
    }

    void hardWrapCountsCharacters()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        // The wrap setting and its margin of 10 are set before the page opens, so the editor works
        // with them from the start.
        window.ustawienia().KonfZawijacW = true;
        window.ustawienia().KonfPMargSize = 10;
        TSynEdit *editor = openPage(window, env, "żółć\r\n");
        vtest::focusEditor(window);
        // Ten characters fit: twenty bytes do not split the line.
        vtest::typeKeys(editor, QString::fromUtf8(" gęś ą"));
        // Gives a wrap that was put off until the event loop a chance to happen; the line must
        // still be whole afterwards.
        QApplication::processEvents();
        QCOMPARE(editor->lines().line(1), QByteArray("żółć gęś ą"));
        // The eleventh character passes the margin. The line breaks at its last space, which is
        // dropped, and the unfinished word moves down with the caret behind it. The wrap may come
        // late, so the next check waits.
        vtest::typeKeys(editor, QString::fromUtf8("ę"));
        QTRY_COMPARE(editor->lines().line(2), QByteArray("ąę"));
        QCOMPARE(editor->lines().line(1), QByteArray("żółć gęś"));
        QCOMPARE(editor->caretXY(), (BufferCoord{2, 3}));
        vtest::commitText(editor, QString::fromUtf8("😀€ Ж"));
        QCOMPARE(editor->text(), QByteArray("żółć gęś\r\nąę😀€ Ж\r\n"));
        QCOMPARE(editor->caretXY(), (BufferCoord{2, 7}));
    }

    void ctrlECompletesTheWordBeforeTheCaret()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        TSynEdit *editor = openPage(window, env, "😀 Ж zol\r\nąę łz\r\n");
        vtest::focusEditor(window);
        // The list is Windows-1250: "żółw" and "łza".
        window.Autouzupelnianie->setCompletionList({"[zol]", "<b>\xbf\xf3\xb3w|</b>", "[\xb3za]", "\xb3za!"});
        vtest::pressKey(editor, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(editor->lines().line(1), QByteArray("😀 Ж <b>żółw</b>"));
        // The bar in the list entry marks where the caret goes and is not inserted. Four
        // characters stand before "<b>żółw", which has seven, so the caret is at column 12.
        QCOMPARE(editor->caretXY(), (BufferCoord{1, 12}));
        // Just after "łz", which is only the start of the key "łza": an unfinished word is
        // completed too. That entry has no bar, so the caret ends behind the inserted text.
        editor->setCaretXY({2, 6});
        vtest::pressKey(editor, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(editor->lines().line(2), QByteArray("ąę łza!"));
        QCOMPARE(editor->caretXY(), (BufferCoord{2, 8}));
    }

    // The encoding of each file has to be found from its bytes. "żółw" is the same in Windows-1250
    // and ISO 8859-2, so only "ś" and "ą" after it tell the two apart: 9C and B9 against B6 and
    // B1.
    void fileContentsComeInAsUtf8_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("inserted");
        QTest::newRow("Windows-1250") << QByteArray("\xbf\xf3\xb3w \x9c\xb9\x80") << QByteArray("żółw śą€");
        QTest::newRow("ISO 8859-2") << QByteArray("\xbf\xf3\xb3w \xb6\xb1") << QByteArray("żółw śą");
        QTest::newRow("UTF-8") << QByteArray("żółw Ж 😀") << QByteArray("żółw Ж 😀");
        // The file's mark is dropped, since it would otherwise end up in the middle of the page.
        QTest::newRow("UTF-8 with a mark") << kMark + "żółw Ж 😀" << QByteArray("żółw Ж 😀");
        QTest::newRow("ASCII") << QByteArray("plain") << QByteArray("plain");
    }
    void fileContentsComeInAsUtf8()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, inserted);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = openPage(window, env, "Ж😀[]\r\n");
        // Column 4 is between the brackets, after three characters that take seven bytes.
        editor->setCaretXY({1, 4});
        // The answer for the file dialog must be queued before the action runs, because the dialog
        // is asked for inside it.
        dialogs->openResults << QStringList{env.write("part.txt", file)};
        trigger(window, "GMN14");
        // A line break follows the inserted contents although the file has none at its end.
        QCOMPARE(editor->text(), "Ж😀[" + inserted + "\r\n]\r\n");
    }

    void fileContentsOfUtf8IntoACodePage()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = openPage(window, env, "\xbf\xf3\xb3w\r\n", QStringLiteral("iso.txt"));
        // These letters have the same bytes in Windows-1250 and ISO 8859-2, so the page is told
        // explicitly which one it is. The target of the conversion depends on that.
        window.Zmien_Kodowanie(1);  // ISO 8859-2
        dialogs->openResults << QStringList{env.write("part.txt", "ąś Ж")};
        trigger(window, "GMN14");
        // "ą" and "ś" arrive as B1 and B6, their ISO 8859-2 codes, and "Ж", which has none, as
        // "?".
        QCOMPARE(editor->text(), QByteArray("\xbf\xf3\xb3w\xb1\xb6 ?\r\n\r\n"));
    }

    // Follows slot texts through copying, pasting, closing and a second start. The first window
    // lives in an inner block, so it is gone before its files are read and the next window opens
    // on the same user folder.
    void clipboardSlotsKeepEveryCharacter()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        {
            TMGlowny window({});
            QVERIFY(vtest::showStarted(window));
            TSynEdit *editor = openPage(window, env, "x Ж😀€ą y\r\n");
            // Columns 3 to 6 hold the four characters "Ж😀€ą", one of each byte length from two to
            // four.
            editor->setSelection({1, 3}, {1, 7});
            trigger(window, "SS_K1");
            editor->setSelection({1, 6}, {1, 7});  // "ą": Windows-1250 holds it
            trigger(window, "SS_K2");
            QVERIFY(window.findChild<QToolButton *>("SpeedButton2")->isEnabled());
            QVERIFY(window.findChild<QToolButton *>("SpeedButton2")->toolTip().contains(QString::fromUtf8("Ж😀€ą")));
            editor->setCaretXY({1, 9});
            trigger(window, "SS_W1");
            QCOMPARE(editor->lines().line(1), QByteArray("x Ж😀€ą yЖ😀€ą"));
            // "%PASTE%" takes the selection, in the document's letters too.
            window.schowki().SchowkiPrywatne->ustaw(3, "<b>%PASTE%</b>");
            editor->setSelection({1, 3}, {1, 5});
            trigger(window, "SS_A3");
            QCOMPARE(editor->lines().line(1), QByteArray("x <b>Ж😀</b>€ą yЖ😀€ą"));
            // An 8-bit document gets what its code page holds.
            QVERIFY(vtest::choose(window.OpcNowy));
            TSynEdit *other = window.AktualnyEdytor();
            trigger(window, "SS_W1");
            trigger(window, "SS_W2");
            // "Ж" and "😀" become "?", while "€" and "ą" get their Windows-1250 codes 80 and B9.
            // The last byte is the second slot.
            QCOMPARE(other->text(), QByteArray("??\x80\xb9\xb9"));
            window.FormClose();
        }
        // File numbers start at 0, so slot 1 is in Schowek0. Text that Windows-1250 cannot hold is
        // stored as UTF-8 with a mark; other text, as in the next file, is stored as plain single
        // bytes. The mark is what tells the two forms apart.
        QCOMPARE(vtest::readAll(env.userFolder() + "/Data/Schowek0.txt"), kMark + "Ж😀€ą");
        QCOMPARE(vtest::readAll(env.userFolder() + "/Data/Schowek1.txt"), QByteArray("\xb9"));
        TMGlowny second({});
        QVERIFY(vtest::showStarted(second));
        TSynEdit *editor = openPage(second, env, "ą\r\n", QStringLiteral("second.htm"));
        trigger(second, "SS_W1");
        trigger(second, "SS_W2");
        // Both stored forms must come back as the same letters: "Ж😀€ą" from the marked file and
        // "ą" from the single byte.
        QCOMPARE(editor->lines().line(1), QByteArray("ąЖ😀€ąą"));
    }

    void pasteAsKeepsEveryCharacter_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QByteArray>("pasted");
        // The text is wrapped in an echo statement, so its own quotes need a backslash to stay
        // inside the string.
        QTest::newRow("echo") << "echo3" << QByteArray("echo \"Ж \\\"żółw\\\" 😀 ©\";");
        QTest::newRow("HTML->TXT") << "HTMLTXT1" << QByteArray("Ж &quot;żółw&quot; 😀 &copy;");
    }
    void pasteAsKeepsEveryCharacter()
    {
        QFETCH(QString, item);
        QFETCH(QByteArray, pasted);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = openPage(window, env, "ą\r\n");
        // The paste items read the system clipboard, so it has to be filled before the action is
        // chosen.
        QApplication::clipboard()->setText(QString::fromUtf8("Ж \"żółw\" 😀 ©"));
        trigger(window, item);
        QCOMPARE(editor->lines().line(1), "ą" + pasted);
    }

    void statisticsCountLetters()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.Prawy_Pasek->show();
        // The statistics tab is made the visible one before the page is opened and analysed.
        window.PageControl2->setCurrentWidget(window.ZakladkaAnal);
        window.AnalizaTrwa = false;  // past the start-up hold
        openPage(window, env, "Zażółć € → Ж 😀 ąę. é\u0301x;\r\n", QStringLiteral("page.txt"));
        // Opening the page can start an analysis by itself. It must be over before the spy is
        // attached, or its signal would be counted along with the one from the click.
        QVERIFY(QTest::qWaitFor([&] { return !window.AnalizaTrwa; }, 10000));
        QSignalSpy spy(window.analizator().Analizator, &tools::DocumentAnalyser::zastosowano);
        QVERIFY(vtest::click(window.AnalizaOn));
        // The result may come while the click is still being handled.
        QTRY_VERIFY_WITH_TIMEOUT(spy.count() == 1 && !window.AnalizaTrwa, 10000);
        // Letters: Zażółć, Ж, ąę, é and x (the combining mark is none); "€", "→" and "😀" are not.
        QCOMPARE(window.findChild<QLineEdit *>("ANR4")->text(), QStringLiteral("11"));
        QCOMPARE(window.findChild<QLineEdit *>("ANR5")->text(), QStringLiteral("4"));
        QCOMPARE(window.findChild<QLineEdit *>("ANR6")->text(), QStringLiteral("2"));
    }

    void wholePageTagCaseKeepsTheLetters()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = openPage(
            window, env, kMark + "<html><p align=left title=żółw>Ж 😀 €</p>\r\n<td width=5 class='ą'>ę</td>\r\n");
        // Changes tag and attribute names to capitals and puts every value in double quotes, also
        // the bare and the single-quoted ones. The values and the text between tags keep their own
        // case.
        trigger(window, "MPol3017");
        QCOMPARE(editor->text(),
                 kMark + "<HTML><P ALIGN=\"left\" TITLE=\"żółw\">Ж 😀 €</P>\r\n<TD WIDTH=\"5\" CLASS=\"ą\">ę</TD>\r\n");
        trigger(window, "MPol3020");  // lower case, bare values
        // This starts from the result of the first action, so the value that was once in single
        // quotes is now bare and does not return to its first form.
        QCOMPARE(editor->text(), kMark + "<html><p align=left title=żółw>Ж 😀 €</p>\r\n<td width=5 class=ą>ę</td>\r\n");
        const QString copy = env.file("copy.htm");
        QVERIFY(window.Zapisz_plik(copy));
        QCOMPARE(vtest::readAll(copy), editor->text());
    }
};

VORNIK_TEST_MAIN(TestMainWindowUtf8Tools)
#include "tst_main_window_utf8_tools.moc"
