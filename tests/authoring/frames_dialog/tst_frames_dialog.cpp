// The frames dialog: its frameset, frame and inline frame markup and the ready layouts, and
// the dialog through its menu item on the real main window.
#include "authoring/frames_dialog/frame_markup.h"
#include "authoring/frames_dialog/tramki.h"
#include "authoring/style_editor/tstyle.h"
#include "platform/editor/synedit.h"
#include "shell/language/language_loader.h"
#include "shell/settings/settings_record.h"
#include "support/dialog_item.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// Chooses the item and runs f on the frames dialog it opens; a dialog f left open is cancelled.
void wRamkach(TMGlowny &window, const char *pozycja, const std::function<void(TRamki &)> &f)
{
    // The last argument picks the button that ends a dialog f leaves open. With the cancel button,
    // a test that only reads the dialog writes nothing into the document.
    vtest::wOknie<TRamki>(
        window, pozycja, [&f](TRamki *okno) { f(*okno); },
        [](TRamki *okno) -> QWidget * { return okno->PrzyciskAnuluj; });
}

// What a style editor was opened with.
struct Edytor {
    // 1 when opened for an inline style, 2 when opened for a new class.
    int tag = 0;
    QString selektor;  // the rule it edits
};

// Answers the style editor the next click opens: an inline style sets border-width 2, a new
// class takes the name the scripted input box gives; both confirm.
void wEdytorzeStylu(Edytor &widziany)
{
    // Has to be queued before the click: the click does not return until the modal editor closes,
    // so the timer fires inside the editor's own event loop. widziany is held by reference and
    // must outlive that click.
    QTimer::singleShot(0, [&widziany] {
        auto *edytor = qobject_cast<TStyle *>(QApplication::activeModalWidget());
        QVERIFY(edytor);
        widziany.tag = edytor->Tag;
        // No current rule is a valid state and is recorded as an empty string.
        widziany.selektor = edytor->ListBox3->currentItem() ? edytor->ListBox3->currentItem()->text() : QString();
        // Only an inline style needs a value; it comes back to the frames dialog as "border-width:
        // 2; ". For a class the editor is confirmed unchanged.
        if (edytor->Tag == 1)
            edytor->ComboBox(30)->setEditText(QStringLiteral("2"));
        QTest::mouseClick(edytor->PrzyciskOK, Qt::LeftButton);
    });
}

}  // namespace

// The two data-driven tests call the markup functions directly and need no window. The others open
// the dialog through wRamkach, which returns only once the dialog is closed; values read from its
// fields are therefore copied out in the callback and compared afterwards.
class TestFramesDialog : public QObject {
    Q_OBJECT
private slots:
    // Each part but the last gets 100 divided by the count, rounded down, and the last takes " *",
    // which absorbs the remainder: 3 gives 33%, 33% and the star. The column "jest" is the
    // expected return value; for 0 and for an empty count it is false and the code stays empty.
    void frameset_data()
    {
        QTest::addColumn<QString>("liczba");
        QTest::addColumn<bool>("wiersze");
        QTest::addColumn<bool>("jest");
        QTest::addColumn<QString>("kod");
        // A single part has no percentage before it, only the star.
        QTest::newRow("1") << "1" << false << true << "<frameset cols=\" *\"></frameset>";
        QTest::newRow("3") << "3" << false << true << "<frameset cols=\"33%,33%, *\"></frameset>";
        QTest::newRow("4 rows") << "4" << true << true << "<frameset rows=\"25%,25%,25%, *\"></frameset>";
        QTest::newRow("10") << "10" << false << true
                            << "<frameset cols=\"10%,10%,10%,10%,10%,10%,10%,10%,10%, *\"></frameset>";
        QTest::newRow("0") << "0" << false << false << "";
        QTest::newRow("empty") << "" << false << false << "";
    }
    void frameset()
    {
        QFETCH(QString, liczba);
        QFETCH(bool, wiersze);
        // Starts empty, so the rows with a false result also prove that a refused count writes
        // nothing into it.
        QString kod;
        QTEST(authoring::kodZestawu(liczba, wiersze, {}, kod), "jest");
        QTEST(kod, "kod");
    }

    // Fixes the order of the attributes. With the XHTML suffix noresize must carry a value as
    // well, because XML has no attributes without one; the plain form is the bare word.
    void frames_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("sufiks");
        QTest::addColumn<QString>("kod");
        QTest::newRow("frame") << "frame"
                               << ""
                               << "<frame src=\"a.htm\" name=\"n\" marginwidth=\"0\" marginheight=\"5\" style=\"s\" "
                                  "scrolling=\"AUTO\" frameborder=\"1\" noresize>";
        QTest::newRow("frame XHTML") << "frame"
                                     << " /"
                                     << "<frame src=\"a.htm\" name=\"n\" marginwidth=\"0\" marginheight=\"5\" "
                                        "style=\"s\" scrolling=\"AUTO\" frameborder=\"1\" noresize=\"noresize\" />";
        QTest::newRow("iframe") << "iframe"
                                << ""
                                << "<iframe src=\"a.htm\" name=\"n\" marginwidth=\"0\" marginheight=\"5\" style=\"s\" "
                                   "scrolling=\"AUTO\" frameborder=\"1\" noresize>";
    }
    void frames()
    {
        QFETCH(QString, element);
        QFETCH(QString, sufiks);
        // obramowanie is left at its default, which is on: that is where frameborder="1" in the
        // expected code comes from.
        authoring::OpisRamki o;
        o.src = QStringLiteral("a.htm");
        o.name = QStringLiteral("n");
        o.marginwidth = QStringLiteral("0");
        o.marginheight = QStringLiteral("5");
        o.style = QStringLiteral("s");
        o.scrolling = QStringLiteral("AUTO");
        o.staly = true;
        QTEST(authoring::kodRamki(element, o, sufiks), "kod");
        o.obramowanie = false;
        o.staly = false;
        // With the border and the fixed size both off, scrolling is the last attribute and the
        // suffix follows it directly, as in scrolling="AUTO" />.
        QVERIFY(authoring::kodRamki(element, o, sufiks).endsWith(QStringLiteral("scrolling=\"AUTO\"") + sufiks + '>'));
    }

    // Every layout in upper-case tag mode through the dialog's own code.
    void layoutsInUpperCase()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        vtest::editorWith(window, "");
        // Switches the tags to upper case; set before the dialog opens.
        window.ustawienia().Konf_ZNC_Wielkie = 1;
        QList<QByteArray> uklady;
        wRamkach(window, "MPol3042", [&](TRamki &okno) {
            // The class belongs to the outermost frameset only. Nested framesets and the frames
            // must come out without it.
            okno.Edit9->setText(QStringLiteral("k"));
            // The code is only read here and the dialog is then cancelled, so the document stays
            // empty. Layouts are numbered from 1 but stored from 0: uklady[2] is layout 3.
            for (int i = 1; i <= 4; ++i)
                uklady << okno.uklad(i).toUtf8();
        });
        QCOMPARE(uklady.size(), 4);
        // Layout 3 is compared in full up to <NOFRAMES>; the loop below checks the rest for all
        // four layouts.
        QCOMPARE(uklady[2].left(uklady[2].indexOf("<NOFRAMES>")),
                 QByteArray("<FRAMESET ROWS=\"100, *\" CLASS=\"k\" FRAMEBORDER=\"0\" BORDER=\"0\">\r\n"
                            "  <FRAME SRC=\"adres.htm\" NAME=\"n_top\" MARGINHEIGHT=\"0\" MARGINWIDTH=\"0\" "
                            "FRAMEBORDER=\"0\" BORDER=\"0\">\r\n"
                            "  <FRAME SRC=\"adres.htm\" NAME=\"n_bottom\" MARGINHEIGHT=\"0\" MARGINWIDTH=\"0\" "
                            "FRAMEBORDER=\"0\" BORDER=\"0\">\r\n"
                            "</FRAMESET>\r\n"));
        QVERIFY(uklady[0].startsWith("<FRAMESET ROWS=\"100, *\" CLASS=\"k\""));
        // A nested frameset is indented by two spaces and its frames by five, and it repeats the
        // border attributes but not the class.
        QVERIFY(uklady[0].contains("\r\n  <FRAMESET COLS=\"100, *\" FRAMEBORDER=\"0\" BORDER=\"0\">\r\n     <FRAME "));
        QVERIFY(uklady[0].contains("NAME=\"n_right\""));
        QVERIFY(uklady[1].startsWith("<FRAMESET COLS=\"100, *\""));
        QVERIFY(uklady[3].startsWith("<FRAMESET ROWS=\"*, 50\""));
        for (const QByteArray &u : uklady) {
            QVERIFY(u.contains("<NOFRAMES>\r\n"));
            QVERIFY(u.endsWith("<BR>\r\n</NOFRAMES>\r\n"));
            // Two message lines, each closed by its own <BR>; the last one stands right before
            // </NOFRAMES>.
            QCOMPARE(u.count("<BR>\r\n"), 2);
        }
    }

    void xhtmlLayoutEndsMessageLinesWithAnEmptyElement()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        vtest::editorWith(window, "");
        // Set on the window before the dialog is opened, since the layout takes its suffix from
        // the context the window provides.
        window.SufiksXHTML = QStringLiteral(" /");
        QByteArray uklad;
        wRamkach(window, "MPol3042", [&](TRamki &okno) { uklad = okno.uklad(4).toUtf8(); });
        QCOMPARE(uklad.count("<br />\r\n"), 2);
        QVERIFY(!uklad.contains("<BR>"));
        // Either letter case of the attribute will do; the point is the suffix at the end of a
        // frame's line.
        QVERIFY(uklad.contains("BORDER=\"0\" />\r\n") || uklad.contains("border=\"0\" />\r\n"));
    }

    void framesetCaretEndsBetweenItsTags()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        TSynEdit *editor = vtest::editorWith(window, "<body></body>");
        // Column 7 is just after "<body>", which has six characters.
        editor->setCaretXY({1, 7});
        bool otwarte = false;
        wRamkach(window, "MPol3042", [&](TRamki &okno) {
            okno.ComboBox1->setCurrentIndex(1);
            okno.ComboBox2->setEditText({});
            QTest::mouseClick(okno.PrzyciskOK, Qt::LeftButton);  // no count: nothing happens
            // Remembered rather than checked on the spot; a dialog that had closed at the empty
            // count would show here as false.
            otwarte = okno.isVisible();
            QCOMPARE(okno.findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("Ilość wierszy:"));
            // Zero is refused like an empty count, this time through Return instead of the button,
            // and the dialog must still be open afterwards.
            okno.ComboBox2->setEditText(QStringLiteral("0"));
            vtest::pressKey(okno.ComboBox2, Qt::Key_Return);
            otwarte = otwarte && okno.isVisible();
            // The first valid count: Return now inserts the frameset and closes the dialog. Index
            // 1 of the direction list means rows, and 4 gives three times 25% and the star.
            okno.ComboBox2->setEditText(QStringLiteral("4"));
            vtest::pressKey(okno.ComboBox2, Qt::Key_Return);
        });
        QVERIFY(otwarte);
        QCOMPARE(editor->text(), QByteArray("<body><FRAMESET ROWS=\"25%,25%,25%, *\"></FRAMESET></body>"));
        // qstrlen leaves out the terminating zero, hence the + 1: the text before the caret has 38
        // characters and the caret stands in column 39, between the opening and closing tags.
        QCOMPARE(editor->caretXY().column, int(qstrlen("<body><FRAMESET ROWS=\"25%,25%,25%, *\">")) + 1);
    }

    // The label of the count follows the direction in the interface language.
    void countLabelFollowsTheDirectionInEnglish()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript dialogs;
        // Stored before the window is made, so that the window starts in that language.
        QVERIFY(shell::zapiszJezyk(platform::RegRoot::CurrentUser, QStringLiteral("Data\\English.lng")));
        TMGlowny window({QStringLiteral("vornik")});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(vtest::startedUp(window));
        vtest::editorWith(window, "");
        QStringList podpisy;
        wRamkach(window, "MPol3042", [&](TRamki &okno) {
            podpisy << okno.Label2->text();
            // Switching to rows and back proves that the label is set on each change and not only
            // when the dialog opens.
            okno.ComboBox1->setCurrentIndex(1);
            podpisy << okno.Label2->text();
            okno.ComboBox1->setCurrentIndex(0);
            podpisy << okno.Label2->text();
        });
        QCOMPARE(podpisy, (QStringList{"Number of columns:", "Number of rows:", "Number of columns:"}));
        QVERIFY(vtest::choose(window.OpcZamknijWszystkie));
    }

    // The style and class buttons of the three pages open the style editor for their element
    // and fill their own field.
    void styleAndClassButtonsFillTheirFields()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        vtest::editorWith(window, "<html><head></head><body></body></html>");
        // One name for each of the three class buttons, used up in the order of the clicks.
        shown.dialogs()->inputs << QStringLiteral("k1") << QStringLiteral("k2") << QStringLiteral("k3");
        QList<Edytor> edytory;
        QStringList pola;
        wRamkach(window, "MPol3042", [&](TRamki &okno) {
            // For each page the style button comes first and the class button second. The checks
            // after the dialog rely on this order: an even index is a style, an odd one a class.
            const struct {
                QWidget *strona;
                QToolButton *przycisk;
                QLineEdit *pole;
            } przyciski[] = {
                {okno.TabSheet1, okno.SpeedButton5, okno.Edit8}, {okno.TabSheet1, okno.SpeedButton6, okno.Edit9},
                {okno.TabSheet2, okno.SpeedButton3, okno.Edit3}, {okno.TabSheet2, okno.SpeedButton7, okno.Edit4},
                {okno.TabSheet3, okno.SpeedButton8, okno.Edit6}, {okno.TabSheet3, okno.SpeedButton9, okno.Edit7}};
            for (const auto &p : przyciski) {
                // A button can be clicked only while its page is the current one.
                okno.PageControl1->setCurrentWidget(p.strona);
                Edytor e;
                wEdytorzeStylu(e);
                QTest::mouseClick(p.przycisk, Qt::LeftButton);
                // By now the editor has closed and the timer has filled e, because the click
                // waited for it.
                edytory << e;
                pola << p.pole->text();
            }
        });
        QCOMPARE(edytory.size(), 6);
        const char *elementy[] = {"frameset", "frameset", "frame", "frame", "iframe", "iframe"};
        for (int i = 0; i < 6; ++i) {
            // Index 0 gives tag 1 for the style and index 1 gives tag 2 for the class, and so on
            // for each pair. The selected rule is compared for styles only, where it must be the
            // element of that page.
            QCOMPARE(edytory[i].tag, i % 2 + 1);
            if (i % 2 == 0)
                QCOMPARE(edytory[i].selektor, QLatin1String(elementy[i]));
        }
        QCOMPARE(pola, (QStringList{"border-width: 2; ", "k1", "border-width: 2; ", "k2", "border-width: 2; ", "k3"}));
    }

    // A style editor that cannot be made shows message slot 4 and leaves the field alone.
    void failingStyleEditorShowsSlotFour()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        vtest::editorWith(window, "");
        // Throwing bad_alloc in place of building the editor takes the dialog down its
        // out-of-memory path without using up any memory.
        authoring::fabrykaEdytoraStylu() = [](const authoring::KontekstWstawiania &, QWidget *, const QString &,
                                              int) -> std::unique_ptr<TStyle> { throw std::bad_alloc(); };
        const auto przywroc = qScopeGuard(
            [fabryka = authoring::fabrykaEdytoraStylu()] { authoring::fabrykaEdytoraStylu() = fabryka; });
        QStringList pola;
        wRamkach(window, "MPol3042", [&](TRamki &okno) {
            // The fields are filled beforehand, so a value cleared or overwritten after the
            // failure would be noticed.
            okno.Edit8->setText(QStringLiteral("color: red"));
            QTest::mouseClick(okno.SpeedButton5, Qt::LeftButton);
            okno.PageControl1->setCurrentWidget(okno.TabSheet3);
            okno.Edit7->setText(QStringLiteral("k"));
            QTest::mouseClick(okno.SpeedButton9, Qt::LeftButton);
            pola << okno.Edit8->text() << okno.Edit7->text();
        });
        QCOMPARE(pola, (QStringList{"color: red", "k"}));
        // One message for each of the two clicks, and no input box or other dialog besides them.
        QCOMPARE(shown.dialogs()->calls.size(), 2);
        for (const platform::DialogCall &c : shown.dialogs()->calls) {
            QCOMPARE(c.kind, QStringLiteral("message"));
            QCOMPARE(c.text, QStringLiteral("Za mało pamięci na otwarcie okna."));
        }
    }

    // The browse buttons put the chosen file's path from the document into their src field;
    // a cancelled file dialog changes nothing.
    void browseButtonsGiveThePathFromTheDocument()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        // The document and the frame files share the folder site, so site/ramki/gora.htm must come
        // out as ramki/gora.htm.
        const QString strona = shown.env().write(QStringLiteral("site/strona.htm"), "");
        const QString ramka = shown.env().write(QStringLiteral("site/ramki/gora.htm"), "");
        const QString wewnetrzna = shown.env().write(QStringLiteral("site/ramki/obok.htm"), "");
        // The document has to be open under its own path first, since the browse buttons work out
        // the path from it.
        window.OtworzDokument(strona);
        // Two answers for three clicks: the third file dialog finds none left and counts as
        // cancelled.
        shown.dialogs()->openResults << QStringList{ramka} << QStringList{wewnetrzna};
        QStringList pola;
        wRamkach(window, "MPol3042", [&](TRamki &okno) {
            okno.PageControl1->setCurrentWidget(okno.TabSheet2);
            QTest::mouseClick(okno.SpeedButton4, Qt::LeftButton);
            okno.PageControl1->setCurrentWidget(okno.TabSheet3);
            QTest::mouseClick(okno.SpeedButton10, Qt::LeftButton);
            pola << okno.Edit2->text() << okno.Edit12->text();
            QTest::mouseClick(okno.SpeedButton10, Qt::LeftButton);  // cancelled
            pola << okno.Edit12->text();
            // OK inserts the element of the page in view, here the inline frame, and not the frame
            // filled in earlier on the other page.
            QTest::mouseClick(okno.PrzyciskOK, Qt::LeftButton);
        });
        QCOMPARE(pola, (QStringList{"ramki/gora.htm", "ramki/obok.htm", "ramki/obok.htm"}));
        // The cancelled dialog counts too: it was opened, it just gave no file.
        QCOMPARE(shown.dialogs()->count(QStringLiteral("open")), 3);
        QVERIFY2(window.AktualnyEdytor()->text().startsWith("<IFRAME SRC=\"ramki/obok.htm\""),
                 window.AktualnyEdytor()->text());
    }

    void framePageThroughOk()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        TSynEdit *editor = vtest::editorWith(window, "");
        wRamkach(window, "MPol3042", [](TRamki &okno) {
            okno.PageControl1->setCurrentWidget(okno.TabSheet3);
            okno.Edit12->setText(QStringLiteral("b.htm"));
            // Emptied fields must leave no attribute behind. Together with the border switched
            // off, only SRC and the default SCROLLING remain.
            okno.ComboBox6->setEditText({});
            okno.ComboBox7->setEditText({});
            okno.CheckBox4->setChecked(false);
            QTest::mouseClick(okno.PrzyciskOK, Qt::LeftButton);
        });
        QCOMPARE(editor->text(), QByteArray("<IFRAME SRC=\"b.htm\" SCROLLING=\"AUTO\">"));
    }

    // A double click on a layout picture inserts that layout at once, without OK.
    void readOnlyDocumentGetsNoLayout()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        TSynEdit *editor = vtest::editorWith(window, "abc");
        editor->setReadOnly(true);
        wRamkach(window, "MPol3042", [](TRamki &okno) { QTest::mouseDClick(okno.Image3, Qt::LeftButton); });
        QCOMPARE(editor->text(), QByteArray("abc"));
        // The same double click on a writable document shows that the first one failed because of
        // the read-only state and not because the click missed.
        editor->setReadOnly(false);
        wRamkach(window, "MPol3042", [](TRamki &okno) { QTest::mouseDClick(okno.Image3, Qt::LeftButton); });
        QVERIFY(editor->text().startsWith("abc<FRAMESET ROWS=\"100, *\""));
        QVERIFY(editor->text().endsWith("</NOFRAMES>\r\n"));
    }
};

VORNIK_TEST_MAIN(TestFramesDialog)
#include "tst_frames_dialog.moc"
