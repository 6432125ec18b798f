// UTF-8 pages through the real main window: loaded and saved byte for byte (with and without a
// byte-order mark), typed into by keys, input methods, autocorrect and snippets, edited in the
// inspector, searched without case, and converted to a code page and back from the menu.
#include "app/main_window/tmglowny.h"
#include "authoring/inspector/inspector_controller.h"
#include "authoring/inspector/inspector_rows.h"
#include "platform/editor/synedit.h"
#include "platform/widgets/status_bar.h"
#include "shell/code_pages/code_pages_controller.h"
#include "shell/documents/tedytor.h"
#include "shell/search/search_controller.h"
#include "shell/settings/settings_record.h"
#include "support/dialog_script.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"
#include "support/web_page_text.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <functional>

namespace {

// The three bytes of the UTF-8 byte-order mark, put in front of a page to get a marked file.
const QByteArray kMark("\xEF\xBB\xBF");
// Multibyte letters before and after the caret's place (between the two spaces of "😀  😀").
const QByteArray kBefore("<p>Zażółć € Ж 😀 ");
const QByteArray kAfter(" 😀 Ж € żółw</p>");
// The second line adds multibyte letters away from the caret, so a test that compares the whole
// text also notices damage outside the edited line.
const QByteArray kPage = kBefore + kAfter + "\r\n<td align=\"left\">ą€😀</td>\r\n";
// kBefore has 16 characters but 26 bytes, and 17 UTF-16 units because "😀" takes two. Only a column
// counted in whole characters gives 17, so a caret kept in any other unit misses the place.
constexpr int kCaretColumn = 17;  // characters of kBefore, plus 1

// Chooses an action by object name. A failed check marks the test as failed but returns only from
// this helper, so the calling test runs on.
void trigger(TMGlowny &window, const char *name)
{
    QAction *action = window.findChild<QAction *>(QLatin1String(name));
    QVERIFY2(action, name);
    QVERIFY(vtest::choose(action));
}

// The page loaded from a file, the caret between "😀 " and " 😀".
TSynEdit *openPage(TMGlowny &window, const vtest::TestEnvironment &env, const QByteArray &bytes)
{
    window.PrzejdzDoDokumentu(env.write("page.htm", bytes), true);
    TSynEdit *editor = window.AktualnyEdytor();
    editor->setCaretXY({1, kCaretColumn});
    vtest::focusEditor(window);
    return editor;
}

// Writes a one-entry autocorrect dictionary and makes the window load it. The entry is two lines,
// the typed word and its replacement. The replacement is stored in Windows-1250 (9C is "ś"), so it
// must be converted before it can go into a UTF-8 page.
void useAutocorrect(TMGlowny &window, const vtest::TestEnvironment &env)
{
    // QFile does not create missing folders, so the path has to exist before the file is opened.
    QDir().mkpath(env.userFolder() + "/Data");
    QFile out(env.userFolder() + "/Data/test.aut");
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("#Vornik:Taskel:Type 1\r\nswiat\r\n\x9cwiat\r\n");
    // Closing flushes the dictionary to disk, which has to happen before the window reads it
    // below.
    out.close();
    // The setting holds the file name without its folder and ".aut", and must be set before the
    // load that uses it.
    window.ustawienia().Konf_Slownik = QStringLiteral("test");
    window.ustawienia().Konf_AutoKorekta = true;
    window.Wczytaj_SlownikAutoKorekta();
}

using Step = std::function<void(TMGlowny &, TSynEdit &, const vtest::TestEnvironment &)>;

}  // namespace

// Lets a test row carry a function as its data, so that each kind of input can bring its own
// action to one shared test body.
Q_DECLARE_METATYPE(Step)

class TestMainWindowUtf8 : public QObject {
    Q_OBJECT

private slots:
    void loadedAndSavedUnchanged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("mark");
        QTest::newRow("without a mark") << kPage << false;
        QTest::newRow("with a mark") << kMark + kPage << true;
    }
    void loadedAndSavedUnchanged()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, mark);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        TSynEdit *editor = openPage(window, env, bytes);
        QVERIFY(window.AktualnyDokument()->UTF8);
        QCOMPARE(window.Status->panelText(3), QString("UTF-8"));
        QCOMPARE(editor->byteOrderMark(), mark);
        QCOMPARE(editor->lines().line(1), kBefore + kAfter);
        // toUcs4 gives one element for each code point. The plain size of the QString would count
        // "😀" twice and would not match a line length in characters.
        QCOMPARE(QString::fromUtf8(editor->lineText()).toUcs4().size(), editor->lineLength(1));
        const QString copy = env.file("copy.htm");
        QVERIFY(window.Zapisz_plik(copy));
        QCOMPARE(vtest::readAll(copy), bytes);
    }

    // Each row does one kind of input at the caret and names the UTF-8 bytes it must leave there.
    // The caret moves by characters, not bytes: "żółw Ж😀" is 14 bytes but moves it by 7.
    void typedAndInsertedTextGoesInAsUtf8_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QByteArray>("inserted");
        QTest::addColumn<int>("caretAfter");
        QTest::newRow("Polish letters by keys") << Step([](TMGlowny &, TSynEdit &e, const vtest::TestEnvironment &) {
            vtest::typeKeys(&e, QString::fromUtf8("ąę"));
        }) << QByteArray("ąę") << kCaretColumn + 2;
        QTest::newRow("an input-method commit") << Step([](TMGlowny &, TSynEdit &e, const vtest::TestEnvironment &) {
            vtest::commitText(&e, QString::fromUtf8("żółw Ж😀"));
        }) << QByteArray("żółw Ж😀") << kCaretColumn + 7;
        QTest::newRow("autocorrect") << Step([](TMGlowny &w, TSynEdit &e, const vtest::TestEnvironment &env) {
            useAutocorrect(w, env);
            vtest::typeKeys(&e, QStringLiteral("swiat "));
        }) << QByteArray("świat ") << kCaretColumn + 6;
        // Only "</" is typed. The rest comes from the element still open before the caret, the
        // "<p>" at the start of the line.
        QTest::newRow("\"</\" completion") << Step([](TMGlowny &w, TSynEdit &e, const vtest::TestEnvironment &) {
            w.ustawienia().Konf_AutoZamykanie = true;
            vtest::typeKeys(&e, QStringLiteral("</"));
        }) << QByteArray("</P>") << kCaretColumn + 4;  // in the tag case
        QTest::newRow("a snippet")
            << Step([](TMGlowny &w, TSynEdit &, const vtest::TestEnvironment &) { trigger(w, "MWst1170"); })
            << QByteArray("if (! ereg (\"^.+@.+\\..+$\", $email)) { echo 'Prosze podac prawid¦owy e-mail'; }\r\n"
                          "   else { echo 'prawidlowy email'; }")
            << kCaretColumn;  // the snippet puts the caret back where it stood
    }
    void typedAndInsertedTextGoesInAsUtf8()
    {
        QFETCH(Step, step);
        QFETCH(QByteArray, inserted);
        QFETCH(int, caretAfter);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        TSynEdit *editor = openPage(window, env, kPage);
        step(window, *editor, env);
        QCOMPARE(editor->text(), kBefore + inserted + kAfter + kPage.mid(kBefore.size() + kAfter.size()));
        QCOMPARE(editor->caretX(), caretAfter);
        const QString copy = env.file("typed.htm");
        QVERIFY(window.Zapisz_plik(copy));
        QCOMPARE(vtest::readAll(copy), editor->text());
    }

    // Checks that an attribute lands at the right place although the text before the tag is
    // multibyte. The tag starts at column 9 but at byte 16, so mixing the two units would write
    // into the wrong spot.
    void theInspectorWritesAValueAfterMultibyteText()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        TSynEdit *editor = openPage(window, env, "<p>ąę€😀 <td align=\"żółw\">x</td>\r\n");
        window.show();  // keys go where the focus is, as a user's do
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        editor->setCaretXY({1, 25});  // inside the td tag, before its ">"
        // Has to run after the caret is in the tag, since it fills the inspector from the tag
        // around the caret.
        window.AnalizaTAG();
        authoring::PanelInspektora &panel = *window.inspektor().Ramka;
        int align = 0;
        int width = 0;
        // Rows are numbered from 1, which leaves 0 free to mean "not found" for both searches.
        for (int n = 1; n <= panel.IloscPozycji(); ++n) {
            if (panel.pozycja(n).Atrybut == "ALIGN")
                align = n;
            if (panel.pozycja(n).Atrybut == "WIDTH")
                width = n;
        }
        QVERIFY(align > 0 && width > 0);
        QCOMPARE(panel.wartosc(align), QString::fromUtf8("żółw"));
        panel.show();
        QLineEdit *field = panel.pozycja(width).Pole;
        field->setFocus();
        // Focus can arrive only after events have been handled, so the test waits for it before
        // sending keys.
        QTRY_COMPARE(QApplication::focusWidget(), field);
        // The field keeps the focus while its value goes into the page, so the second key lands
        // in the field too.
        vtest::typeKeys(field, QString::fromUtf8("5€"));
        // The new attribute goes right after the tag name, in front of the existing one, whose
        // value stays as it was.
        QCOMPARE(editor->lines().line(1), QByteArray("<p>ąę€😀 <td WIDTH=\"5€\" align=\"żółw\">x</td>"));
    }

    void searchWithoutCaseFoldsPolishLetters()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = openPage(window, env, kPage);
        window.szukanie().Szukanie.TekstSzukany = QString::fromUtf8("ŻÓŁW");
        window.szukanie().Szukanie.SzukajDalej = true;
        trigger(window, "GMN64");
        QCOMPARE(editor->selText(), QByteArray("żółw"));
        // Seven characters lie between the caret's column 17 and the match, which gives 24. The
        // two "😀" before it count once each; in UTF-16 units the column would be 26.
        QCOMPARE(editor->selStart(), (BufferCoord{1, 24}));
    }

    void convertedToACodePageAndBack()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        TSynEdit *editor = openPage(window, env, kPage);
        TEdytor *document = window.AktualnyDokument();

        // Cancelled: nothing changes. "€", "Ж" and "😀" have no place in ISO 8859-2.
        dialogs->answers << platform::Answer::Cancel;
        trigger(window, "KISO");
        QCOMPARE(dialogs->calls.size(), 1);
        QVERIFY(dialogs->calls[0].text.contains(": 8 "));
        QVERIFY(dialogs->calls[0].text.contains("linii 1"));
        QCOMPARE(editor->text(), kPage);
        QVERIFY(document->UTF8);
        // The menu must not show a code page the user has just refused.
        QVERIFY(!window.findChild<QAction *>("KISO")->isChecked());

        dialogs->answers << platform::Answer::Ok;
        trigger(window, "KISO");
        const QByteArray iso = "<p>Za\xBF\xF3\xB3\xE6 ? ? ?  ? ? ? \xBF\xF3\xB3w</p>\r\n<td align=\"left\">\xB1?"
                               "?</td>\r\n";
        QCOMPARE(editor->text(), iso);
        QVERIFY(!document->UTF8);
        QCOMPARE(document->Kodowanie, 1);
        QVERIFY(window.findChild<QAction *>("KISO")->isChecked());
        // Only the first ten characters are compared, as the panel may add the original code page
        // after the name.
        QCOMPARE(window.Status->panelText(3).left(10), QString("ISO 8859-2"));
        // One "?" for one character keeps all columns, so the caret is still at the same place.
        QCOMPARE(editor->caretXY(), (BufferCoord{1, kCaretColumn}));

        // Polish letters return as UTF-8, but the question marks stay: converting back does not
        // restore what was lost.
        trigger(window, "KUTF");
        QCOMPARE(editor->text(), QByteArray("<p>Zażółć ? ? ?  ? ? ? żółw</p>\r\n<td align=\"left\">ą?"
                                            "?</td>\r\n"));
        QVERIFY(document->UTF8);
        QCOMPARE(window.Status->panelText(3), QString("UTF-8"));
        QVERIFY(window.findChild<QAction *>("KUTF")->isChecked());
        QCOMPARE(dialogs->calls.size(), 2);  // nothing is lost on the way to UTF-8
    }

    void savedIntoTheCodePageTheSettingNames()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        openPage(window, env, kMark + "żółw €\r\n");
        // This setting has its own numbering: 2 means ISO 8859-2 here, while the document's
        // Kodowanie uses 1 for it.
        window.ustawienia().Konf_ZapiszKonwertuj = 2;  // ISO 8859-2
        const QString copy = env.file("iso.htm");
        QVERIFY(window.Zapisz_plik(copy));
        // The copy in the code page has no byte-order mark, and "€", which ISO 8859-2 lacks, is
        // written as "?".
        QCOMPARE(vtest::readAll(copy), QByteArray("\xBF\xF3\xB3w ?\r\n"));
    }
};

VORNIK_TEST_MAIN(TestMainWindowUtf8)
#include "tst_main_window_utf8.moc"
