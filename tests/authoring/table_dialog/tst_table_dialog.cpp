// The table dialog: the HTML it builds, its grid, and what OK and Cancel put into a document.
#include "authoring/table_dialog/table_code.h"
#include "authoring/table_dialog/ttabelao.h"
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "support/dialog_script.h"
#include "support/document_editor.h"
#include "support/test_environment.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

using authoring::OpisTabeli;

namespace {

// Sets only the document and leaves the palette and path callbacks at their defaults. A test that
// clicks the colour or picture buttons has to build its own context, as
// colourIsPickedAndPictureChosen does. Passing null is enough for a dialog that is never
// confirmed.
authoring::KontekstWstawiania kontekst(TEdytor *dokument)
{
    authoring::KontekstWstawiania k;
    k.dokument = dokument;
    return k;
}

}  // namespace

// The HTML builder is tested on plain OpisTabeli values without a window. The other slots drive a
// real TTabelaO through its public widgets. In those, the TestEnvironment is declared before the
// dialog, so it is destroyed after it.
class TestTableDialog : public QObject {
    Q_OBJECT
private slots:
    // The expected strings are compared whole, so they fix the attribute order, the CR LF line
    // ends and the absence of a line end after the closing table tag.
    void code_data()
    {
        QTest::addColumn<OpisTabeli>("opis");
        QTest::addColumn<QString>("kod");
        OpisTabeli przyklad;
        przyklad.width = QStringLiteral("100%");
        przyklad.naglowek = true;
        // Puts four spaces before each cell line. Together with naglowek, only the first row turns
        // into th cells and the second stays td.
        przyklad.wciecia = true;
        przyklad.komorki = {{"a", "b"}, {"c", "d"}};
        QTest::newRow("2x2 header indent") << przyklad
                                           << QStringLiteral("<table border=\"1\" width=\"100%\">\r\n<tr>\r\n"
                                                             "    <th>a</th>\r\n    <th>b</th>\r\n</tr>\r\n<tr>\r\n"
                                                             "    <td>c</td>\r\n    <td>d</td>\r\n</tr>\r\n</table>");
        OpisTabeli jedna;
        // One row with one null string still gives a cell, an empty td. The border of 1 in the
        // expected text comes from the defaults of OpisTabeli, as nothing here sets it.
        jedna.komorki = {{QString()}};
        QTest::newRow("1x1 default") << jedna
                                     << QStringLiteral(
                                            "<table border=\"1\">\r\n<tr>\r\n<td></td>\r\n</tr>\r\n</table>");
        OpisTabeli wszystko = jedna;
        // An empty value drops the attribute altogether instead of writing an empty border.
        wszystko.border.clear();
        // The bracketed note belongs to the choice shown to the user and must not reach the HTML,
        // where only JUSTIFY is expected.
        wszystko.align = QStringLiteral("JUSTIFY (IE)");
        wszystko.valign = QStringLiteral("TOP");
        wszystko.height = QStringLiteral("50%");
        wszystko.cellspacing = QStringLiteral("2");
        wszystko.cellpadding = QStringLiteral("3");
        // Positions matter here: 0 is bgcolor, 1 background, 2 bordercolor, 3 bordercolorlight and
        // 4 bordercolordark. The HTML uses another order, with background written last.
        wszystko.wartosci = {QStringLiteral("#FF0000"), QStringLiteral("tlo.gif"), QStringLiteral("#00FF00"),
                             QStringLiteral("#0000FF"), QStringLiteral("#000000")};
        wszystko.caption = QStringLiteral("Zażółć");
        QTest::newRow("every attribute")
            << wszystko
            << QStringLiteral(
                   "<table height=\"50%\" align=\"JUSTIFY\" valign=\"TOP\" cellspacing=\"2\" cellpadding=\"3\" "
                   "bgcolor=\"#FF0000\" bordercolor=\"#00FF00\" bordercolorlight=\"#0000FF\" "
                   "bordercolordark=\"#000000\" background=\"tlo.gif\">\r\n<caption>Zażółć</caption>\r\n"
                   "<tr>\r\n<td></td>\r\n</tr>\r\n</table>");
        OpisTabeli naglowekJeden = jedna;
        // The builder writes th even for a single row. The one-row restriction tested in
        // headerRowShowsOnlyWithTwoRows concerns only the grid.
        naglowekJeden.naglowek = true;
        QTest::newRow("header, one row") << naglowekJeden
                                         << QStringLiteral(
                                                "<table border=\"1\">\r\n<tr>\r\n<th></th>\r\n</tr>\r\n</table>");
    }
    void code()
    {
        QFETCH(OpisTabeli, opis);
        QFETCH(QString, kod);
        QCOMPARE(authoring::kodTabeli(opis), kod);
    }

    void gridFollowsRowAndColumnFields()
    {
        vtest::TestEnvironment env;
        TTabelaO okno(kontekst(nullptr));
        okno.show();
        QCOMPARE(okno.Tab->rowCount(), 1);
        QCOMPARE(okno.Tab->columnCount(), 1);
        // ComboBox5 holds the rows and ComboBox6 the columns. The sizes are read right after the
        // text changes, with no Enter and no event loop in between, so the grid has to follow at
        // once.
        okno.ComboBox5->setEditText(QStringLiteral("3"));
        okno.ComboBox6->setEditText(QStringLiteral("4"));
        QCOMPARE(okno.Tab->rowCount(), 3);
        QCOMPARE(okno.Tab->columnCount(), 4);
        // A zero, a value over the limit and an empty field all leave the grid at its last valid
        // size, the 3 rows set above.
        for (const char *zle : {"0", "30", ""}) {
            okno.ComboBox5->setEditText(QLatin1String(zle));
            QCOMPARE(okno.Tab->rowCount(), 3);
        }
        // With 30 refused just before, this fixes 29 as the highest row count taken.
        okno.ComboBox5->setEditText(QStringLiteral("29"));
        QCOMPARE(okno.Tab->rowCount(), 29);
        // Digits only, at most four.
        vtest::typeKeys(okno.ComboBox6, QStringLiteral("x12345"));
        // The field already held 4 when typing began, so the digits left depend on caret and
        // selection. Only the length limit and the refused letter are checked.
        QVERIFY(okno.ComboBox6->currentText().size() <= 4);
        QVERIFY(!okno.ComboBox6->currentText().contains(QLatin1Char('x')));
    }

    void headerRowShowsOnlyWithTwoRows()
    {
        vtest::TestEnvironment env;
        TTabelaO okno(kontekst(nullptr));
        okno.CheckBox1->setChecked(true);
        // The box is ticked, but with one row there would be no body under the header, so the
        // property stays false.
        QCOMPARE(okno.Tab->property("wierszStaly").toBool(), false);
        okno.ComboBox5->setEditText(QStringLiteral("2"));
        // Nothing touches the check box again. Going from one row to two has to re-evaluate the
        // header by itself.
        QCOMPARE(okno.Tab->property("wierszStaly").toBool(), true);
        QVERIFY(okno.Tab->item(0, 0)->font().bold());
        okno.CheckBox1->setChecked(false);
        QVERIFY(!okno.Tab->item(0, 0)->font().bold());
    }

    void okInsertsOneUndoStepAndCancelNothing()
    {
        vtest::TestEnvironment env;
        vtest::DocumentEditor doc;
        doc.editor().setText("<p>x</p>");
        // The text is 8 characters long, so column 9 is the place just after its last one and the
        // table must land behind the closing tag.
        doc.editor().setCaretXY({1, 9});
        {
            TTabelaO okno(kontekst(&doc.document()));
            okno.show();
            okno.ComboBox5->setEditText(QStringLiteral("2"));
            // The grid takes ownership of the item, so nothing here deletes it.
            okno.Tab->setItem(1, 0, new QTableWidgetItem(QStringLiteral("ł")));
            QTest::mouseClick(okno.PrzyciskAnuluj, Qt::LeftButton);
            QCOMPARE(okno.result(), int(QDialog::Rejected));
        }
        QCOMPARE(doc.editor().text(), QByteArray("<p>x</p>"));
        TTabelaO okno(kontekst(&doc.document()));
        okno.show();
        okno.ComboBox5->setEditText(QStringLiteral("2"));
        okno.Tab->setItem(1, 0, new QTableWidgetItem(QStringLiteral("ł")));
        QTest::mouseClick(okno.PrzyciskOK, Qt::LeftButton);
        QCOMPARE(okno.result(), int(QDialog::Accepted));
        // The editor holds CP1250 bytes, so the Polish letter is expected as its encoded byte and
        // not as UTF-8. The other cell was never filled and gives an empty td.
        QCOMPARE(doc.editor().text(),
                 QByteArray("<p>x</p><table border=\"1\">\r\n<tr>\r\n<td></td>\r\n</tr>\r\n<tr>\r\n<td>")
                     + platform::cp1250::encode(QStringLiteral("ł")) + QByteArray("</td>\r\n</tr>\r\n</table>"));
        // A single undo has to take the whole table away, which holds only if the insertion was
        // recorded as one step.
        doc.editor().undo();
        QCOMPARE(doc.editor().text(), QByteArray("<p>x</p>"));
    }

    void enterConfirmsAndEscCloses()
    {
        vtest::TestEnvironment env;
        vtest::DocumentEditor doc;
        {
            TTabelaO okno(kontekst(&doc.document()));
            okno.show();
            // Both keys go to the caption field and not to the dialog, so they must have their
            // effect while an edit field has the focus.
            vtest::pressKey(okno.Edit5, Qt::Key_Escape);
            QCOMPARE(okno.result(), int(QDialog::Rejected));
            QVERIFY(!okno.isVisible());
        }
        QVERIFY(doc.editor().text().isEmpty());
        TTabelaO okno(kontekst(&doc.document()));
        okno.show();
        vtest::typeKeys(okno.Edit5, QStringLiteral("T"));
        vtest::pressKey(okno.Edit5, Qt::Key_Return);
        QCOMPARE(okno.result(), int(QDialog::Accepted));
        QVERIFY(doc.editor().text().contains("<caption>T</caption>"));
    }

    void colourIsPickedAndPictureChosen()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript script;
        // Answers for the palette in order: a colour for the first click, then an empty string for
        // a choice that was given up. Since takeFirst removes them, the later isEmpty check proves
        // that each click asked exactly once.
        QStringList wybory{QStringLiteral("#FF8000"), QString()};
        const QString obraz = env.file(QStringLiteral("tlo.png"));
        QImage(4, 3, QImage::Format_RGB32).save(obraz);
        script->openResults << QStringList{obraz};
        authoring::KontekstWstawiania k;
        // The added prefix makes it visible that the chosen path went through this callback before
        // it was stored.
        k.sciezka = [](const QString &plik) { return QStringLiteral("rel/") + QFileInfo(plik).fileName(); };
        k.paleta = [&wybory] { return wybory.takeFirst(); };
        TTabelaO okno(k);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        vtest::click(okno.BitBtn3);
        QCOMPARE(okno.Wartosci[0], QStringLiteral("#FF8000"));
        QVERIFY(okno.BitBtn3->styleSheet().contains(QLatin1String("#FF8000")));
        vtest::click(okno.BitBtn5);
        // An empty answer from the palette must leave the value empty, so no bordercolor appears
        // in the HTML checked at the end.
        QVERIFY(okno.Wartosci[2].isEmpty());
        QVERIFY(wybory.isEmpty());
        // No text prompt may have been opened: the colour has to come from the palette callback
        // alone.
        QCOMPARE(script->count(QStringLiteral("input")), 0);
        vtest::click(okno.BitBtn4);
        QCOMPARE(okno.Wartosci[1], QStringLiteral("rel/tlo.png"));
        // The odd size of 4 by 3 identifies the preview as the very picture saved above, shown
        // unscaled.
        QCOMPARE(okno.Image4->pixmap().size(), QSize(4, 3));
        QVERIFY(authoring::kodTabeli(okno.opis()).contains(" bgcolor=\"#FF8000\" background=\"rel/tlo.png\">"));
    }

    void captionPreviewIsCut()
    {
        vtest::TestEnvironment env;
        TTabelaO okno(kontekst(nullptr));
        // 45 characters go in and the preview keeps the first 40 followed by three dots, so it
        // ends up 43 long. The dialog need not be shown for this.
        okno.Edit5->setText(QString(45, QLatin1Char('a')));
        QCOMPARE(okno.Memo1->toPlainText(), QString(40, QLatin1Char('a')) + QStringLiteral("..."));
    }
};

VORNIK_TEST_MAIN(TestTableDialog)
#include "tst_table_dialog.moc"
