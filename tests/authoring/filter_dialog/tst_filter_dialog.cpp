// The filter dialog: each page's division with its starting values, and the real "Filtry"
// item wrapping the selection or the sample text.
#include "authoring/filter_dialog/filter_pages.h"
#include "authoring/filter_dialog/tfiltry.h"
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "support/dialog_item.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/test_environment.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// Opens the filter dialog through its real menu item and hands it to w. The tests only set values
// in w and press no button; they check the division in the editor after this returns.
void filtry(TMGlowny &window, const std::function<void(TFiltry *)> &w)
{
    vtest::wOknie<TFiltry>(window, "MPol3001", w);
}

}  // namespace

// The markup is checked at two levels: straight from the functions that describe a page and build
// its division, where names are in small letters, and through the editor, where the inserted tags
// are in capitals. The last test runs the dialog alone, without a main window.
class TestFilterDialog : public QObject {
    Q_OBJECT
private slots:
    void startingDivisions_data()
    {
        QTest::addColumn<int>("strona");
        QTest::addColumn<QString>("filtr");
        const char *const wiersze[] = {
            "Wave(Add=1, freq=12, light=60, phase=12, strength=12)",
            "Shadow(Color=#000000, direction=45)",
            "Glow(Color=YELLOW, strength=3)",
            "Xray()",
            "Invert()",
            "Gray()",
            "FlipH()",
            "FlipV()",
            "Dropshadow(Color=#000000, offx=3, offy=3, positive=FALSE)",
            "BLUR(Add=1, direction=45, strength=5)",
            "Alpha(Opacity=10, FinishOpacity=100, Style=1, StartX=0, StartY=0, FinishX=100, FinishY=100)",
        };
        // A row's place in the array is the page number, and its name comes from the page's own
        // caption. The order here must match stronyFiltrow(), and a new page needs both a new row
        // and a higher bound.
        for (int i = 0; i < 11; ++i)
            QTest::newRow(authoring::stronyFiltrow().at(i).podpis) << i << QString::fromLatin1(wiersze[i]);
    }
    void startingDivisions()
    {
        QFETCH(int, strona);
        QFETCH(QString, filtr);
        // Two steps are joined here: opisStartowy gives the page's starting values and
        // znacznikFiltru turns them into the division around "t". The starting size is 120 by 120
        // on each page.
        QCOMPARE(authoring::znacznikFiltru(authoring::opisStartowy(strona), QStringLiteral("t")),
                 QStringLiteral("<div style=\"position:relative;width:120; height:120; filter: ") + filtr
                     + QStringLiteral("\">t</div>"));
    }

    void withoutSelectionTheSampleIsWrapped()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, "");
        filtry(window, [](TFiltry *okno) {
            QCOMPARE(okno->PageControl2->count(), 11);
            // Page 3 is Xray, which has no parameters, so the two size fields are all that can
            // change the division.
            okno->PageControl2->setCurrentIndex(3);
            okno->strona(3).szerokosc->setText(QStringLiteral("300"));
            okno->strona(3).wysokosc->setText(QStringLiteral("40"));
        });
        // The editor holds bytes in code page 1250, so the sample message has to be encoded before
        // it is compared. Tag and attribute names are in capitals; the style's value keeps its
        // case.
        QCOMPARE(editor->text(), QByteArray("<DIV STYLE=\"position:relative;width:300; height:40; filter: Xray()\">")
                                     + platform::cp1250::encode(window.Komunikat(122)) + "</DIV>");
    }

    void selectionIsWrapped()
    {
        vtest::TestEnvironment env;
        TMGlowny window({});
        window.show();
        QVERIFY(vtest::startedUp(window));
        TSynEdit *editor = vtest::editorWith(window, "a <i>b</i> c", "<i>b</i>");
        filtry(window, [](TFiltry *okno) { okno->PageControl2->setCurrentIndex(6); });
        // The selection goes through the same change of case as the new tags: <i>b</i> comes back
        // as <I>b</I>, while "a" and "c" outside it are untouched.
        QCOMPARE(
            editor->text(),
            QByteArray("a <DIV STYLE=\"position:relative;width:120; height:120; filter: FlipH()\"><I>b</I></DIV> c"));
        // One undo has to bring back both the missing division and the small letters of the
        // selected tags.
        editor->undo();
        QCOMPARE(editor->text(), QByteArray("a <i>b</i> c"));
    }

    void shadowColourIsPicked()
    {
        vtest::TestEnvironment env;
        authoring::KontekstWstawiania k;
        // One answer for each of the two clicks: the empty string stands for a palette closed
        // without a choice. takeFirst needs a list that is not empty, so a third click would need
        // a third entry.
        QStringList wybory{QString(), QStringLiteral("#112233")};
        // The list is captured by reference and must outlive the dialog; it is declared before it
        // for that reason.
        k.paleta = [&wybory] { return wybory.takeFirst(); };
        TFiltry okno(k);
        okno.show();
        okno.PageControl2->setCurrentIndex(8);
        QToolButton *przycisk = okno.strona(8).kolor;
        QVERIFY(przycisk);
        // The button and the shape that shows its colour are tied by name: the shape's name is
        // "SH" followed by the button's.
        QCOMPARE(okno.strona(8).ksztalt->objectName(), QStringLiteral("SH") + przycisk->objectName());
        QTest::mouseClick(przycisk, Qt::LeftButton);  // nothing picked
        // Page 8, Dropshadow, keeps its colour at index 2. An empty answer must leave the starting
        // black in place.
        QCOMPARE(okno.KoloryCienia[2], QStringLiteral("#000000"));
        QTest::mouseClick(przycisk, Qt::LeftButton);
        QCOMPARE(okno.KoloryCienia[2], QStringLiteral("#112233"));
        // Each colour has its own entry, so picking one for this page must not touch the entry at
        // index 0.
        QCOMPARE(okno.KoloryCienia[0], QStringLiteral("#000000"));
        QVERIFY(okno.strona(8).ksztalt->styleSheet().contains(QStringLiteral("#112233")));
        // The colour is the first parameter of the filter, so the pick has reached the description
        // from which the markup is built and not just the shape on the page.
        QCOMPARE(okno.opis().parametry.first().second, QStringLiteral("#112233"));
    }
};

VORNIK_TEST_MAIN(TestFilterDialog)
#include "tst_filter_dialog.moc"
