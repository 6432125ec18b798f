// The font dialog: its parts, and the element it puts around the selection through the real
// "Czcionka" item of the main window.
#include "authoring/dialogs/style_group.h"
#include "authoring/font_dialog/font_code.h"
#include "authoring/font_dialog/twstawczcionke.h"
#include "authoring/insertion/design_page.h"
#include "authoring/insertion/insertion_controller.h"
#include "platform/editor/synedit.h"
#include "support/active_window.h"
#include "support/dialog_item.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <functional>

namespace {

// Design page that reports itself visible, always hands out the same selection and collects each
// pasted fragment in wklejone, so a test sees both the markup and how many times it was pasted.
class StronaWidoczna : public authoring::StronaProjektu {
public:
    bool widoczna() const override { return true; }
    QByteArray zaznaczonyHTML() const override { return "x<i>y</i>"; }
    void wklejHTML(const QByteArray &html) override { wklejone << html; }
    QList<QByteArray> wklejone;
};

// Goes through the menu item, so the insertion controller supplies the context. A callback that
// leaves the dialog open still ends with the element inserted; the tests below count on that and
// press OK or Return only when the key itself matters.
void czcionka(TMGlowny &window, const std::function<void(TWstawCzcionka *)> &w)
{
    vtest::wOknie<TWstawCzcionka>(window, "MPol3009", w);
}

}  // namespace

// Lets the description travel through a QTest data column. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(authoring::OpisCzcionki)

class TestFontDialog : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a description and the suffix for an element without a closing tag, then the
    // two expected halves. Markup is lower-case at this level; the tag case is applied later, on
    // the way into the document.
    void parts_data()
    {
        QTest::addColumn<authoring::OpisCzcionki>("opis");
        QTest::addColumn<QString>("sufiks");
        QTest::addColumn<QString>("otwarcie");
        QTest::addColumn<QString>("zamkniecie");
        // Empty fields write no attribute at all, not even an empty one.
        authoring::OpisCzcionki pusty;
        QTest::newRow("nothing") << pusty << ""
                                 << "<font>"
                                 << "</font>";
        authoring::OpisCzcionki pola;
        // The flags nest in array order, b outermost and sub innermost, and the closing half lists
        // them in reverse.
        pola.wewnatrz.fill(true);
        QTest::newRow("every box") << pola << ""
                                   << "<font><b><u><i><strike><sup><sub>"
                                   << "</sub></sup></strike></i></u></b></font>";
        authoring::OpisCzcionki wszystko;
        wszystko.face = QStringLiteral("Arial");
        wszystko.color = QStringLiteral("#FF0000");
        wszystko.size = QStringLiteral("+1");
        wszystko.style = QStringLiteral("a:b");
        wszystko.klasa = QStringLiteral("k");
        wszystko.id = QStringLiteral("i");
        wszystko.wewnatrz[0] = true;
        // The suffix is " /" here but must not show, because <font> has a closing tag.
        QTest::newRow("attributes in order")
            << wszystko << " /"
            << "<font face=\"Arial\" color=\"#FF0000\" size=\"+1\" style=\"a:b\" class=\"k\" id=\"i\"><b>"
            << "</b></font>";
        authoring::OpisCzcionki bazowa = wszystko;
        // The bold flag is still set from the copied description, yet no <b> may appear: a base
        // font encloses nothing, so its closing half is empty and the suffix goes before ">".
        bazowa.bazowa = true;
        QTest::newRow("base font, XHTML")
            << bazowa << " /"
            << "<basefont face=\"Arial\" color=\"#FF0000\" size=\"+1\" style=\"a:b\" class=\"k\" id=\"i\" />"
            << "";
    }
    void parts()
    {
        QFETCH(authoring::OpisCzcionki, opis);
        QFETCH(QString, sufiks);
        QFETCH(QString, otwarcie);
        QFETCH(QString, zamkniecie);
        const authoring::CzesciCzcionki c = authoring::czesciCzcionki(opis, sufiks);
        QCOMPARE(c.otwarcie, otwarcie);
        QCOMPARE(c.zamkniecie, zamkniecie);
    }

    void nothingSelectedLeavesTheCaretBetween()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, "ab");
        editor->setCaretXY({1, 2});
        czcionka(window, [](TWstawCzcionka *okno) {
            // The first row of the face list is blank, and at least one more row has to follow it.
            QCOMPARE(okno->ListBox1->item(0)->text(), QString());
            QVERIFY(okno->ListBox1->count() > 1);
        });
        QCOMPARE(editor->text(), QByteArray("a<FONT></FONT>b"));
        // "<FONT>" is six characters, so the caret moves from column 2 to 8, between the two tags.
        QCOMPARE(editor->caretXY().column, 2 + 6);
    }

    // One undo step takes the element away again; the selection's own tags take the tag case.
    void selectionIsWrappedInOneUndoStep()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        // The third argument is the part of the text to select, here "a<b>c" without the
        // surrounding x and y.
        TSynEdit *editor = vtest::editorWith(window, "x a<b>c y", "a<b>c");
        czcionka(window, [](TWstawCzcionka *okno) {
            okno->CheckBox[0]->setChecked(true);
            okno->ComboBox1->setCurrentIndex(1);
        });
        QCOMPARE(editor->text(), QByteArray("x <FONT SIZE=\"+1\"><B>a<B>c</B></FONT> y"));
        // sizeof counts the terminating zero, so for these 37 characters it gives 38, the 1-based
        // column just after </FONT>.
        QCOMPARE(editor->caretXY().column, int(sizeof("x <FONT SIZE=\"+1\"><B>a<B>c</B></FONT>")));
        // The single undo must also bring back the lower-case <b>, so the case change and the
        // wrapping belong to one step.
        editor->undo();
        QCOMPARE(editor->text(), QByteArray("x a<b>c y"));
    }

    // Letters outside Windows-1250 typed into the class field go around a selection of a UTF-8
    // page as they are.
    void typedLettersWrapASelectionOfAUtf8Page()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        window.PrzejdzDoDokumentu(shown.env().write(QStringLiteral("strona.htm"), "<p>żółw</p>\r\nabc"), true);
        TSynEdit *editor = window.AktualnyEdytor();
        // Precondition of the test: the page must be held as UTF-8 bytes, otherwise the letters
        // below would not exercise that path.
        QVERIFY(editor->byteForm() == TSynEdit::ByteForm::Utf8);
        editor->setSelection({2, 1}, {2, 4});
        czcionka(window, [](TWstawCzcionka *okno) {
            // Keys go to whichever widget has the focus, so the dialog must be active before the
            // click moves the focus into the field.
            QVERIFY(vtest::activate(okno));
            QTest::mouseClick(okno->Style->Edit9, Qt::LeftButton);
            vtest::typeKeys(QApplication::focusWidget(), QString::fromUtf8("Błąd ж €"));
            vtest::pressKey(QApplication::focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(editor->linesText(2, 2), QByteArray("<FONT CLASS=\"Błąd ж €\">abc</FONT>"));
        // Columns count characters, not bytes: the wrapped line has 33 characters and the caret
        // ends at 34, although the same line takes 38 bytes in UTF-8.
        QCOMPARE(editor->caretXY(),
                 (BufferCoord{2, int(QString::fromUtf8("<FONT CLASS=\"Błąd ж €\">abc</FONT>").size()) + 1}));
    }

    // With a visible design page the element goes there instead of into the source. The
    // selection's own <i> keeps its lower case, unlike tags selected in the source editor.
    void designPageGetsTheSelectionWrapped()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        vtest::editorWith(window, "<p>a</p>");
        StronaWidoczna strona;
        window.wstawianie().StronaProjektu = &strona;
        // strona is destroyed before window, so the pointer is cleared first; the guard, declared
        // last, runs before either of them goes.
        const auto odlacz = qScopeGuard([&window] { window.wstawianie().StronaProjektu = nullptr; });
        czcionka(window, [](TWstawCzcionka *okno) { okno->CheckBox[2]->setChecked(true); });
        // The dialog's parts take the tag case (upper by default) there too.
        QCOMPARE(strona.wklejone, QList<QByteArray>{"<FONT><I>x<i>y</i></I></FONT>"});
        QCOMPARE(window.AktualnyEdytor()->text(), QByteArray("<p>a</p>"));
    }

    void baseFontDisablesTheRestAndSizeTakesDigits()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, "");
        czcionka(window, [](TWstawCzcionka *okno) {
            // Typing drops the plus sign, while choosing a ready entry, as in the undo test, can
            // still give "+1".
            vtest::typeKeys(okno->ComboBox1, QStringLiteral("+2"));
            QCOMPARE(okno->ComboBox1->currentText(), QStringLiteral("2"));
            QTest::mouseClick(okno->CheckBox[6], Qt::LeftButton);
            for (int i = 0; i < 6; ++i)
                QVERIFY(!okno->CheckBox[size_t(i)]->isEnabled());
            QVERIFY(!okno->Style->Edit8->isEnabled());
            QVERIFY(!okno->Style->Edit10->isEnabled());
            QTest::mouseClick(okno->CheckBox[6], Qt::LeftButton);
            QVERIFY(okno->CheckBox[0]->isEnabled());
            QVERIFY(okno->Style->Edit9->isEnabled());
            // The third click leaves the base font ticked, so the dialog inserts <BASEFONT>, with
            // the size kept and no closing tag.
            QTest::mouseClick(okno->CheckBox[6], Qt::LeftButton);
        });
        QCOMPARE(editor->text(), QByteArray("<BASEFONT SIZE=\"2\">"));
    }

    void paletteColoursTheButton()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, "");
        authoring::KontekstWstawiania k;
        k.dokument = window.AktualnyDokument();
        // One answer for each click: an empty string for a palette closed without a choice, then a
        // lower-case colour that must come out in upper case. A further click would take from an
        // empty list.
        QStringList wybory{QString(), QStringLiteral("#00ff80")};
        k.paleta = [&wybory] { return wybory.takeFirst(); };
        // Built directly from a hand-filled context rather than through the menu; the tags come
        // out in lower case here.
        TWstawCzcionka okno(k);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QTest::mouseClick(okno.BitBtn1, Qt::LeftButton);  // nothing picked
        QVERIFY(!okno.BitBtn1->font().bold());
        QVERIFY(okno.opis().color.isEmpty());
        QTest::mouseClick(okno.BitBtn1, Qt::LeftButton);
        QVERIFY(okno.BitBtn1->font().bold());
        QVERIFY(okno.BitBtn1->styleSheet().contains(QStringLiteral("#00FF80")));
        QTest::mouseClick(okno.PrzyciskOK, Qt::LeftButton);
        QCOMPARE(editor->text(), QByteArray("<font color=\"#00FF80\"></font>"));
    }
};

VORNIK_TEST_MAIN(TestFontDialog)
#include "tst_font_dialog.moc"
