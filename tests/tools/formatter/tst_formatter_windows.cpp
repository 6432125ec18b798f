// The formatter and the compressor as a user reaches them: the real items of the main window
// open the windows for the current document, whose OK rewrites it in one undo step.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "platform/registry/registry.h"
#include "shell/documents/tedytor.h"
#include "shell/settings/settings_key.h"
#include "shell/settings/settings_record.h"
#include "support/dialog_item.h"
#include "support/dialog_script.h"
#include "support/main_window_item.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "tools/formatter/html_formatter.h"
#include "tools/formatter/tformatuj.h"
#include "tools/formatter/tkompresor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Opens an HTML file with text as the window's current document.
TSynEdit *pageWith(vtest::TestEnvironment &env, TMGlowny &window, const QByteArray &text)
{
    const QString path = env.write(QStringLiteral("strona.html"), text);
    window.PrzejdzDoDokumentu(path, true);
    TSynEdit *editor = window.AktualnyEdytor();
    return editor;
}

// The tests expect 110 for an unchanged document and 109 for a modified one. An unset property
// would read as 0 and match neither.
int tabImage(TMGlowny &window) { return window.AktualnyDokument()->Zakladka->property("ImageIndex").toInt(); }

// A large page, so a pass lasts long enough to be acted on while it runs.
QByteArray largePage()
{
    QByteArray text;
    // One round adds 65 bytes, so the loop ends after 387167 rounds with 25165855 bytes, slightly
    // over 24 MiB. The double blank and the line breaks give both passes something to change.
    while (text.size() < 24 * 1024 * 1024)
        text += "<ul>\r\n <li>a  b</li>\r\n</ul>\r\n<table><tr><td>x</td></tr></table>\r\n";
    return text;
}

// Calls act once while the window's pass runs.
template <class Okno>
void whileRunning(Okno *okno, const std::function<void()> &act)
{
    auto *timer = new QTimer(okno);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, okno, [okno, timer, act] {
        // Ticks that come before the pass has started find trwa() false and simply wait for the
        // next one.
        if (okno->trwa()) {
            // Stopped before act runs, so that events handled inside act can't trigger it a second
            // time.
            timer->stop();
            act();
        }
    });
    timer->start();
}

}  // namespace

// Each test starts a main window in an environment of its own, opens a page and chooses the real
// menu item. vtest::wOknie passes the opened window to the lambda and then presses OK, unless the
// lambda has closed it. That is why an empty lambda means "run with the current settings", and why
// tests that don't want a run end with reject().
class FormatterWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Blocks left open indent no deeper than the deepest level: the result stays near the
    // page's size, however many there are.
    void unclosedBlocksKeepTheResultSmall()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        QByteArray page;
        for (int i = 0; i < 5000; ++i)
            page += "<ul>\r\n";
        TSynEdit *editor = pageWith(env, window, page);
        vtest::wOknie<TFormatuj>(window, "MPol3021", [](TFormatuj *) {});
        // Makes sure the pass really ran: the untouched page has only 30000 bytes and would meet
        // the size limit below without any formatting.
        QVERIFY(window.AktualnyDokument()->Modyfikowany);
        // Each "<ul>" yields two lines indented by two blanks a level, hence 4 times the deepest
        // level, with 16 bytes to cover the tag and line breaks. Without a deepest level the
        // blanks would add up to about 4 * 5000 * 5000 / 2, or 50 million bytes.
        QVERIFY2(editor->text().size() < 5000 * (4 * tools::NajglebszeWciecie + 16),
                 qPrintable(QString::number(editor->text().size())));
    }

    void formatterRewritesInOneUndoStep()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        const QByteArray before = "<html><body><ul><li>a</li>\r\n<li>b\r\nc</li></ul></body></html>";
        TSynEdit *editor = pageWith(env, window, before);
        // Undo returns to what the editor held after loading and not to the file's bytes, so this
        // is the text to compare with.
        const QByteArray loaded = editor->text();  // in the configured tag case
        QCOMPARE(tabImage(window), 110);
        vtest::wOknie<TFormatuj>(window, "MPol3021", [](TFormatuj *okno) {
            QVERIFY(okno->CheckBox1->isChecked() && okno->CheckBox2->isChecked() && okno->CheckBox3->isChecked());
            // CheckBox4 governs the width list: while it is off, the list shows 80 but is
            // disabled.
            QVERIFY(!okno->CheckBox4->isChecked() && !okno->ComboBox1->isEnabled());
            QCOMPARE(okno->ComboBox1->currentText(), QStringLiteral("80"));
        });
        // The break between "b" and "c" becomes a single blank, and the list items are indented by
        // two blanks, while HTML and BODY add no indent of their own.
        QCOMPARE(editor->text(), QByteArray("<HTML>\r\n<BODY>\r\n\r\n<UL>\r\n\r\n  <LI>a</LI>\r\n  \r\n  <LI>b "
                                            "c</LI>\r\n</UL>\r\n\r\n</BODY>\r\n</HTML>\r\n"));
        QVERIFY(window.AktualnyDokument()->Modyfikowany);
        QCOMPARE(tabImage(window), 109);
        // A single undo must bring everything back; if the rewrite were split into several steps,
        // some of it would remain.
        editor->undo();
        QCOMPARE(editor->text(), loaded);
    }

    void compressorRewritesInOneUndoStep()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        const QByteArray before = "<ul>\r\n <li>a  <!-- x --></li>\r\n</ul>\r\n<pre> a  b </pre>";
        TSynEdit *editor = pageWith(env, window, before);
        // Has to be set before the window opens, because pressing OK with the default options asks
        // a question first.
        dialogs->answers = {platform::Answer::Yes};
        vtest::wOknie<TKompresor>(window, "MPol3025", [](TKompresor *) {});
        QCOMPARE(dialogs->count("question"), 1);
        // Blanks and line breaks between tags go, and so do the comment and "</li>". The blanks
        // around the comment shrink to one after "a", and the text in "<pre>" keeps its own.
        QCOMPARE(editor->text(), QByteArray("<ul><li>a </ul><pre> a  b </pre>"));
        QCOMPARE(tabImage(window), 109);
        editor->undo();
        QCOMPARE(editor->text(), before);
    }

    void compressorQuestionAnsweredNoChangesNothing()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        const QByteArray before = "<ul>\r\n <li>a</li>\r\n</ul>";
        TSynEdit *editor = pageWith(env, window, before);
        dialogs->answers = {platform::Answer::No};
        vtest::wOknie<TKompresor>(window, "MPol3025", [](TKompresor *okno) {
            // Clicked here and not left to the helper, because the window has to be examined after
            // the question was answered No. The reject() below then closes it, so OK isn't pressed
            // again.
            QTest::mouseClick(okno->PrzyciskOK, Qt::LeftButton);
            QVERIFY(okno->isVisible());
            okno->reject();
        });
        QCOMPARE(editor->text(), before);
        QCOMPARE(tabImage(window), 110);
    }

    // Qt Test finds the rows by the "_data" name. Two further tests call this function from their
    // own "_data" slots, so a row added here runs in all three.
    void cancelDuringAPassKeepsTheDocumentAndTheWindow_data()
    {
        QTest::addColumn<bool>("compressor");
        QTest::newRow("formatter") << false;
        QTest::newRow("compressor") << true;
    }
    void cancelDuringAPassKeepsTheDocumentAndTheWindow()
    {
        QFETCH(bool, compressor);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        const QByteArray before = largePage();
        TSynEdit *editor = pageWith(env, window, before);
        // Starts as false, so the check at the end also fails if the lambda never ran.
        bool stayedOpen = false;
        // The generic parameter lets one body drive both window types; it relies on both having
        // PrzyciskOK, PrzyciskAnuluj and trwa().
        auto run = [&](auto *okno) {
            if (compressor)
                dialogs->answers = {platform::Answer::Yes};
            // Armed before the click on OK, because control doesn't come back here until the pass
            // has ended.
            whileRunning(okno, [okno] { QTest::mouseClick(okno->PrzyciskAnuluj, Qt::LeftButton); });
            QTest::mouseClick(okno->PrzyciskOK, Qt::LeftButton);
            // Read before reject(), which would hide the window. Cancelling must stop the pass
            // only, leaving the window open and OK ready for another try.
            stayedOpen = okno->isVisible() && !okno->trwa() && okno->PrzyciskOK->isEnabled();
            okno->reject();
        };
        if (compressor)
            vtest::wOknie<TKompresor>(window, "MPol3025", run);
        else
            vtest::wOknie<TFormatuj>(window, "MPol3021", run);
        QVERIFY(stayedOpen);
        QVERIFY(editor->text() == before);
        QVERIFY(!window.AktualnyDokument()->Modyfikowany);
    }

    void aChangeDuringAPassWins_data() { cancelDuringAPassKeepsTheDocumentAndTheWindow_data(); }
    void aChangeDuringAPassWins()
    {
        QFETCH(bool, compressor);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = pageWith(env, window, largePage());
        auto run = [&](auto *okno) {
            if (compressor)
                dialogs->answers = {platform::Answer::Yes};
            // The pass works on the text as it was at the start. Once the editor holds something
            // newer, writing the result would wipe that out, so the result has to be dropped.
            whileRunning(okno, [editor] { editor->setText("<p>nowy</p>"); });
            QTest::mouseClick(okno->PrzyciskOK, Qt::LeftButton);
            // Leaves no open window in which the helper could press OK again and run a second pass
            // over the new text.
            okno->reject();
        };
        if (compressor)
            vtest::wOknie<TKompresor>(window, "MPol3025", run);
        else
            vtest::wOknie<TFormatuj>(window, "MPol3021", run);
        QCOMPARE(editor->text(), QByteArray("<p>nowy</p>"));
    }

    void readOnlyDocumentIsLeftAlone_data() { cancelDuringAPassKeepsTheDocumentAndTheWindow_data(); }
    void readOnlyDocumentIsLeftAlone()
    {
        QFETCH(bool, compressor);
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        const QByteArray before = "<ul>\r\n <li>a</li>\r\n</ul>";
        TSynEdit *editor = pageWith(env, window, before);
        QVERIFY(vtest::chooseInWindow(window, window.OpcTylkoDoOdczytu));
        // Confirms that the menu item took effect; otherwise the test would be working on an
        // ordinary document.
        QVERIFY(window.AktualnyDokument()->TylkoDoOdczytu);
        // Yes is prepared so that an unchanged text can't be put down to a refused question.
        dialogs->answers = {platform::Answer::Yes};
        if (compressor)
            vtest::wOknie<TKompresor>(window, "MPol3025", [](TKompresor *) {});
        else
            vtest::wOknie<TFormatuj>(window, "MPol3021", [](TFormatuj *) {});
        QCOMPARE(editor->text(), before);
        QVERIFY(!window.AktualnyDokument()->Modyfikowany);
    }

    void xhtmlModeFixesTheCaseOptions()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        // Set before the page is opened and before the windows are made, since both the tag case
        // and the state of the boxes are expected to follow it.
        window.ustawienia().XHTMLEnabled = true;
        TSynEdit *editor = pageWith(env, window, "<html><ul><li class=a>x</li></ul>");
        vtest::wOknie<TFormatuj>(window, "MPol3021", [](TFormatuj *okno) {
            QVERIFY(!okno->CheckBox1->isChecked() && !okno->CheckBox1->isEnabled());
            QVERIFY(!okno->CheckBox2->isChecked() && !okno->CheckBox2->isEnabled());
            QVERIFY(okno->CheckBox3->isChecked() && !okno->CheckBox3->isEnabled());
        });
        // The tags stay in lower case and class=a gains its quotes. The page never closes
        // "<html>", and the formatter doesn't add the end tag.
        QCOMPARE(editor->text(), QByteArray("<html>\r\n\r\n<ul>\r\n\r\n  <li class=\"a\">x</li>\r\n</ul>\r\n"));
        vtest::wOknie<TKompresor>(window, "MPol3025", [](TKompresor *okno) {
            // XHTML requires every element to be closed, so the option that drops end tags is off
            // and can't be switched on.
            QVERIFY(!okno->O_LI->isChecked() && !okno->O_LI->isEnabled());
            okno->reject();
        });
    }

    void registryValuesRoundTrip()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        pageWith(env, window, "<p>a</p>");
        vtest::wOknie<TFormatuj>(window, "MPol3021", [](TFormatuj *okno) {
            okno->CheckBox2->setChecked(false);
            okno->CheckBox4->setChecked(true);
            QVERIFY(okno->ComboBox1->isEnabled());
            okno->ComboBox1->setCurrentText(QStringLiteral("120"));
            // The formatter keeps its choices even when the window is rejected, as the next
            // opening shows.
            okno->reject();
        });
        vtest::wOknie<TFormatuj>(window, "MPol3021", [](TFormatuj *okno) {
            QVERIFY(okno->CheckBox1->isChecked() && !okno->CheckBox2->isChecked());
            QVERIFY(okno->CheckBox4->isChecked() && okno->ComboBox1->isEnabled());
            QCOMPARE(okno->ComboBox1->currentText(), QStringLiteral("120"));
            okno->reject();
        });
        // The compressor keeps its choices only after a completed run.
        vtest::wOknie<TKompresor>(window, "MPol3025", [](TKompresor *okno) {
            okno->O_SPACJE->setChecked(false);
            okno->reject();
        });
        vtest::wOknie<TKompresor>(window, "MPol3025", [](TKompresor *okno) {
            // The box cleared before the rejected closing is checked again. It is cleared once
            // more here, and this time the helper presses OK and the run completes.
            QVERIFY(okno->O_SPACJE->isChecked());
            okno->O_SPACJE->setChecked(false);
            okno->O_LI->setChecked(false);
        });
        // With both boxes cleared the run goes ahead without a question, so no answer had to be
        // prepared.
        QCOMPARE(dialogs->count("question"), 0);
        vtest::wOknie<TKompresor>(window, "MPol3025", [](TKompresor *okno) {
            QVERIFY(!okno->O_SPACJE->isChecked() && !okno->O_LI->isChecked());
            QVERIFY(okno->O_LINIA->isChecked() && okno->O_KOMENTARZ->isChecked());
            okno->reject();
        });
        // Reads the stored values directly, to show that they reached the registry and aren't only
        // remembered by the running program.
        platform::Registry registry(window.KluczGlowny);
        QVERIFY(registry.openKeyReadOnly(shell::settingsKey() + QStringLiteral("Kompresor\\")));
        QCOMPARE(registry.readBool(QStringLiteral("Spacje")), false);
        registry.closeKey();
        QVERIFY(registry.openKeyReadOnly(shell::settingsKey() + QStringLiteral("Formatuj\\")));
        // The line width is stored as text, not as a number.
        QCOMPARE(registry.readString(QStringLiteral("LamCo")), QStringLiteral("120"));
    }
};

VORNIK_TEST_MAIN(FormatterWindowsTest)
#include "tst_formatter_windows.moc"
