// The editor's context menu and the spelling word table: the menu's pre-show hook of a real
// editor, the items it adds and what choosing one does.
#include "app/main_window/tmglowny.h"
#include "authoring/editor_keys/editor_keys_controller.h"
#include "platform/editor/synedit.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/tedytor.h"
#include "support/context_menu.h"
#include "support/dialog_script.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/spelling_words.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"
#include "tools/spelling/spelling_dictionary.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QtTest>

namespace {

// Closes the editor's menu when it is open, as a user's Escape does.
bool closeMenu(TMGlowny &window)
{
    if (window.PopupEkran->isVisible())
        vtest::pressWhereKeysGo(Qt::Key_Escape);
    return QTest::qWaitFor([&window] { return !window.PopupEkran->isVisible(); }, 3000);
}

// A right click on the word at the column: the captions the menu then shows at its top. The
// menu stays open.
QStringList menuAt(TMGlowny &window, int column)
{
    if (!closeMenu(window))
        return {QStringLiteral("the last menu did not close")};
    TSynEdit *editor = window.AktualnyEdytor();
    editor->setCaretXY({1, column});
    const QPoint caret = editor->viewport()->mapTo(editor, editor->caretPixelPos() + QPoint(1, 2));
    if (!vtest::rightClickOpens(editor, window.PopupEkran, caret))
        return {QStringLiteral("no menu")};
    QStringList captions;
    for (QAction *a : window.klawisze().PozycjeSugestii)
        captions << a->text();
    if (window.klawisze().ZnajdzPom1->isVisible())
        captions << "[" + window.klawisze().ZnajdzPom1->text() + "]";
    return captions;
}

// The window shown as the program shows it, its editor's menu opened by right clicks.
bool shown(TMGlowny &window)
{
    window.resize(1000, 700);
    return vtest::showStarted(window);
}

}  // namespace

class TestSpellingContextMenu : public QObject {
    Q_OBJECT
private slots:
    void suggestionsReplaceTheWordAsOneStep()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        // Eight words score 6 / 7 against "kotkamx"; "kotkami" scores 5 / 8.
        vtest::writeSpellingWords(env, {"kotkama", "kotkamb", "kotkamc", "kotkamd", "kotkame", "kotkamf", "kotkamg",
                                        "kotkamh", "kotkamii", "ala"});
        TMGlowny window({});
        QVERIFY(shown(window));
        TSynEdit *editor = vtest::editorWith(window, "Ala ma kotkamx, ala");
        const QStringList items = menuAt(window, 9);
        QCOMPARE(items.size(), 6);  // the best six
        QCOMPARE(window.klawisze().IloscSugestii, 6);
        QVERIFY(!items.contains("kotkamii"));
        QCOMPARE(window.PopupEkran->actions().first(), window.klawisze().PozycjeSugestii.first());
        const QPointer<QAction> item = window.klawisze().PozycjeSugestii[2];
        editor->setModified(false);
        QVERIFY(vtest::chooseFrom(window.PopupEkran, item));
        QCOMPARE(editor->text(), "Ala ma " + items[2].toLatin1() + ", ala");
        editor->undo();
        QCOMPARE(editor->text(), QByteArray("Ala ma kotkamx, ala"));

        // The next right click frees the last pop-up's items; a known word shows "OK".
        QCOMPARE(menuAt(window, 2), QStringList{"[OK]"});
        QVERIFY(item.isNull());
        QCOMPARE(window.klawisze().IloscSugestii, 0);
        QCOMPARE(menuAt(window, 17), QStringList{"[OK]"});
    }

    void wordsWithoutSuggestionsOrOutOfRange()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        vtest::writeSpellingWords(env, {"dom", "Warszawa"});
        TMGlowny window({});
        QVERIFY(shown(window));
        vtest::editorWith(window, "xyzzy Warszawa warszawa " + QByteArray(26, 'q') + " z");  // no tag "z"
        QCOMPARE(menuAt(window, 2), QStringList{"[BRAK SUGESTII]"});
        QCOMPARE(menuAt(window, 8), QStringList{"[OK]"});
        QCOMPARE(menuAt(window, 17), QStringList{"Warszawa"});  // the capital form, first
        QCOMPARE(menuAt(window, 28), QStringList());  // 26 letters: nothing added
        QCOMPARE(menuAt(window, 52), QStringList());  // one letter
    }

    void helpWordsShowHelpNotSpelling()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        vtest::writeSpellingWords(env, {"dom"});
        const QString page = env.userFolder() + "/VornPomoc/php/en/control-structures.html";
        QDir().mkpath(QFileInfo(page).path());
        QFile f(page);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        TMGlowny window({});
        QVERIFY(shown(window));
        vtest::editorWith(window, "foreach fooreach");
        QCOMPARE(menuAt(window, 3), QStringList{"[Info: foreach]"});
        QCOMPARE(menuAt(window, 11), QStringList{"[BRAK SUGESTII]"});
    }

    // A Windows-1250 document's Polish word is found and replaced in the document's letters; a
    // read-only document is never changed.
    void polishLettersAndReadOnlyDocuments()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        vtest::writeSpellingWords(env, {"żółw", "żółwie"});
        TMGlowny window({});
        QVERIFY(shown(window));
        TSynEdit *editor = vtest::editorWith(window, QByteArray("\xbf\xf3\xb3wiv!"));
        const QStringList items = menuAt(window, 2);
        QCOMPARE(items, QStringList{QStringLiteral("żółwie")});
        window.AktualnyDokument()->TylkoDoOdczytu = true;
        QVERIFY(vtest::chooseFrom(window.PopupEkran, window.klawisze().PozycjeSugestii[0]));
        QCOMPARE(editor->text(), QByteArray("\xbf\xf3\xb3wiv!"));
        window.AktualnyDokument()->TylkoDoOdczytu = false;
        QCOMPARE(menuAt(window, 2), QStringList{QStringLiteral("żółwie")});
        QVERIFY(vtest::chooseFrom(window.PopupEkran, window.klawisze().PozycjeSugestii[0]));
        QCOMPARE(editor->text(), QByteArray("\xbf\xf3\xb3wie!"));
        // The one word table is what the checker window reads too.
        QVERIFY(window.slownik().IloscSlow > 0);
    }

    // The first right click loads the dictionary; once the menu shows, the status panel that
    // said so shows the document again.
    void theFirstRightClickGivesTheStatusPanelBack()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        vtest::writeSpellingWords(env, {"dom"});
        TMGlowny window({});
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, "dom xyzzy");
        editor->setCaretXY({1, 2});
        const QString przed = window.Status->panelText(7);
        QVERIFY(!przed.isEmpty());
        QCOMPARE(window.slownik().IloscSlow, 0);
        const QPoint miejsce = editor->viewport()->mapTo(&window, editor->caretPixelPos() + QPoint(1, 2));
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, miejsce);
        QTRY_VERIFY(window.PopupEkran->isVisible());
        QVERIFY(window.slownik().IloscSlow > 0);
        QCOMPARE(window.Status->panelText(7), przed);
        window.PopupEkran->hide();
    }
};

VORNIK_TEST_MAIN(TestSpellingContextMenu)
#include "tst_spelling_context_menu.moc"
