// "Sprawdzanie pisowni" from its real menu item, over real documents and a small dictionary
// of the user folder: the questions it asks, the buttons' answers and what the text becomes.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "shell/documents/tedytor.h"
#include "shell/language/message_slots.h"
#include "shell/settings/settings_record.h"
#include "support/active_window.h"
#include "support/dialog_script.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/spelling_words.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"
#include "tools/spelling/tsprawdzanie.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

using tools::TSprawdzanie;

namespace {

using Answer = std::function<void(TSprawdzanie &, const QString &word)>;

// Chooses "Sprawdzanie pisowni" in the shown window; each unknown word shown goes to answer,
// which presses a button. Answers the words asked, in order.
QStringList check(TMGlowny &window, const Answer &answer, TSprawdzanie **shown = nullptr)
{
    // The menu choice at the end returns only after the run, since the spelling window is modal.
    // The answers therefore come from a timer that fires inside the modal window's event loop, and
    // the locals captured by reference are still alive then.
    QStringList asked;
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The cast gives null when another modal window is up or none is; the timer then simply
        // tries again at its next tick.
        auto *k = qobject_cast<TSprawdzanie *>(QApplication::activeModalWidget());
        if (!k || !k->isVisible())
            return;
        // The window manager makes a new window the active one.
        if (!k->isActiveWindow() && !vtest::activate(k))
            return;
        // The window is noted before the question is looked at, so a caller gets it even from a
        // run that asks nothing.
        if (shown)
            *shown = k;
        const QString word = k->pytaneSlowo();
        // An empty word or a disabled button means that the window is not waiting for an answer.
        // Acting now would record a word twice or press a button too early.
        if (word.isEmpty() || !k->Zignoruj->isEnabled())
            return;
        asked << word;
        answer(*k, word);
        // An accepted answer leaves this button disabled until the next question. If it is still
        // enabled, the run is ended, or the same question would be answered without end.
        if (k->Zignoruj->isEnabled())  // the answer pressed nothing that answers: stop
            vtest::click(k->BitBtn1);
    });
    poll.start();
    // A second call on the same window skips this part. If the window does not show, the text
    // returned in place of the words makes the caller's comparison fail with a readable reason.
    if (!window.isVisible()) {
        window.resize(1000, 700);
        if (!vtest::showStarted(window))
            return {QStringLiteral("the window did not show")};
    }
    vtest::choose(window.findChild<QAction *>(QStringLiteral("MPol3013")));
    return asked;
}

// The answer for tests that only want to know which words are asked: it changes neither the text
// nor the dictionary.
void ignore(TSprawdzanie &k, const QString &) { vtest::click(k.Zignoruj); }

// The text typed into the suggestion's line over what it holds, then the button pressed.
void changeTo(TSprawdzanie &k, const QString &text, bool all = false)
{
    vtest::focusOn(k.Sug);
    vtest::pressKey(k.Sug, Qt::Key_A, Qt::ControlModifier);
    vtest::typeKeys(k.Sug, text);
    // With all set, the change is also kept as a pair for later occurrences; otherwise it serves
    // this one word.
    vtest::click(all ? k.ZmienW : k.Zmien);
}

// Looks through the recorded dialog calls for the exact closing text. It tells a run that reached
// the end from one that was stopped.
bool endMessageShown(const vtest::DialogScript &dialogs)
{
    for (const platform::DialogCall &c : dialogs->calls)
        if (c.text == QStringLiteral("Sprawdzanie pisowni zostało zakończone."))
            return true;
    return false;
}

}  // namespace

// In each test the environment and the dialog script are declared before the main window. Locals
// are destroyed in reverse order, so the window goes first, while its folders and the script still
// exist.
class TestSpellingWindow : public QObject {
    Q_OBJECT
private slots:
    void aFullRunAsksEveryUnknownWordAndEnds()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        // The words are stored in small letters, so "Ala" at the start of the line is known only
        // by the capital rule.
        vtest::writeSpellingWords(env, {"ala", "ma", "kota", "ale"});
        TMGlowny window({});
        TSynEdit *editor = vtest::editorWith(window, "Ala ma kota, kot ma ale.\r\nkot  kot");
        // The caret is put away from the start so that its return after the run can be told from a
        // caret that was merely reset.
        editor->setCaretXY({1, 5});
        const QStringList asked = check(window, ignore);
        // "Z&ignoruj" remembers nothing: the same word is asked again.
        QCOMPARE(asked, (QStringList{"kot", "kot", "kot"}));
        QVERIFY(endMessageShown(dialogs));
        // Double blanks go from every checked line; the caret is back, nothing selected.
        QCOMPARE(editor->text(), QByteArray("Ala ma kota, kot ma ale.\r\nkot kot"));
        QCOMPARE(editor->caretXY(), (BufferCoord{1, 5}));
        QVERIFY(!editor->selAvail());
    }

    void finishStopsWithoutTheEndMessage()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        vtest::writeSpellingWords(env, {"ala"});
        TMGlowny window({});
        TSynEdit *editor = vtest::editorWith(window, "ala kot pies");
        // BitBtn1 ends the run at the first question, so "pies" is unknown too but never asked.
        const QStringList asked = check(window, [](TSprawdzanie &k, const QString &) { vtest::click(k.BitBtn1); });
        QCOMPARE(asked, QStringList{"kot"});
        QVERIFY(!endMessageShown(dialogs));
        QCOMPARE(editor->text(), QByteArray("ala kot pies"));
        QVERIFY(!editor->selAvail());
    }

    void changeKeepsTheDotsAsOneUndoStep()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        vtest::writeSpellingWords(env, {"domek", "stoi"});
        TMGlowny window({});
        TSynEdit *editor = vtest::editorWith(window, "domke stoi...");
        // The text starts as unmodified, so the change made by the run is the only one that counts
        // from here.
        editor->setModified(false);
        const QStringList asked = check(window, [](TSprawdzanie &k, const QString &) {
            // The button is pressed only if both the suggestion and the shown context are right;
            // otherwise nothing is pressed, check ends the run and the text comparison fails.
            // Against "domke", "domek" scores 4 / 5: k matches one place further on and only e
            // misses.
            if (k.Sug->text() == QStringLiteral("domek")  // the best suggestion
                && k.Znal->toPlainText() == QStringLiteral("   domke stoi..."))
                vtest::click(k.Zmien);
        });
        QCOMPARE(asked, QStringList{"domke"});
        QCOMPARE(editor->text(), QByteArray("domek stoi..."));
        // One undo must bring back the whole old word; a change made of several steps would leave
        // a half-changed text here.
        editor->undo();
        QCOMPARE(editor->text(), QByteArray("domke stoi..."));
    }

    // The 201st change-all pair is not kept, but its word is still replaced; the words of
    // the pairs kept are replaced later without a question.
    void the201stPairStillReplaces()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        vtest::writeSpellingWords(env, {"dom"});
        QStringList words;
        // Two letters count in base 26 and keep the words distinct: i = 0 gives "qaa" and i = 200
        // gives "qhs".
        for (int i = 0; i < 201; ++i)
            words << QStringLiteral("q") + QChar(u'a' + i / 26) + QChar(u'a' + i % 26);
        TMGlowny window({});
        // Each word stands twice. The first half fills the pairs, and the second half shows which
        // of them were kept.
        TSynEdit *editor = vtest::editorWith(window, (words.join(' ') + ' ' + words.join(' ')).toLatin1());
        TSprawdzanie *k = nullptr;
        const QStringList asked = check(
            window, [](TSprawdzanie &o, const QString &w) { changeTo(o, "x" + w, true); }, &k);
        // The first pass asks all 201 words. In the second, 200 are replaced from their pairs and
        // only the last, whose pair found no room, is asked again.
        QCOMPARE(asked, words + QStringList{words.last()});
        QVERIFY(k);
        // The window is still there after its run, so its count of pairs can be read: it stops at
        // the limit.
        QCOMPARE(k->IloscZamian(), tools::MaksZamian);
        QStringList changed;
        for (const QString &w : words)
            changed << "x" + w;
        QCOMPARE(editor->text(), (changed.join(' ') + ' ' + changed.join(' ')).toLatin1());
    }

    // A pair whose replacement holds the word ends: the scan goes on after the new text.
    void aPairThatGrowsTheWordEnds()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        vtest::writeSpellingWords(env, {"dom"});
        TMGlowny window({});
        TSynEdit *editor = vtest::editorWith(window, "abc abc\r\nabc");
        const QStringList asked = check(
            window, [](TSprawdzanie &k, const QString &) { changeTo(k, QStringLiteral("abc."), true); });
        // One question serves three places: the pair replaces the second word of the line and the
        // one on the next line as well.
        QCOMPARE(asked, QStringList{"abc"});
        QCOMPARE(editor->text(), QByteArray("abc. abc.\r\nabc."));
    }

    void aSelectionInsideOneLineChecksThatLine()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        vtest::writeSpellingWords(env, {"dom"});
        TMGlowny window({});
        TSynEdit *editor = vtest::editorWith(window, "pierwsza linia\r\ndruga linia tekstu\r\ntrzecia linia");
        // The selection covers only a few characters of the second line, yet all three words of
        // that line are asked and none from its neighbours.
        editor->setSelection({2, 8}, {2, 10});
        const QStringList asked = check(window, ignore);
        QCOMPARE(asked, (QStringList{"druga", "linia", "tekstu"}));
        QCOMPARE(editor->caretXY().line, 2);
        QVERIFY(!editor->selAvail());
    }

    void markupChecksTextAndAttributeValuesOnly()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        vtest::writeSpellingWords(env, {"dom"});
        TMGlowny window({});
        vtest::editorWith(window, "<a href=\"strona.htm\" title=\"Zmiana kodu\">Tekst strony</a>\r\n"
                                  "<img alt='opis obrazka' src=x.gif> koniec");
        const QStringList asked = check(window, ignore);
        // Tag and attribute names are absent, while values in double and in single quotes are
        // asked like plain text. The file names do not appear either; the check of one word passes
        // words with a dot inside.
        QCOMPARE(asked, (QStringList{"Zmiana", "kodu", "Tekst", "strony", "opis", "obrazka", "koniec"}));
    }

    void aReadOnlyDocumentIsCheckedNotChanged()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        vtest::writeSpellingWords(env, {"dom"});
        TMGlowny window({});
        TSynEdit *editor = vtest::editorWith(window, "dmo  dmo");
        // Both the document and the editor are marked, so that neither of them allows a change.
        window.AktualnyDokument()->TylkoDoOdczytu = true;
        editor->setReadOnly(true);
        int disabled = 0;
        const QStringList asked = check(window, [&](TSprawdzanie &k, const QString &) {
            // Adds one for each question at which both change buttons are disabled, so 2 means
            // that they were disabled for both words.
            disabled += !k.Zmien->isEnabled() && !k.ZmienW->isEnabled();
            QTest::mouseClick(k.ZmienW, Qt::LeftButton);  // a click on the disabled button does nothing
            // The same word must still be asked after the click on the disabled button; only then
            // is it ignored and the run goes on.
            if (k.pytaneSlowo() == QStringLiteral("dmo"))
                vtest::click(k.Zignoruj);
        });
        QCOMPARE(disabled, 2);
        QCOMPARE(asked, (QStringList{"dmo", "dmo"}));
        // The double blank stays, although a run over a writable document reduces it to one.
        QCOMPARE(editor->text(), QByteArray("dmo  dmo"));
        QVERIFY(editor->readOnly());
    }

    void aUtf8DocumentStaysValidUtf8()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        vtest::writeSpellingWords(env, {"gęślą", "jaźń", "zażółć"});
        // The text is read from a file and not set directly, so the document finds out for itself
        // that it is UTF-8, which the check below confirms.
        const QString path = env.write("utf8.txt", QStringLiteral("zazółć gęślą jaźń ø\n").toUtf8());
        TMGlowny window({});
        window.PrzejdzDoDokumentu(path, true);
        TSynEdit *editor = window.AktualnyEdytor();
        QVERIFY(window.AktualnyDokument()->UTF8);
        QString suggested;
        const QStringList asked = check(window, [&](TSprawdzanie &k, const QString &) {
            // The suggestion must be copied before changeTo types over the same line.
            suggested = k.Sug->text();
            changeTo(k, QStringLiteral("Zażółć"));
        });
        QCOMPARE(suggested, QStringLiteral("zażółć"));
        QCOMPARE(asked, QStringList{"zazółć"});
        // The new word is written in the document's own encoding. The "ø", which the dictionary's
        // code page cannot hold, passes through the run unchanged.
        QCOMPARE(editor->text(), QStringLiteral("Zażółć gęślą jaźń ø\n").toUtf8());
    }

    void theWindowIsMadeOnceAndLearnsWords()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        vtest::writeSpellingWords(env, {"dom"});
        TMGlowny window({});
        vtest::editorWith(window, "dom kotek");
        TSprawdzanie *first = nullptr;
        QCOMPARE(check(
                     window, [](TSprawdzanie &k, const QString &) { vtest::click(k.Dod); }, &first),
                 QStringList{"kotek"});
        TSprawdzanie *second = nullptr;
        // The word added in the first run is known at once, without loading the dictionary again,
        // so the second run asks nothing.
        QCOMPARE(check(window, ignore, &second), QStringList());  // learnt for this run of the program
        // The same object serves both runs; the check of first rules out two null pointers
        // counting as equal.
        QVERIFY(first && first == second);
        QFile user(env.userFolder() + "/Data/user-sl.dat");
        QVERIFY(user.open(QIODevice::ReadOnly));
        // The learnt word is also on disk, as a single line with its line end, ready for the next
        // start.
        QCOMPARE(user.readAll(), QByteArray("kotek\r\n"));
    }
};

VORNIK_TEST_MAIN(TestSpellingWindow)
#include "tst_spelling_window.moc"
