// Code pages through the real main window: the "Konwertuj" menus on selections, the code-page
// menu with status panel 3, and the code page found when a file is loaded.
#include "app/main_window/tmglowny.h"
#include "platform/editor/synedit.h"
#include "platform/widgets/status_bar.h"
#include "shell/code_pages/code_pages_controller.h"
#include "shell/documents/tedytor.h"
#include "shell/editing/edit_controller.h"
#include "shell/settings/settings_record.h"
#include "support/main_window_item.h"
#include "support/open_menu.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/user_choice.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace {

// Windows-1250: "zażółć gęślą" and "jaźń x".
const QByteArray kTekst = "za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9\r\nja\x9F\xF1 x";

// Looks an action up by its object name, which is case-sensitive. The result is null when the
// window has no action of that name, so use it only with names the main window sets.
QAction *item(const TMGlowny &window, const char *name) { return window.findChild<QAction *>(name); }

}  // namespace

// QTest::addColumn and QFETCH keep the value in a QVariant, so the type must be declared to the
// meta-type system, at global scope and before its first use below.
Q_DECLARE_METATYPE(BufferCoord)

class TestMainWindowCodePages : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the two ends of the selection, the whole text expected after the conversion
    // and what is still selected then. Positions are line and column, counted from 1, and the end
    // column is not part of the selection.
    void konwertujMenuOnSelection_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<bool>("column");
        QTest::addColumn<BufferCoord>("from");
        QTest::addColumn<BufferCoord>("to");
        QTest::addColumn<QByteArray>("converted");
        QTest::addColumn<QByteArray>("selectedAfter");
        // Columns 1 to 6 are the first word. The normal selection is gone after the conversion,
        // hence the empty last value.
        QTest::newRow("Edit menu, normal selection")
            << "MN_WszystkoWielkimi" << false << BufferCoord{1, 1} << BufferCoord{1, 7}
            << QByteArray("ZA\xAF\xD3\xA3\xC6 g\xEA\x9Cl\xB9\r\nja\x9F\xF1 x") << QByteArray();
        // The corners {1,1} and {2,5} span columns 1 to 4 of both lines, so the last two letters
        // of the first word stay small. A block stays selected, and its text comes back with one
        // CRLF between the two pieces.
        QTest::newRow("context menu, column block")
            << "Wszystkowielkimi1" << true << BufferCoord{1, 1} << BufferCoord{2, 5}
            << QByteArray("ZA\xAF\xD3\xB3\xE6 g\xEA\x9Cl\xB9\r\nJA\x8F\xD1 x")
            << QByteArray("ZA\xAF\xD3\r\nJA\x8F\xD1");
        QTest::newRow("nothing selected: the whole text")
            << "MN_WszystkoWielkimi" << false << BufferCoord{2, 3} << BufferCoord{2, 3}
            << QByteArray("ZA\xAF\xD3\xA3\xC6 G\xCA\x8CL\xA5\r\nJA\x8F\xD1 X") << QByteArray();
    }
    void konwertujMenuOnSelection()
    {
        QFETCH(QString, menuItem);
        QFETCH(bool, column);
        QFETCH(BufferCoord, from);
        QFETCH(BufferCoord, to);
        QFETCH(QByteArray, converted);
        QFETCH(QByteArray, selectedAfter);
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        window.PrzejdzDoDokumentu(env.write("polski.txt", kTekst), true);
        TSynEdit *editor = window.AktualnyEdytor();
        if (column)
            editor->setSelectionMode(TSynEdit::SelectionMode::Column);
        editor->setSelection(from, to);
        {
            // The enabled state of both submenus is read while the Edit menu is open; it must
            // follow whether anything is selected.
            const vtest::OpenMenu edycja(window.menuBar(), window.MEdycja);
            QVERIFY(edycja.isOpen());
            QCOMPARE(window.MNZmienLitery->menuAction()->isEnabled(), from != to);
            QCOMPARE(window.MNZmienLitery2->menuAction()->isEnabled(), from != to);
        }

        if (from != to) {
            QVERIFY(vtest::chooseInWindow(window, item(window, qPrintable(menuItem))));
        } else {
            // Both submenus are disabled without a selection: no menu leads a user to the
            // whole-text conversion, which the handler still does for its items.
            window.KonwertujWyraz(item(window, qPrintable(menuItem)));
        }
        QCOMPARE(editor->text(), converted);
        QCOMPARE(editor->selText(), selectedAfter);
        // The caret ends at the end of the old selection. In the row with nothing selected that is
        // where it already stood, so converting the whole text must not move it.
        if (!column)
            QCOMPARE(editor->caretXY(), to);
        QVERIFY(window.AktualnyDokument()->Modyfikowany);

        {
            const vtest::OpenMenu edycja(window.menuBar(), window.MEdycja);
            QVERIFY(edycja.isOpen());
            QVERIFY(window.edycja().OpcCofnij->isEnabled());
        }
        // Choosing Undo once must bring back the complete text, also for the column block, where
        // two separate pieces of two lines have changed.
        QVERIFY(vtest::choose(window.edycja().OpcCofnij));  // one step
        QCOMPARE(editor->text(), kTekst);
    }

    void codePageMenuSetsPanelAndCheckMark()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        QVERIFY(vtest::showStarted(window));
        QCOMPARE(window.kodowania().GMN59->actions().size(), 10);
        QCOMPARE(item(window, "KCOR")->text(), QString("CorelDraw"));
        window.PrzejdzDoDokumentu(env.write("polski.txt", kTekst), true);
        TEdytor *document = window.AktualnyDokument();
        // The document keeps its code page as a number, here 2 for Windows-1250 and below 4 for
        // Mazovia. The same number indexes ZnakiKodowan.
        QCOMPARE(document->Kodowanie, 2);
        QCOMPARE(window.Status->panelText(3), QString("Windows-1250"));
        QVERIFY(item(window, "KWIN")->isChecked());

        QVERIFY(vtest::choose(item(window, "KMAZ")));
        QCOMPARE(document->Kodowanie, 4);
        QCOMPARE(window.Status->panelText(3), QString("Mazovia (Windows-1250)"));
        QCOMPARE(window.Status->panel(3)->minimumWidth(), 180);
        QVERIFY(item(window, "KMAZ")->isChecked());
        QVERIFY(!item(window, "KWIN")->isChecked());
        QCOMPARE(window.kodowania().ZnakiKodowania, window.kodowania().ZnakiKodowan[4]);
        QVERIFY(window.kodowania().ZnakiSlowa.test('q'));
        QCOMPARE(window.AktualnyEdytor()->text(), kTekst);  // only the label changes
        for (int i = 0; i < 30; ++i)
            window.RozneCzasTimer();  // the status refresh keeps the original named
        QCOMPARE(window.Status->panelText(3), QString("Mazovia (Windows-1250)"));

        // The code page belongs to the document, not to the window: a new page shows its own, and
        // going back to document 0 brings its Mazovia label and check mark back.
        QVERIFY(vtest::choose(window.OpcNowy));
        QCOMPARE(window.Status->panelText(3), QString("ISO 8859-2"));
        QVERIFY(item(window, "KISO")->isChecked());
        QVERIFY(!item(window, "KMAZ")->isChecked());
        QVERIFY(vtest::chooseDocument(window, 0));
        QCOMPARE(window.Status->panelText(3), QString("Mazovia (Windows-1250)"));
        QVERIFY(item(window, "KMAZ")->isChecked());
    }

    // Both rows load the same CP852 bytes. Only the setting differs, and with it the page the
    // document ends up with: 3 when the bytes are judged, 1 when they are not.
    void codePageFoundOnLoad_data()
    {
        QTest::addColumn<bool>("detect");
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QString>("panel");
        QTest::newRow("Konf_RozpoznajKod on") << true << 3 << "IBM (CP852)";
        QTest::newRow("Konf_RozpoznajKod off") << false << 1 << "ISO 8859-2";
    }
    void codePageFoundOnLoad()
    {
        QFETCH(bool, detect);
        QFETCH(int, codePage);
        QFETCH(QString, panel);
        vtest::TestEnvironment env;
        TMGlowny window({});
        // Both settings must be in place before the page is opened, since the load acts on them.
        window.ustawienia().Konf_RozpoznajKod = detect;
        window.ustawienia().Konf_CzytajKonwertuj = -1;  // no conversion on load: the code page as found
        // The "c" is written as \x63 because a hex escape takes in every hex digit that follows:
        // "\xA5c" would be read as one oversized character.
        window.PrzejdzDoDokumentu(env.write("cp852.txt", "zaj\xA5\x63 \x86ma"), true);  // "zając ćma"
        QCOMPARE(window.AktualnyDokument()->Kodowanie, codePage);
        QCOMPARE(window.AktualnyDokument()->OryginalneKodowanie, codePage);
        QCOMPARE(window.Status->panelText(3), panel);
        // Asked directly, the window finds CP852 in both rows, so this call does not depend on
        // Konf_RozpoznajKod.
        QCOMPARE(window.RozpoznajKodowanieDokumentu(), 3);
        QCOMPARE(window.RozpoznajKodowanie(QByteArray()), 0);  // an empty text is not the document
        QCOMPARE(window.NaWielkie('\xA5'), '\xA4');  // ą to Ą in CP852
        // The source is given as -2, not as a page number, and is still read as CP852: A5 is "ą"
        // there and becomes B9, its place in Windows-1250 (page 2).
        QCOMPARE(window.Konwertuj(-2, 2, "\xA5"), QByteArray("\xB9"));

        // Polish letters only near the end of a long file: the end of the text is judged too.
        window.PrzejdzDoDokumentu(env.write("end.txt", QByteArray(3000, 'x') + "\r\nzaj\xA5\x63 \x86ma"), true);
        QCOMPARE(window.AktualnyDokument()->Kodowanie, codePage);
    }
};

// The .moc file has to be included after this, because a class with Q_OBJECT is defined in the
// .cpp itself.
VORNIK_TEST_MAIN(TestMainWindowCodePages)
#include "tst_main_window_code_pages.moc"
