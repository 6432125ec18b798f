// Autocorrection in the real editor of a main-window document: words typed and followed by a
// blank are corrected from the list the dictionary setting names.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "platform/services/dialogs.h"
#include "shell/autocorrect/autocorrect_controller.h"
#include "shell/documents/tedytor.h"
#include "shell/settings/settings_record.h"
#include "support/main_window_item.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"

#include <QAction>

namespace {

// A list of the user's own, named by the dictionary setting.
void useList(TMGlowny &window, const vtest::TestEnvironment &env, const QByteArray &file)
{
    QDir().mkpath(env.userFolder() + "/Data");
    QFile out(env.userFolder() + "/Data/test.aut");
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    window.ustawienia().Konf_Slownik = QStringLiteral("test");
    window.ustawienia().Konf_AutoKorekta = true;
    window.Wczytaj_SlownikAutoKorekta();
}

const QByteArray kList =
    "#Vornik:Taskel:Type 1\r\nteh\r\nthe\r\nswiat\r\n\x9cwiat\r\nwzi\xb9\x9c\xe6\r\nwzi\xb9\xe6\r\nskip";

}  // namespace

class TestMainWindowAutocorrect : public QObject {
    Q_OBJECT
private slots:
    void init() { platform::setDialogs(std::make_shared<platform::ScriptedDialogs>()); }
    void cleanup() { platform::setDialogs(nullptr); }

    // An empty home: the settings' defaults name the shipped Polish list, loaded at start.
    void shippedListLoadedAtStart()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QCOMPARE(window.ustawienia().Konf_Slownik, QStringLiteral("polski"));
        QVERIFY(window.ustawienia().Konf_AutoKorekta);
        QVERIFY(window.IloscKorekt() >= 300);
        TSynEdit *editor = vtest::editorWith(window, "Jest ");
        vtest::typeKeys(editor, "napewno ");
        QCOMPARE(editor->text(), QByteArray("Jest na pewno "));
        // A changed setting takes effect when the settings are applied.
        window.ustawienia().Konf_Slownik = QStringLiteral("nothing");
        window.Zatwierdz_Zmiany();
        QCOMPARE(window.IloscKorekt(), 0);
    }

    void typedWordIsCorrected()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        useList(window, env, kList);
        QCOMPARE(window.IloscKorekt(), 4);
        window.ustawienia().Konf_AutoNawiasy = false;  // "(" stays alone
        TSynEdit *editor = vtest::editorWith(window, "");
        vtest::typeKeys(editor, "teh");
        QCOMPARE(editor->text(), QByteArray("teh"));
        vtest::pressKey(editor, Qt::Key_Space);
        QCOMPARE(editor->text(), QByteArray("the "));
        QCOMPARE(editor->caretX(), 5);
        vtest::typeKeys(editor, "xteh (teh ");
        QCOMPARE(editor->text(), QByteArray("the xteh (teh "));
        // One undo takes the correction back.
        editor->setText("");
        vtest::typeKeys(editor, "a teh ");
        QCOMPARE(editor->text(), QByteArray("a the "));
        editor->undo();
        QCOMPARE(editor->text(), QByteArray("a teh "));
    }

    // A pair whose file ends after its first line deletes the word.
    void emptyReplacementDeletesTheWord()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        useList(window, env, kList);
        TSynEdit *editor = vtest::editorWith(window, "");
        vtest::typeKeys(editor, "a skip b");
        QCOMPARE(editor->text(), QByteArray("a  b"));
    }

    void backspaceTakesTheCorrectionBack()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        useList(window, env, kList);
        TSynEdit *editor = vtest::editorWith(window, "");
        window.Zmien_Kodowanie(2);
        vtest::typeKeys(editor, "teh ");
        QCOMPARE(editor->text(), QByteArray("the "));
        for (int i = 0; i < 4; ++i)
            vtest::pressKey(editor, Qt::Key_Backspace);
        vtest::typeKeys(editor, "teh ");
        QCOMPARE(editor->text(), QByteArray("teh "));  // not again
        vtest::typeKeys(editor, "swiat ");  // another pattern is corrected ...
        QCOMPARE(editor->text(), QByteArray("teh \x9cwiat "));
        vtest::typeKeys(editor, "teh ");  // ... and the first one works again
        QCOMPARE(editor->text(), QByteArray("teh \x9cwiat the "));
        // Undoing the correction by key does not bring it back at the key's release.
        vtest::pressKey(editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor->text(), QByteArray("teh \x9cwiat teh "));
        // A new document starts afresh.
        for (int i = 0; i < 4; ++i)
            vtest::pressKey(editor, Qt::Key_Backspace);
        QVERIFY(vtest::choose(window.OpcNowy));
        QVERIFY(!window.autokorekta().CofnietoKorekte);
    }

    // The line is compared in Windows-1250 and the replacement written in the document's code
    // page (here ISO 8859-2, as new documents have it by default).
    void documentCodePage()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        useList(window, env, kList);
        TSynEdit *editor = vtest::editorWith(window, "wzi\xb1\xb6\xe6");
        window.Zmien_Kodowanie(1);
        vtest::pressKey(editor, Qt::Key_Space);
        QCOMPARE(editor->text(), QByteArray("wzi\xb1\xe6 "));
        vtest::typeKeys(editor, "swiat ");
        QCOMPARE(editor->text(), QByteArray("wzi\xb1\xe6 \xb6wiat "));
    }

    void offOrReadOnlyChangesNothing()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        useList(window, env, kList);
        window.ustawienia().Konf_AutoKorekta = false;
        TSynEdit *editor = vtest::editorWith(window, "");
        vtest::typeKeys(editor, "teh ");
        QCOMPARE(editor->text(), QByteArray("teh "));
        window.ustawienia().Konf_AutoKorekta = true;
        editor->setText("teh ");
        editor->setCaretXY({1, 5});
        QVERIFY(vtest::chooseInWindow(window, window.OpcTylkoDoOdczytu));
        QVERIFY(editor->readOnly());
        window.AutoKorekta();
        QCOMPARE(editor->text(), QByteArray("teh "));
    }
};

VORNIK_TEST_MAIN(TestMainWindowAutocorrect)
#include "tst_main_window_autocorrect.moc"
