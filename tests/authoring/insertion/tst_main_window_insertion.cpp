// The main window's insertion services on its current document: the configured tag case on
// load without a save question, the services' operation codes, refusal in a read-only
// document, the insertion tool buttons.
#include "app/main_window/tmglowny.h"
#include "authoring/insertion/insertion_controller.h"
#include "platform/editor/synedit.h"
#include "platform/widgets/status_bar.h"
#include "shell/documents/tedytor.h"
#include "shell/main_window/tag.h"
#include "shell/settings/settings_record.h"
#include "support/dialog_script.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <optional>

// Each test builds its own environment and main window, waits for the window to start, then drives
// it through its public services or through actions found by object name. The results are read
// back as raw editor bytes, button states or status panel text. The tests share only the dialog
// script, which is made anew around each one, so they can run in any order. Within a test the
// order matters, because settings, the current document and button states carry over from step to
// step.
class TestMainWindowInsertion : public QObject {
    Q_OBJECT

    std::optional<vtest::DialogScript> m_dialogs;

private slots:
    // The optional lets the script be built before each test and destroyed after it, so a check on
    // its recorded calls covers that one test alone.
    void init() { m_dialogs.emplace(); }
    void cleanup() { m_dialogs.reset(); }

    void loadingAppliesTheTagCaseWithoutMarkingTheDocument()
    {
        vtest::TestEnvironment env;
        // The page mixes tag cases, leaves one value unquoted and holds two bytes above 127, so
        // one load shows what is rewritten and what must stay. The hex escapes end correctly
        // because the character after them is not a hex digit.
        const QByteArray page = "<Html>\r\n<Body bgcolor=White>\xA5\xB9</Body>\r\n</Html>\r\n";
        const QString first = env.write("first.html", page);
        const QString second = env.write("second.html", page);
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.PrzejdzDoDokumentu(first, true);  // the program's own default: upper case
        TEdytor *doc = window.AktualnyDokument();
        QVERIFY(doc);
        // Loading puts quotes round the value but keeps its own case: bgcolor=White becomes
        // BGCOLOR="White". The two bytes between the tags come through unchanged.
        QCOMPARE(doc->Edytor->text(), QByteArray("<HTML>\r\n<BODY BGCOLOR=\"White\">\xA5\xB9</BODY>\r\n</HTML>\r\n"));
        QVERIFY(!doc->Modyfikowany);
        // The document and its editor each keep their own modified flag, so both must be clear
        // after the load rewrote the text.
        QVERIFY(!doc->Edytor->modified());

        QVERIFY(vtest::choose(window.findChild<QAction *>("GMN97")));  // XHTML mode: lower case
        window.PrzejdzDoDokumentu(second, true);
        doc = window.AktualnyDokument();
        QCOMPARE(doc->Edytor->text(), QByteArray("<html>\r\n<body bgcolor=\"White\">\xA5\xB9</body>\r\n</html>\r\n"));
        QVERIFY(!doc->Modyfikowany);
        QCOMPARE(window.KodZnacznik("<BR>"), QByteArray("<br>"));

        // Closing asks nothing: each document is as it was opened.
        QVERIFY(vtest::choose(window.findChild<QAction *>("OpcZamknij")));
        // One choice closes one document, so the two opened files need two choices before the
        // count reaches 0.
        QVERIFY(vtest::choose(window.findChild<QAction *>("OpcZamknij")));
        QCOMPARE(window.IloscDokumentow(), 0);
        QVERIFY((*m_dialogs)->calls.isEmpty());
    }

    void servicesWorkOnTheCurrentDocument()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        // With no current document the result is empty, not the tag handed back unchanged.
        QCOMPARE(window.KodZnacznik("<b>"), QByteArray());  // no document
        QVERIFY(vtest::choose(window.OpcNowy));
        TSynEdit *editor = window.AktualnyEdytor();
        // The settings are written straight into the record and the very next call obeys them.
        // XHTML mode wins while the upper case setting is still 1, and it is switched off again so
        // that the insertions below give upper case.
        window.ustawienia().Konf_ZNC_Wielkie = 1;
        QCOMPARE(window.KodZnacznik("<a href='X'>"), QByteArray("<A HREF='X'>"));
        window.ustawienia().XHTMLEnabled = true;
        QCOMPARE(window.KodZnacznik("<A HREF='X'>"), QByteArray("<a href='X'>"));
        window.ustawienia().XHTMLEnabled = false;

        const int code = window.KodOperacji;
        // The 3 puts the caret after the three characters of the open tag, so the x of the next
        // call lands between the tags and the text becomes <B>x</B>.
        window.WstawPolecenie("<b>", "</b>", 3, 0, 0);
        window.WstawTresc("x");
        QCOMPARE(editor->text(), QByteArray("<B>x</B>"));
        QCOMPARE(window.KodOperacji, code);  // each service puts the caller's code back

        editor->setText("<html>\r\n<head>\r\n</head>\r\n<p>x</p>\r\n");
        window.WstawHead("<link>");
        QCOMPARE(editor->lines().line(3), QByteArray("<link>"));
        window.WielkoscTAGOW(false, false, false);
        QCOMPARE(editor->text(), QByteArray("<html>\r\n<head>\r\n<link>\r\n</head>\r\n<p>x</p>\r\n"));

        // The comment is never closed, so the text cannot be analysed. Nothing is changed then,
        // not even the complete tags in front of the comment, and the status bar reports the
        // error.
        editor->setText("<html><p>x</p><!-- open");
        window.WielkoscTAGOW(true, true, true);
        QCOMPARE(editor->text(), QByteArray("<html><p>x</p><!-- open"));
        QCOMPARE(window.Status->panelText(7), QString::fromUtf8("Błąd przy analizowaniu pliku."));

        // The flag on the document is enough to refuse all four services: the text stays as the
        // failed case change left it, and the tag code comes back empty.
        window.AktualnyDokument()->TylkoDoOdczytu = true;
        QCOMPARE(window.KodZnacznik("<b>"), QByteArray());
        window.WstawTresc("y");
        window.WstawPolecenie("<i>", "</i>", 3, 0, 0);
        window.WstawHead("<link>");
        QCOMPARE(editor->text(), QByteArray("<html><p>x</p><!-- open"));
    }

    void insertionButtonsFollowTheirTag()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QList<QToolButton *> buttons;
        for (int n = 1; n <= 3; ++n) {
            auto *button = new QToolButton(&window);
            button->setObjectName(QStringLiteral("OPCJA%1").arg(n));
            // A Qt button that is not checkable ignores setChecked, so without this the pressed
            // state could not be seen.
            button->setCheckable(true);
            shell::setTag(button, n == 3 ? 1001 : 1000);
            buttons << button;
        }
        // This button has a matching tag but not an OPCJA name. It must stay untouched, which
        // shows that the tag alone does not select a button.
        auto *other = new QToolButton(&window);
        other->setObjectName("Inny");
        shell::setTag(other, 1000);

        window.UstawDown(1000, true);
        QVERIFY(buttons[0]->isChecked() && buttons[1]->isChecked());
        QVERIFY(!buttons[2]->isChecked() && !other->isChecked());
        window.UstawDown(4242, false);  // no button carries it
        QVERIFY(buttons[0]->isChecked());
        // The value -1 addresses the insertion buttons whatever their tag, while 4242 above
        // matched none and so changed nothing.
        window.UstawDown(-1, false);
        QVERIFY(!buttons[0]->isChecked() && !buttons[1]->isChecked());

        window.UstawEnabled(-1, false);
        for (QToolButton *button : buttons)
            QVERIFY(!button->isEnabled());
        QVERIFY(other->isEnabled());
        QVERIFY(vtest::choose(window.OpcNowy));  // a new document enables them
        for (QToolButton *button : buttons)
            QVERIFY(button->isEnabled());
        QVERIFY(vtest::choose(window.findChild<QAction *>("OpcZamknij")));  // and closing the last one disables them
        for (QToolButton *button : buttons)
            QVERIFY(!button->isEnabled());
    }

    // The buttons whose state the design page mirrors show it on the real toolbars; a click
    // leaves it as it was.
    void realToolbarButtonsShowThemPressed()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        vtest::editorWith(window, "x");
        auto *bold = window.findChild<QAction *>(QStringLiteral("OPCJA19"));  // 1008, "Pogrubiona"
        auto *left = window.findChild<QAction *>(QStringLiteral("OPCJA15"));  // 1003, "Do lewej"
        auto *table = window.findChild<QAction *>(QStringLiteral("OPCJA41"));  // 1039: never shown pressed
        QVERIFY(bold && left && table);
        QToolBar *bar = window.wstawianie().PasekNarzedzi_HTML;
        // widgetForAction gives the widget the toolbar made for the action. Checking it as well as
        // the action shows that the state reaches what the user sees.
        auto *boldButton = qobject_cast<QToolButton *>(bar->widgetForAction(bold));
        QVERIFY(boldButton);
        window.UstawDown(1008, true);
        QVERIFY(bold->isChecked());
        QVERIFY(boldButton->isChecked());
        QVERIFY(!left->isChecked());
        // Triggering a checkable action normally flips it, so a pressed button would come up here.
        // It has to stay pressed, and the unpressed one chosen at the end has to stay up.
        QVERIFY(vtest::choose(bold));  // inserts, and the state stays the design page's
        QVERIFY(bold->isChecked());
        window.UstawDown(-1, false);
        QVERIFY(!bold->isChecked() && !boldButton->isChecked());
        // This action is not checkable, so asking for it to be pressed has no effect.
        window.UstawDown(1039, true);
        QVERIFY(!table->isCheckable() && !table->isChecked());
        QVERIFY(vtest::choose(left));
        QVERIFY(!left->isChecked());
    }
};

// The generated moc source is included below the class because Q_OBJECT is used in a .cpp file and
// the moc code needs the full class definition.
VORNIK_TEST_MAIN(TestMainWindowInsertion)
#include "tst_main_window_insertion.moc"
