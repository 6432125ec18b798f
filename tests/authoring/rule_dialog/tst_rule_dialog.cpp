// The rule dialog: its tag, and what the real "Pozioma linia" item inserts.
#include "authoring/dialogs/style_group.h"
#include "authoring/rule_dialog/rule_code.h"
#include "authoring/rule_dialog/tpoziomalinia.h"
#include "authoring/style_editor/tstyle.h"
#include "platform/editor/synedit.h"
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
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// Presses the window's item; w works the dialog, which Enter in ComboBox3 then confirms.
void linia(TMGlowny &window, const std::function<void(TPoziomaLinia *)> &w)
{
    // w is captured by copy, so the inner function does not depend on the caller's object still
    // being there when the dialog runs it.
    vtest::wOknie<TPoziomaLinia>(window, "MPol3006", [w](TPoziomaLinia *okno) {
        w(okno);
        // w may have closed the dialog itself, and then there is nothing left to confirm.
        if (okno->isVisible())
            vtest::pressKey(okno->ComboBox3, Qt::Key_Return);
    });
}

}  // namespace

Q_DECLARE_METATYPE(authoring::OpisLinii)

class TestRuleDialog : public QObject {
    Q_OBJECT
private slots:
    void tag_data()
    {
        QTest::addColumn<authoring::OpisLinii>("opis");
        QTest::addColumn<QString>("sufiks");
        QTest::addColumn<QString>("kod");
        // The suffix goes right before the closing bracket and brings its own blank: "<hr", " /"
        // and ">" give the XHTML form, an empty suffix the plain one.
        QTest::newRow("empty") << authoring::OpisLinii{} << " /"
                               << "<hr />";
        authoring::OpisLinii cien;
        // Only these two fields are set. The others are empty and must leave no attribute behind,
        // not even one with empty quotes.
        cien.noshade = true;
        cien.color = QStringLiteral("#102030");
        QTest::newRow("noshade before color") << cien << ""
                                              << "<hr noshade color=\"#102030\">";
        // The values are given by position: width, align, size, style, class, id, noshade, color.
        // The expected tag has its attributes in the same order, so a field added in the middle of
        // the struct would shift the values here.
        authoring::OpisLinii wszystko{QStringLiteral("50%"),
                                      QStringLiteral("LEFT"),
                                      QStringLiteral("3"),
                                      QStringLiteral("a:b"),
                                      QStringLiteral("k"),
                                      QStringLiteral("i"),
                                      true,
                                      QStringLiteral("#FFFFFF")};
        QTest::newRow("order") << wszystko << ""
                               << "<hr width=\"50%\" align=\"LEFT\" size=\"3\" style=\"a:b\" class=\"k\" id=\"i\" "
                                  "noshade color=\"#FFFFFF\">";
    }
    void tag()
    {
        QFETCH(authoring::OpisLinii, opis);
        QFETCH(QString, sufiks);
        QFETCH(QString, kod);
        QCOMPARE(authoring::znacznikLinii(opis, sufiks), kod);
    }

    void itemInsertsTheRule()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, "");
        linia(window, [](TPoziomaLinia *okno) {
            QCOMPARE(okno->ComboBox1->currentText(), QStringLiteral("100%"));
            // The x is dropped as it is typed while the digit and the percent sign stay, so "2x%"
            // leaves "2%".
            vtest::typeKeys(okno->ComboBox3, QStringLiteral("2x%"));
            QCOMPARE(okno->ComboBox3->currentText(), QStringLiteral("2%"));
        });
        // The attribute names arrive in upper case although the tag builder writes them in lower
        // case: the inserted text has gone through the tag case.
        QCOMPARE(editor->text(), QByteArray("<HR WIDTH=\"100%\" SIZE=\"2%\">"));
        editor->setText({});
        // An emptied width takes its attribute away instead of writing empty quotes. SIZE is gone
        // as well, so the 2% typed in the first dialog does not carry over to this one.
        linia(window, [](TPoziomaLinia *okno) { okno->ComboBox1->setEditText(QString()); });
        QCOMPARE(editor->text(), QByteArray("<HR>"));
    }

    // The style editor starts from the rule's current style and gives the field its result.
    void styleEditorStartsFromTheStyle()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, "");
        QString panel;
        linia(window, [&panel](TPoziomaLinia *okno) {
            okno->Style->Edit8->setText(QStringLiteral("color: red"));
            // Set up before the click, because the click does not return until the style editor
            // closes. The timer fires inside that window's own event loop, where the editor is the
            // active modal widget.
            QTimer::singleShot(0, [&panel] {
                auto *styl = qobject_cast<TStyle *>(QApplication::activeModalWidget());
                QVERIFY(styl);
                // The text is copied out while the editor is still open, and is checked after the
                // rule dialog is done.
                panel = QString::fromUtf8(styl->SynEdit1->text());
                styl->reject();
            });
            QTest::mouseClick(okno->Style->SpeedButton5, Qt::LeftButton);
            QVERIFY(okno->Style->Edit8->text().isEmpty());  // cancelled: no style
            // NOSHADE shows that the rule dialog still works after the cancel; the final tag has
            // it and no STYLE.
            okno->CheckBox1->setChecked(true);
        });
        // The panel must hold the style as a rule for the hr element, not just the bare
        // declaration. Only the declaration is compared without regard to case.
        QVERIFY2(panel.contains(QStringLiteral("hr {"))
                     && panel.contains(QStringLiteral("color: red"), Qt::CaseInsensitive),
                 qPrintable(panel));
        QCOMPARE(editor->text(), QByteArray("<HR WIDTH=\"100%\" NOSHADE>"));
    }

    void palettePickColoursTheField()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        vtest::editorWith(window, "");
        // The context is built by hand so that the palette can be a function with a fixed answer;
        // no colour window opens and the test need not work one.
        authoring::KontekstWstawiania k;
        k.dokument = window.AktualnyDokument();
        k.paleta = [] { return QStringLiteral("#abcdef"); };
        TPoziomaLinia okno(k);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // Tag on the colour field tells whether a colour was picked. While it is 0 the description
        // has no color, whatever the field looks like.
        QCOMPARE(okno.Shape1->property("Tag").toInt(), 0);
        QVERIFY(okno.opis().color.isEmpty());
        QTest::mouseClick(okno.Shape1, Qt::LeftButton);
        QCOMPARE(okno.Shape1->property("Tag").toInt(), 1);
        // The palette answered in lower case, so the upper case here comes from the dialog.
        QCOMPARE(okno.opis().color, QStringLiteral("#ABCDEF"));
    }
};

VORNIK_TEST_MAIN(TestRuleDialog)
#include "tst_rule_dialog.moc"
