// The colour palette in the main window: Tag 1054's tool window, the modal pick of the dialogs,
// the colour dialog, and the table dialog's colour buttons.
#include "authoring/palette/palette_grid.h"
#include "authoring/palette/tpaleta.h"
#include "authoring/table_dialog/ttabelao.h"
#include "platform/editor/synedit.h"
#include "platform/system/program_folder.h"
#include "shell/documents/tedytor.h"
#include "support/main_window_item.h"
#include "support/main_window_text.h"
#include "support/modal_dialog.h"
#include "support/shown_main_window.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

using authoring::SiatkaPalety;
using authoring::TPaleta;

namespace {

// Chooses the window's item where a user finds it.
void wybierz(TMGlowny &window, const char *nazwa)
{
    // The search covers children at every depth and goes by object name, so the visible text of
    // the item plays no part.
    auto *akcja = window.findChild<QAction *>(QLatin1String(nazwa));
    if (!akcja)
        qWarning("no item %s", nazwa);
    vtest::chooseInWindow(window, akcja);
}

TPaleta *otwartaPaleta(TMGlowny &window)
{
    // Null stands for no palette and also for more than one, so a non-null result proves that
    // exactly one exists.
    const auto palety = window.findChildren<TPaleta *>();
    return palety.size() == 1 ? palety.front() : nullptr;
}

// The pointer over a point of the grid.
void najedz(SiatkaPalety *siatka, const QPoint &punkt)
{
    // The event is sent straight to the grid and handled before the call returns. The real pointer
    // is not moved, so the result does not depend on where it happens to be.
    QMouseEvent ruch(QEvent::MouseMove, punkt, siatka->mapToGlobal(punkt), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(siatka, &ruch);
}

// Chooses "Windows 16", the last palette, and clicks one of its cells.
void kliknijKomorke(TPaleta *paleta, int komorka)
{
    // "Windows 16" stays last whatever palette files come before it, which keeps the cell numbers
    // below valid in every test.
    paleta->ComboBox1->setCurrentIndex(paleta->ComboBox1->count() - 1);
    const QPoint srodek = SiatkaPalety::prostokat(komorka).center();
    najedz(paleta->Siatka, srodek);
    QTest::mousePress(paleta->Siatka, Qt::LeftButton, {}, srodek);
    // The pressed cell can be read only between press and release, so the check stands here. On
    // failure QCOMPARE leaves just this helper, and the calling test goes on without the release.
    QCOMPARE(paleta->Siatka->wcisnieta(), komorka);
    QTest::mouseRelease(paleta->Siatka, Qt::LeftButton, {}, srodek);
}

// Esc pressed in the palette's list, as a user leaves it.
void esc(TPaleta *paleta) { vtest::pressKey(paleta->ComboBox1, Qt::Key_Escape); }

// Cells count from 0 in the order of the palette's colours, so this is the tenth one.
constexpr int Czerwony = 9;  // "Windows 16": red
constexpr int Czarny = 0;

}  // namespace

// The same palette runs in two modes. As a tool window it writes each pick into the current
// document and stays open; as a modal dialog it leaves the pick in WybranyKolorTekst and
// WybranyKolor of the main window and closes. The tests enter the second mode through SprawdzKolor
// or a button of the table dialog.
class TestMainWindowPalette : public QObject {
    Q_OBJECT
private slots:
    void toolWindowInsertsEachPickIntoTheCurrentDocument()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        // The x between the quotes is what the first pick replaces, so the result is a complete
        // attribute value.
        TSynEdit *editor = vtest::editorWith(window, "<p color=\"x\">", "x");
        wybierz(window, "MWst1054");
        TPaleta *paleta = otwartaPaleta(window);
        QVERIFY(paleta);
        QVERIFY(paleta->TrybNarzedzia && paleta->isVisible());
        QCOMPARE(paleta->windowTitle(), QStringLiteral("Paleta kolorów"));
        QVERIFY(paleta->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(window.WybranyKolorTekst.isEmpty());

        kliknijKomorke(paleta, Czerwony);
        QCOMPARE(editor->text(), QByteArray("<p color=\"#FF0000\">"));
        QCOMPARE(window.WybranyKolorTekst, QStringLiteral("#FF0000"));
        // The integer form holds red in the low byte, then green, then blue: 255 + 0 * 256 + 0 *
        // 65536 for #FF0000.
        QCOMPARE(window.WybranyKolor, 255);
        QCOMPARE(otwartaPaleta(window), paleta);  // a tool window stays
        editor->undo();
        QCOMPARE(editor->text(), QByteArray("<p color=\"x\">"));

        // A second document takes the next pick; a read-only one and none take nothing.
        vtest::chooseInWindow(window, window.OpcNowy);
        // The palette was opened while the first editor was current. The pick below must follow
        // the change of document and leave the first text alone.
        TSynEdit *drugi = window.AktualnyEdytor();
        QVERIFY(drugi != editor);
        kliknijKomorke(paleta, Czarny);
        QCOMPARE(drugi->text(), QByteArray("#000000"));
        QCOMPARE(editor->text(), QByteArray("<p color=\"x\">"));
        vtest::chooseInWindow(window, window.OpcTylkoDoOdczytu);
        QVERIFY(drugi->readOnly());
        kliknijKomorke(paleta, Czerwony);
        QCOMPARE(drugi->text(), QByteArray("#000000"));
        // The answers are queued before the item is chosen, because the questions about unsaved
        // text come up while that choice is still running.
        shown.dialogs()->answers << platform::Answer::No << platform::Answer::No;
        QVERIFY(vtest::choose(window.OpcZamknijWszystkie));
        QVERIFY(!window.AktualnyDokument());
        // With no document left there is no text to compare. The check is that the click does no
        // harm and the palette stays open.
        kliknijKomorke(paleta, Czerwony);
        QCOMPARE(otwartaPaleta(window), paleta);

        paleta->close();
        // The window may be deleted only when events are next processed, so the check is repeated
        // for a while instead of made once.
        QTRY_VERIFY(!otwartaPaleta(window));
    }

    void modalPickSetsTheFieldsAndClosesAnOpenToolWindowFirst()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        vtest::editorWith(window, "");
        wybierz(window, "MWst1054");
        // QPointer turns null when the tool window is destroyed. That lets the handler below see
        // whether it was gone before the modal palette appeared.
        QPointer<TPaleta> narzedzie = otwartaPaleta(window);
        QVERIFY(narzedzie);
        bool jednaPaleta = false;
        {
            // The handler has to exist before SprawdzKolor, which does not return until the
            // palette is closed. Its block ends it before the next one is set up.
            const vtest::OnDialog<TPaleta> pick([&](TPaleta *paleta) {
                // The result goes into a flag that is checked after the call, when the dialog is
                // no longer running.
                jednaPaleta = !narzedzie && otwartaPaleta(window) == paleta;
                QVERIFY(!paleta->TrybNarzedzia);
                kliknijKomorke(paleta, Czerwony);
            });
            window.SprawdzKolor(true);
            QVERIFY(pick.shown());
        }
        QVERIFY(jednaPaleta);
        QCOMPARE(window.WybranyKolorTekst, QStringLiteral("#FF0000"));
        QCOMPARE(window.WybranyKolor, 255);
        QVERIFY(window.findChildren<TPaleta *>().isEmpty());
        QVERIFY(window.AktualnyEdytor()->text().isEmpty());  // a modal pick inserts nothing

        // Esc in the list, and a cancelled colour dialog, pick nothing.
        {
            const vtest::OnDialog<TPaleta> pick(esc);
            window.SprawdzKolor(true);
            QVERIFY(pick.shown());
        }
        // The fields still held #FF0000 and 255 from the first pick, so a cancelled one clears
        // them. Only the empty text tells no pick from black, whose integer is 0 as well.
        QVERIFY(window.WybranyKolorTekst.isEmpty());
        QCOMPARE(window.WybranyKolor, 0);
        {
            const vtest::OnDialog<TPaleta> pick([](TPaleta *paleta) {
                // No colour result is queued, so the colour dialog ends as cancelled. The palette
                // must survive that and still wait for its own Esc.
                QTest::mouseDClick(paleta->Image2, Qt::LeftButton);
                QVERIFY(paleta->isVisible());
                esc(paleta);
            });
            window.SprawdzKolor(true);
            QVERIFY(pick.shown());
        }
        QCOMPARE(shown.dialogs()->count(QStringLiteral("color")), 1);
        QVERIFY(window.WybranyKolorTekst.isEmpty());
    }

    void colourDialogChoiceIsTakenLikeACell()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        // Two results are queued in order: the first goes to the modal palette, the second to the
        // tool window further down.
        shown.dialogs()->colorResults << QColor(0x12, 0x34, 0x56) << QColor(0xAB, 0xCD, 0xEF);
        {
            const vtest::OnDialog<TPaleta> pick(
                [](TPaleta *paleta) { QTest::mouseDClick(paleta->Image2, Qt::LeftButton); });
            window.SprawdzKolor(true);
            QVERIFY(pick.shown());
        }
        QCOMPARE(window.WybranyKolorTekst, QStringLiteral("#123456"));
        // 0x12 + 0x34 * 256 + 0x56 * 65536 = 18 + 13312 + 5636096 = 5649426. Unequal channels
        // would reveal a swap of red and blue.
        QCOMPARE(window.WybranyKolor, 5649426);
        QVERIFY(window.findChildren<TPaleta *>().isEmpty());

        TSynEdit *editor = vtest::editorWith(window, "");
        wybierz(window, "MWst1054");
        TPaleta *paleta = otwartaPaleta(window);
        QVERIFY(paleta);
        QTest::mouseDClick(paleta->Image2, Qt::LeftButton);
        QCOMPARE(editor->text(), QByteArray("#ABCDEF"));
        QCOMPARE(otwartaPaleta(window), paleta);
        paleta->close();
    }

    void gridFollowsThePaletteAndThePreviewShowsTheColour()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        // The file is written after the main window has started but before the palette opens, and
        // it still turns up as the first entry of the list.
        QFile plik(platform::writePath(QStringLiteral("DATA\\Pal1.pal")));
        QVERIFY(plik.open(QIODevice::WriteOnly));
        plik.write("#Vornik:Palette:Type 1\r\n#Pięć\r\n0 0 0\r\n255 255 255\r\n1 2 3\r\n4 5 6\r\n7 8 9\r\n");
        plik.close();
        wybierz(window, "MWst1054");
        TPaleta *paleta = otwartaPaleta(window);
        QVERIFY(paleta);
        QCOMPARE(paleta->ComboBox1->currentIndex(), 0);
        QCOMPARE(paleta->Siatka->ileKomorek(), 5);
        // Five cells fit in one row, so this is the height with a single row. The full palette
        // below adds to the same sum.
        QCOMPARE(paleta->height(), paleta->Panel1->height() + 4 + 55);
        QCOMPARE(paleta->ComboBox1->itemText(paleta->ComboBox1->count() - 1), QStringLiteral("Windows 16"));
        QCOMPARE(paleta->OstatniaPaleta, paleta->ComboBox1->count() - 1);

        // Over black the text is white, over white black.
        const auto jasnych = [paleta] {
            // Counts the pixels of the preview lighter than mid grey and gives the total with
            // them, so the text colour can be judged without knowing the font or the wording.
            const QImage obraz = paleta->Image2->pixmap().toImage();
            int n = 0;
            for (int y = 0; y < obraz.height(); ++y)
                for (int x = 0; x < obraz.width(); ++x)
                    n += qGray(obraz.pixel(x, y)) > 128;
            return std::pair{n, obraz.width() * obraz.height()};
        };
        najedz(paleta->Siatka, SiatkaPalety::prostokat(0).center());
        QCOMPARE(paleta->WybranyKolorTekst, QStringLiteral("#000000"));
        auto [nadCzarnym, wszystkich] = jasnych();
        // The light pixels are the text: there must be some, yet fewer than half, since the
        // background fills most of the picture.
        QVERIFY(nadCzarnym > 0 && nadCzarnym < wszystkich / 2);
        najedz(paleta->Siatka, SiatkaPalety::prostokat(1).center());
        QCOMPARE(paleta->WybranyKolorTekst, QStringLiteral("#FFFFFF"));
        // Over white the shares turn round: most pixels are light, but not all, or no text would
        // have been drawn.
        QVERIFY(jasnych().first > wszystkich / 2 && jasnych().first < wszystkich);
        // This point lies on no cell. The colour text must become empty, not keep the white of the
        // cell before it.
        najedz(paleta->Siatka, QPoint(300, 2));
        QVERIFY(paleta->WybranyKolorTekst.isEmpty());

        // The full palette fills 16 rows; the window grows with it.
        paleta->ComboBox1->setCurrentIndex(paleta->ComboBox1->findText(QStringLiteral("Odcienie szarości")));
        QCOMPARE(paleta->Siatka->ileKomorek(), 256);
        // 256 cells in 16 rows make 16 to a row. The 15 rows after the first add 15 pixels each,
        // 225 in all.
        QCOMPARE(paleta->height(), paleta->Panel1->height() + 15 * 15 + 4 + 55);
        paleta->close();
    }

    void tableDialogColourButtonsUseThePalette()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        TSynEdit *editor = vtest::editorWith(window, "");
        for (const bool wybrany : {true, false}) {
            // The second pass must not find the table of the first, or its check for a missing
            // bgcolor would fail.
            editor->setText("");
            bool pokazana = false;
            // Two handlers are nested: the outer one works the table dialog, the inner one the
            // palette that the dialog's button opens on top of it.
            const vtest::OnDialog<TTabelaO> table([wybrany, &pokazana](TTabelaO *tabela) {
                {
                    const vtest::OnDialog<TPaleta> pick([wybrany](TPaleta *paleta) {
                        if (wybrany)
                            kliknijKomorke(paleta, Czerwony);
                        else
                            esc(paleta);
                    });
                    vtest::click(tabela->BitBtn3);
                    // The inner handler ends with its block, so its answer is copied out to be
                    // checked once both dialogs are closed.
                    pokazana = pick.shown();
                }
                QCOMPARE(tabela->Wartosci[0], wybrany ? QStringLiteral("#FF0000") : QString());
                vtest::click(tabela->PrzyciskOK);
            });
            wybierz(window, "MPol3016");
            QVERIFY(table.shown());
            QVERIFY(pokazana);
            // One comparison covers both passes: the attribute must be there after a pick and
            // absent after Esc. Lower case makes the check independent of how the tags are
            // written.
            QVERIFY2(editor->text().toLower().contains("bgcolor=\"#ff0000\"") == wybrany, editor->text().constData());
            // Esc in the palette gives up the colour only; the table itself is still inserted.
            QVERIFY(editor->text().toLower().contains("<table"));
        }
    }
};

VORNIK_TEST_MAIN(TestMainWindowPalette)
#include "tst_main_window_palette.moc"
