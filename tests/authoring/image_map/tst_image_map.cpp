// The image-map editor: its area tags and map text, the default name, the window's size, and
// the editor itself on the real main window: shapes drawn with the mouse on a real picture,
// the parameters dialog, OK and Cancel, and its call from the picture dialog.
#include "authoring/image_map/map_canvas.h"
#include "authoring/image_map/map_code.h"
#include "authoring/image_map/tform1.h"
#include "authoring/image_map/tmaparysunku.h"
#include "authoring/insertion/tag_case.h"
#include "authoring/picture_dialog/twstawrysunek.h"
#include "platform/editor/synedit.h"
#include "platform/text/cp1250.h"
#include "support/active_window.h"
#include "support/dialog_item.h"
#include "support/main_window_item.h"
#include "support/main_window_text.h"
#include "support/modal_dialog.h"
#include "support/shown_main_window.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

using authoring::KsztaltMapy;
using authoring::ParametryObszaru;

namespace {

// Writes a picture in one dark green, a colour none of the pixel counts look for. The format is
// given apart from the name, and the path comes back even when saving failed, with only a warning.
QString zapiszObraz(const vtest::TestEnvironment &env, const QString &nazwa, const QSize &rozmiar, const char *format)
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(QColor(0, 128, 0));
    const QString plik = env.file(nazwa);
    // QImage::save makes no folders, so the one in a name such as "png/Zdjecie.jpg" has to exist
    // first.
    QDir().mkpath(QFileInfo(plik).absolutePath());
    if (!obraz.save(plik, format))
        qWarning("could not write %s", qPrintable(plik));
    return plik;
}

// Answers the next parameters dialog with f, then closes it when f left it open.
void wParametrach(std::function<void(TForm1 &)> f)
{
    // Must be called before the drag or click that opens the dialog. The dialog is modal and holds
    // up that call, so the queued function runs inside the dialog's own event loop. The locals
    // that f captures by reference live on until the drag returns.
    QTimer::singleShot(0, [f] {
        auto *okno = qobject_cast<TForm1 *>(QApplication::activeModalWidget());
        QVERIFY(okno);
        // The guard also runs when a check below returns early; without it the modal dialog would
        // stay open and the test would hang.
        const auto zamknij = qScopeGuard([okno] {
            if (okno->isVisible())
                okno->reject();
        });
        QVERIFY(vtest::activate(okno));
        f(*okno);
    });
}

// Pixels of the colour inside the rectangle.
int ilePikseli(const QImage &obraz, const QRect &obszar, QColor kolor)
{
    // QRect's bottom and right are the last row and column inside it, hence <= in both loops.
    // QRect(10, 4, 40, 3) covers columns 10 to 49 and rows 4 to 6, that is 120 pixels.
    int n = 0;
    for (int y = obszar.top(); y <= obszar.bottom(); ++y)
        for (int x = obszar.left(); x <= obszar.right(); ++x)
            n += obraz.pixelColor(x, y) == kolor;
    return n;
}

// A move with no button held: QTest moves the cursor then, which the offscreen platform
// does not turn into an event.
void najedz(QWidget *w, QPoint miejsce)
{
    // sendEvent delivers the move at once, so the canvas has handled it when this returns.
    QMouseEvent ruch(QEvent::MouseMove, miejsce, w->mapToGlobal(miejsce), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &ruch);
}

// A drag on the real canvas with the left button.
void przeciagnij(TMapaRysunku &mapa, QPoint od, QPoint doo)
{
    // The move in the middle makes the canvas draw the unfinished shape at least once before its
    // end. The release finishes the shape and opens the parameters dialog, so the call returns
    // only after that dialog has closed.
    QTest::mousePress(mapa.Rysunek, Qt::LeftButton, {}, od);
    QTest::mouseMove(mapa.Rysunek, (od + doo) / 2);
    QTest::mouseMove(mapa.Rysunek, doo);
    QTest::mouseRelease(mapa.Rysunek, Qt::LeftButton, {}, doo);
}

}  // namespace

// Test columns of these types need them known to QMetaType, and the macro has to stand outside
// every namespace.
Q_DECLARE_METATYPE(KsztaltMapy)
Q_DECLARE_METATYPE(ParametryObszaru)

class TestImageMap : public QObject {
    Q_OBJECT
private slots:
    // A row gives the shape's points in the order they were drawn, the parameters, the text put
    // before the closing ">" and the finished tag.
    void areaTags_data()
    {
        QTest::addColumn<KsztaltMapy>("ksztalt");
        QTest::addColumn<ParametryObszaru>("parametry");
        QTest::addColumn<QString>("sufiks");
        QTest::addColumn<QString>("kod");
        // The starting parameters of a new area: only the link is filled in. An empty target,
        // accesskey or alt is left out of the tag; href is not.
        const ParametryObszaru poczatkowe{QStringLiteral("http://"), {}, {}, {}};
        // The second point is 5 to the right and 30 below, and the radius is |15 - 10| = 5.
        QTest::newRow("circle: the horizontal distance alone")
            << KsztaltMapy{authoring::Kolo, {{10, 10}, {15, 40}}} << poczatkowe << ""
            << "<area shape=\"circ\" coords=\"10,10,5\" href=\"http://\">";
        // 22 - 30 is -8; the radius is written without its sign, as 8.
        QTest::newRow("circle to the left") << KsztaltMapy{authoring::Kolo, {{30, 10}, {22, 10}}} << poczatkowe << ""
                                            << "<area shape=\"circ\" coords=\"30,10,8\" href=\"http://\">";
        // The corners stay in the order of the drag and are not sorted into top left and bottom
        // right.
        QTest::newRow("rectangle dragged up and left")
            << KsztaltMapy{authoring::Prostokat, {{50, 40}, {10, 5}}} << poczatkowe << ""
            << "<area shape=\"rect\" coords=\"50,40,10,5\" href=\"http://\">";
        // A polygon is written with however many points it has, here one and below two.
        QTest::newRow("polygon of one point") << KsztaltMapy{authoring::Wielobok, {{3, 4}}} << poczatkowe << ""
                                              << "<area shape=\"poly\" coords=\"3,4\" href=\"http://\">";
        QTest::newRow("polygon of two points") << KsztaltMapy{authoring::Wielobok, {{3, 4}, {9, 8}}} << poczatkowe << ""
                                               << "<area shape=\"poly\" coords=\"3,4,9,8\" href=\"http://\">";
        QTest::newRow("polygon of five points")
            << KsztaltMapy{authoring::Wielobok, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}} << poczatkowe << ""
            << "<area shape=\"poly\" coords=\"1,2,3,4,5,6,7,8,9,10\" href=\"http://\">";
        QTest::newRow("empty href is still written")
            << KsztaltMapy{authoring::Prostokat, {{1, 2}, {3, 4}}} << ParametryObszaru{} << ""
            << "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"\">";
        // The attributes keep a fixed order: href, target, accesskey, alt, then the suffix that
        // closes the tag the XHTML way.
        QTest::newRow("every parameter, XHTML")
            << KsztaltMapy{authoring::Prostokat, {{1, 2}, {3, 4}}}
            << ParametryObszaru{QStringLiteral("a.htm"), QStringLiteral("_top"), QStringLiteral("K"),
                                QStringLiteral("Tip")}
            << " /"
            << "<area shape=\"rect\" coords=\"1,2,3,4\" href=\"a.htm\" target=\"_top\" accesskey=\"K\" alt=\"Tip\" />";
    }
    void areaTags()
    {
        QFETCH(KsztaltMapy, ksztalt);
        QFETCH(ParametryObszaru, parametry);
        QFETCH(QString, sufiks);
        // QTEST compares the result with the column named in its second argument, so "kod" needs
        // no QFETCH.
        QTEST(authoring::kodObszaru(ksztalt, parametry, sufiks), "kod");
    }

    // The case is applied to the finished tag: element and attribute names go to capitals, while
    // everything inside quotes stays, "circ" and "a.htm" included.
    void tagCaseLeavesValues()
    {
        const QString kod = authoring::kodObszaru({authoring::Kolo, {{1, 1}, {4, 1}}},
                                                  {QStringLiteral("a.htm"), {}, {}, QStringLiteral("Tu")}, {});
        QCOMPARE(authoring::zastosujWielkosc(kod.toLatin1(), authoring::WielkoscLiter::Wielkie),
                 QByteArray("<AREA SHAPE=\"circ\" COORDS=\"1,1,3\" HREF=\"a.htm\" ALT=\"Tu\">"));
    }

    void mapText_data()
    {
        QTest::addColumn<bool>("zRysunkiem");
        QTest::addColumn<QSize>("rozmiar");
        QTest::addColumn<QString>("sufiks");
        QTest::addColumn<QString>("kod");
        // Without the picture its size is not used at all, although it is given.
        QTest::newRow("map alone") << false << QSize(60, 50) << ""
                                   << "<map name=\"m\">\r\n<area a>\r\n<area b>\r\n</map>\r\n";
        // The suffix goes only on the img tag. The areas arrive as finished tags and are copied as
        // they are, one to a line.
        QTest::newRow("with the picture, XHTML")
            << true << QSize(60, 50) << " /"
            << "<img src=\"r/a.png\" border=\"0\" width=\"60\" height=\"50\" alt=\"\" usemap=\"#m\" />\r\n"
               "<map name=\"m\">\r\n<area a>\r\n<area b>\r\n</map>\r\n";
        QTest::newRow("no picture: 0 by 0")
            << true << QSize(0, 0) << ""
            << "<img src=\"r/a.png\" border=\"0\" width=\"0\" height=\"0\" alt=\"\" usemap=\"#m\">\r\n"
               "<map name=\"m\">\r\n<area a>\r\n<area b>\r\n</map>\r\n";
    }
    void mapText()
    {
        QFETCH(bool, zRysunkiem);
        QFETCH(QSize, rozmiar);
        QFETCH(QString, sufiks);
        // Both spellings of the name must give the same text: the map's name is written without
        // "#" and usemap with exactly one.
        for (const char *nazwa : {"m", "#m"}) {
            authoring::OpisMapy o{QString::fromLatin1(nazwa),
                                  {QStringLiteral("<area a>"), QStringLiteral("<area b>")},
                                  zRysunkiem,
                                  QStringLiteral("r/a.png"),
                                  rozmiar};
            QTEST(authoring::kodMapy(o, sufiks), "kod");
        }
    }

    void uniqueName_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QStringList>("nazwy");
        QTest::addColumn<QString>("wynik");
        // A free name is kept unchanged, without a number.
        QTest::newRow("free") << "#nazwa" << QStringList{"#inna"} << "#nazwa";
        QTest::newRow("taken") << "#nazwa" << QStringList{"#nazwa"} << "#nazwa1";
        // Names are compared without regard to case: "#NAZWA" takes the plain name and "#Nazwa1"
        // the first number, which leaves 2.
        QTest::newRow("taken in another case") << "#nazwa" << QStringList{"#NAZWA", "#Nazwa1"} << "#nazwa2";
        // The plain name and all numbers from 1 to 100 are taken, 101 names in all. The search
        // then ends with its last try, "#nazwa100", although that one is in the list.
        QStringList wszystkie{"#nazwa"};
        for (int i = 1; i <= 100; ++i)
            wszystkie << QStringLiteral("#nazwa%1").arg(i);
        QTest::newRow("the search stops at 100") << "#nazwa" << wszystkie << "#nazwa100";
        // A taken name the user gave is not numbered itself: the search goes over to "#nazwa" with
        // a number. It starts at 1, so "#nazwa" is passed over though free, and the taken
        // "#nazwa1" leads to 2.
        QTest::newRow("a given name") << "#mapa" << QStringList{"#mapa", "#nazwa1"} << "#nazwa2";
    }
    void uniqueName()
    {
        QFETCH(QString, nazwa);
        QFETCH(QStringList, nazwy);
        QTEST(authoring::wolnaNazwaMapy(nazwa, nazwy), "wynik");
    }

    // Each direction is worked out by itself. A picture smaller than the screen less 20 gives its
    // own size plus 20 in width and plus 60 in height; otherwise the window takes the screen less
    // 20.
    void windowFitting_data()
    {
        QTest::addColumn<QSize>("rysunek");
        QTest::addColumn<QSize>("ekran");
        QTest::addColumn<QSize>("okno");
        // 100 + 20 = 120 and 80 + 60 = 140.
        QTest::newRow("small") << QSize(100, 80) << QSize(1920, 1080) << QSize(120, 140);
        QTest::newRow("large") << QSize(3000, 2000) << QSize(1920, 1080) << QSize(1900, 1060);
        // One pixel below the limits of 1900 and 1060, so the additions still apply: 1899 + 20 =
        // 1919 and 1059 + 60 = 1119.
        QTest::newRow("just under") << QSize(1899, 1059) << QSize(1920, 1080) << QSize(1919, 1119);
        // At the limit itself the other rule takes over, so the window comes out smaller than for
        // the picture one pixel less in the row above.
        QTest::newRow("exactly the margin") << QSize(1900, 1060) << QSize(1920, 1080) << QSize(1900, 1060);
    }
    void windowFitting()
    {
        QFETCH(QSize, rysunek);
        QFETCH(QSize, ekran);
        QTEST(authoring::rozmiarEdytoraMapy(rysunek, ekran), "okno");
    }

    // The menu item: a JPEG in a folder named "png" is loaded by its content, a rectangle is
    // dragged, its parameters given; the backing picture shows the blue hatch, and OK
    // inserts the picture and its map as one undo step.
    void dragDrawsARectangleThatOkInserts()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        const QString zdjecie = zapiszObraz(shown.env(), QStringLiteral("png/Zdjecie.jpg"), QSize(80, 60), "JPG");
        TSynEdit *editor = vtest::editorWith(window, "<p>x</p>");
        // The page is saved beside the "png" folder, so the picture can be written with an address
        // relative to it.
        QVERIFY(window.Zapisz_plik(shown.env().file(QStringLiteral("strona.html"))));
        // The answer for the open dialog must be waiting before SpeedButton3 is clicked.
        shown.dialogs()->openResults << QStringList{zdjecie};
        // What the callbacks see is copied into locals, since the dialogs are gone when the checks
        // after wOknie run.
        QString plik, grupa, promienWidoczny;
        QStringList obszary;
        int niebieskie = 0;
        // The callback returns with the editor still open and the map is inserted all the same;
        // tests that want Cancel call reject() themselves.
        vtest::wOknie<TMapaRysunku>(window, "MPol3005", [&](TMapaRysunku *mapa) {
            QVERIFY(mapa->Panel2->isVisible());
            QCOMPARE(mapa->Panel2->text(), QStringLiteral("Mapowanie rysunku v2.0"));
            QTest::mouseClick(mapa->SpeedButton3, Qt::LeftButton);
            plik = mapa->plikRysunku();
            QVERIFY(!mapa->Panel2->isVisible());
            // The canvas has exactly the picture's size, so mouse positions are picture pixels and
            // go into coords unscaled.
            QCOMPARE(mapa->Rysunek->size(), QSize(80, 60));
            // Set up before the drag, because the release at the end of przeciagnij opens the
            // dialog.
            wParametrach([&](TForm1 &p) {
                grupa = p.GroupBox1->title();
                promienWidoczny = p.Edit3->isVisible() ? "R" : "";
                // Edit1 and Edit2 show the first corner, Edit4 and Edit6 the second. Edit3, the
                // radius, is hidden for a rectangle.
                QCOMPARE(p.Edit1->text() + "," + p.Edit2->text() + "," + p.Edit4->text() + "," + p.Edit6->text(),
                         QStringLiteral("10,10,50,40"));
                p.ComboBox2->setEditText(QStringLiteral("a.htm"));
                vtest::pressKey(p.ComboBox2, Qt::Key_Return);
            });
            przeciagnij(*mapa, {10, 10}, {50, 40});
            obszary = mapa->obszary();
            // Covers columns 12 to 48 and rows 12 to 38, inside the rectangle and clear of its
            // outline, so only the hatch is counted.
            niebieskie = ilePikseli(mapa->podklad(), QRect(12, 12, 37, 27), Qt::blue);
            // After OK the view and the backing picture agree: nothing of the drag is left on the
            // view alone.
            QCOMPARE(mapa->Rysunek->obraz(), mapa->podklad());
        });
        QCOMPARE(plik, zdjecie);
        QCOMPARE(grupa, QStringLiteral(" Prostokąt "));
        QCOMPARE(promienWidoczny, QString());
        // The editor keeps its tags in lower case; the capitals in the page below come from the
        // tag case applied on insertion.
        QCOMPARE(obszary, QStringList{"<area shape=\"rect\" coords=\"10,10,50,40\" href=\"a.htm\">"});
        // A hatch fills only part of the 37 by 27 = 999 pixels, so the check asks for a good
        // number of them, not all.
        QVERIFY2(niebieskie > 100, qPrintable(QString::number(niebieskie)));
        QCOMPARE(editor->text(),
                 QByteArray("<p>x</p><IMG SRC=\"png/Zdjecie.jpg\" BORDER=\"0\" WIDTH=\"80\" HEIGHT=\"60\" ALT=\"\" "
                            "USEMAP=\"#nazwa\">\r\n<MAP NAME=\"nazwa\">\r\n"
                            "<AREA SHAPE=\"rect\" COORDS=\"10,10,50,40\" HREF=\"a.htm\">\r\n</MAP>\r\n"));
        // A single undo has to take away the img and the map together.
        editor->undo();
        QCOMPARE(editor->text(), QByteArray("<p>x</p>"));
    }

    // Letters outside Windows-1250 typed into an area's tip go into a UTF-8 page as they are.
    void typedLettersGoIntoAUtf8Page()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        const QString obraz = zapiszObraz(shown.env(), QStringLiteral("a.png"), QSize(80, 60), "PNG");
        window.PrzejdzDoDokumentu(shown.env().write(QStringLiteral("strona.htm"), "<p>żółw</p>"), true);
        TSynEdit *editor = window.AktualnyEdytor();
        // Makes sure the test starts from a UTF-8 page; in a page of one byte a letter this tip
        // could not be kept as it is.
        QVERIFY(editor->byteForm() == TSynEdit::ByteForm::Utf8);
        shown.dialogs()->openResults << QStringList{obraz};
        vtest::wOknie<TMapaRysunku>(window, "MPol3005", [&](TMapaRysunku *mapa) {
            QTest::mouseClick(mapa->SpeedButton3, Qt::LeftButton);
            wParametrach([](TForm1 &p) {
                // The click gives the field the focus, so the letters and then Enter go where a
                // user's would, and Enter accepts the dialog.
                QTest::mouseClick(p.Edit5, Qt::LeftButton);
                vtest::typeKeys(QApplication::focusWidget(), QString::fromUtf8("Błąd ж €"));
                vtest::pressKey(QApplication::focusWidget(), Qt::Key_Return);
            });
            przeciagnij(*mapa, {10, 10}, {50, 40});
        });
        QVERIFY2(editor->text().contains("ALT=\"Błąd ж €\">"), editor->text().constData());
    }

    // A circle whose parameters are cancelled leaves the picture as it was; the radius shown
    // is the horizontal distance. The document's anchors are the link's items.
    void cancelledCircleLeavesThePicture()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        const QString rysunek = zapiszObraz(shown.env(), QStringLiteral("a.png"), QSize(70, 50), "PNG");
        TSynEdit *editor = vtest::editorWith(window, "<a name=\"gora\"></a><p id=\"dol\">x</p>");
        QStringList kotwice;
        QString promien, grupa;
        bool drugiWidoczny = true;
        bool rowne = false;
        vtest::wOknie<TMapaRysunku>(window, "MPol3005", [&](TMapaRysunku *mapa) {
            // Loads the picture directly, without the open dialog, so no scripted answer is
            // needed.
            mapa->OtworzPlik(rysunek);
            QTest::mouseClick(mapa->MCirc, Qt::LeftButton);
            wParametrach([&](TForm1 &p) {
                kotwice = p.kotwice();
                promien = p.Edit3->text();
                grupa = p.GroupBox1->title();
                // A circle has only a centre and a radius, so the fields of a second point are
                // hidden.
                drugiWidoczny = p.Edit4->isVisible() || p.Edit6->isVisible();
                QCOMPARE(p.ComboBox2->currentText(), QStringLiteral("http://"));
                vtest::pressKey(p.Edit5, Qt::Key_Escape);
            });
            // |42 - 30| = 12 is the radius expected below; the 25 pixels downwards do not count.
            przeciagnij(*mapa, {30, 20}, {42, 45});
            // QImage's == is false for images of different formats, so the file's picture is first
            // converted to ARGB32, the format of the backing picture.
            rowne = mapa->podklad() == QImage(rysunek).convertToFormat(QImage::Format_ARGB32)
                    && mapa->Rysunek->obraz() == mapa->podklad();
            QVERIFY(mapa->obszary().isEmpty());
            // Leaves the editor by Cancel, so the page must come through unchanged.
            mapa->reject();
        });
        // Both a named anchor and an element's id are offered, in the order of the document and
        // with "#" in front.
        QCOMPARE(kotwice, (QStringList{"#gora", "#dol"}));
        QCOMPARE(promien, QStringLiteral("12"));
        QCOMPARE(grupa, QStringLiteral(" Koło: "));
        QVERIFY(!drugiWidoczny);
        QVERIFY(rowne);
        QCOMPARE(editor->text(), QByteArray("<a name=\"gora\"></a><p id=\"dol\">x</p>"));
    }

    // The right button starts nothing, and a release without a press opens no parameters
    // dialog; before a picture is loaded there is no canvas to draw on.
    void onlyAShapeBeingDrawnEnds()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        const QString rysunek = zapiszObraz(shown.env(), QStringLiteral("a.png"), QSize(70, 50), "PNG");
        vtest::editorWith(window, "");
        int parametry = 0;
        // Counts every parameters dialog that appears and closes it at once. Without it a dialog
        // opened by mistake would hold the test in its modal loop instead of failing the count.
        QTimer straznik;
        straznik.setInterval(0);
        connect(&straznik, &QTimer::timeout, [&] {
            if (auto *p = qobject_cast<TForm1 *>(QApplication::activeModalWidget())) {
                ++parametry;
                p->reject();
            }
        });
        vtest::wOknie<TMapaRysunku>(window, "MPol3005", [&](TMapaRysunku *mapa) {
            straznik.start();
            QVERIFY(!mapa->Rysunek->isVisible());  // no picture yet: nothing to draw on
            QCOMPARE(mapa->tryb(), 0);
            mapa->OtworzPlik(rysunek);
            // Released without a press before it: no shape has been started, so there is none to
            // finish.
            QTest::mouseRelease(mapa->Rysunek, Qt::LeftButton, {}, {9, 9});
            QTest::mousePress(mapa->Rysunek, Qt::RightButton, {}, {5, 5});
            // The move is made twice, through QTest and as a sent event, so the canvas is sure to
            // get one with the right button down.
            QTest::mouseMove(mapa->Rysunek, {20, 20});
            najedz(mapa->Rysunek, {20, 20});
            QCOMPARE(mapa->tryb(), 0);
            QTest::mouseRelease(mapa->Rysunek, Qt::RightButton, {}, {20, 20});
            // Gives the guard's timer a turn, so that a dialog waiting to open would be counted
            // before the picture is compared.
            QCoreApplication::processEvents();
            QCOMPARE(mapa->podklad(), QImage(rysunek).convertToFormat(QImage::Format_ARGB32));
            mapa->reject();
        });
        straznik.stop();
        QCOMPARE(parametry, 0);
    }

    // Three left clicks and a right release make a polygon of those three points, hatched
    // yellow after OK; the points are cleared for the next one.
    void clicksMakeAPolygon()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        const QString rysunek = zapiszObraz(shown.env(), QStringLiteral("a.png"), QSize(70, 50), "PNG");
        TSynEdit *editor = vtest::editorWith(window, "");
        QString grupa, punkty;
        QStringList obszary;
        // The starting values differ from the expected ones where 0 is expected: -1 can turn into
        // 0 only if the callback ran.
        int zolte = 0;
        int pozostale = -1;
        int obrys = 0;
        int obrysWPodkladzie = -1;
        vtest::wOknie<TMapaRysunku>(window, "MPol3005", [&](TMapaRysunku *mapa) {
            mapa->OtworzPlik(rysunek);
            QTest::mouseClick(mapa->MPoly, Qt::LeftButton);
            // For a polygon each left press and release sets one corner, and the dialog stays away
            // until the right button.
            for (QPoint p : {QPoint(5, 5), QPoint(60, 5), QPoint(30, 45)}) {
                QTest::mousePress(mapa->Rysunek, Qt::LeftButton, {}, p);
                QTest::mouseRelease(mapa->Rysunek, Qt::LeftButton, {}, p);
            }
            // The mode stays at 3 between the clicks; in onlyAShapeBeingDrawnEnds it is 0 when
            // nothing is being drawn.
            QCOMPARE(mapa->tryb(), 3);
            najedz(mapa->Rysunek, {40, 40});
            // The outline while drawing: white along the first edge, on the view alone.
            obrys = ilePikseli(mapa->Rysunek->obraz(), QRect(10, 4, 40, 3), Qt::white);
            // The same rectangle on the backing picture must hold no white: an unfinished shape
            // lives on the view only, so cancelling can bring the old picture back.
            obrysWPodkladzie = ilePikseli(mapa->podklad(), QRect(10, 4, 40, 3), Qt::white);
            QTest::mousePress(mapa->Rysunek, Qt::RightButton, {}, {40, 40});
            // Queued between the right press and its release, because the release ends the polygon
            // and opens the dialog.
            wParametrach([&](TForm1 &p) {
                grupa = p.GroupBox1->title();
                // The dialog shows the first and the last corner, 5,5 and 30,45; the middle one,
                // 60,5, is seen only in the tag.
                punkty = p.Edit1->text() + "," + p.Edit2->text() + "," + p.Edit4->text() + "," + p.Edit6->text();
                p.ComboBox1->setEditText(QStringLiteral("_blank"));
                p.ComboBox3->setEditText(QStringLiteral("P"));
                p.Edit5->setText(QStringLiteral("Trójkąt"));
                QTest::mouseClick(p.PrzyciskOK, Qt::LeftButton);
            });
            QTest::mouseRelease(mapa->Rysunek, Qt::RightButton, {}, {40, 40});
            obszary = mapa->obszary();
            pozostale = mapa->iloscPunktow();
            // This square lies within the triangle: at its lowest row, y = 29, the triangle runs
            // from x = 20 to x = 42.
            zolte = ilePikseli(mapa->podklad(), QRect(20, 10, 20, 20), Qt::yellow);
            // Unchecked, the box leaves the img out, so the page gets the map alone.
            mapa->CheckBox1->setChecked(false);
            mapa->Edit1->setText(QStringLiteral("trojkat"));
        });
        // The edge from 5,5 to 60,5 is three pixels thick and fills rows 4 to 6 of all 40 columns.
        QCOMPARE(obrys, 3 * 40);
        QCOMPARE(obrysWPodkladzie, 0);
        QCOMPARE(grupa, QStringLiteral(" Wielobok "));
        QCOMPARE(punkty, QStringLiteral("5,5,30,45"));
        // The place of the right click, 40,40, is not added as a corner.
        QCOMPARE(obszary,
                 QStringList{"<area shape=\"poly\" coords=\"5,5,60,5,30,45\" href=\"http://\" target=\"_blank\" "
                             "accesskey=\"P\" alt=\"Trójkąt\">"});
        QCOMPARE(pozostale, 0);
        QVERIFY2(zolte > 20, qPrintable(QString::number(zolte)));
        QCOMPARE(
            editor->text(),
            QByteArray(
                "<MAP NAME=\"trojkat\">\r\n<AREA SHAPE=\"poly\" COORDS=\"5,5,60,5,30,45\" HREF=\"http://\" "
                "TARGET=\"_blank\" ACCESSKEY=\"P\" ALT=\"Tr\xF3jk\xB1t\">\r\n</MAP>\r\n"));  // ISO 8859-2, the new page's
    }

    // At most 200 areas, the 201st replacing the last; at most 200 points a polygon.
    void limits()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript script;
        // Wide enough for 201 one-pixel steps: the last drag ends at x = 201.
        const QString rysunek = zapiszObraz(env, QStringLiteral("a.png"), QSize(300, 20), "PNG");
        TMapaRysunku mapa({});
        mapa.show();
        QVERIFY(vtest::activate(&mapa));
        mapa.OtworzPlik(rysunek);
        // A timer that confirms each parameters dialog as it comes, since the loops below open one
        // after another.
        QTimer potwierdzanie;
        potwierdzanie.setInterval(0);
        connect(&potwierdzanie, &QTimer::timeout, [] {
            if (auto *p = qobject_cast<TForm1 *>(QApplication::activeModalWidget()))
                QTest::mouseClick(p->PrzyciskOK, Qt::LeftButton);
        });
        potwierdzanie.start();
        for (int i = 0; i < 201; ++i)
            przeciagnij(mapa, {i, 1}, {i + 1, 2});
        const QStringList obszary = mapa.obszary();
        QCOMPARE(obszary.size(), 200);
        // The area at index 198 is untouched, and the last holds the drag with i = 200. The one
        // with i = 199 was replaced.
        QVERIFY(obszary.at(198).contains(QLatin1String("coords=\"198,1,199,2\"")));
        QVERIFY(obszary.last().contains(QLatin1String("coords=\"200,1,201,2\"")));
        QTest::mouseClick(mapa.MPoly, Qt::LeftButton);
        for (int i = 0; i < 201; ++i) {
            QTest::mousePress(mapa.Rysunek, Qt::LeftButton, {}, {i, 5});
            QTest::mouseRelease(mapa.Rysunek, Qt::LeftButton, {}, {i, 5});
        }
        // Points behave differently from areas: the 201st is dropped and the last one stays, as
        // the check for 199,5 below shows.
        QCOMPARE(mapa.iloscPunktow(), 200);
        QTest::mousePress(mapa.Rysunek, Qt::RightButton, {}, {5, 5});
        QTest::mouseRelease(mapa.Rysunek, Qt::RightButton, {}, {5, 5});
        // Stopped only after the release, which opens the polygon's dialog and needs the timer to
        // confirm it.
        potwierdzanie.stop();
        // The list was already full, so the polygon takes the place of the last rectangle and the
        // count stays at 200.
        QCOMPARE(mapa.obszary().size(), 200);
        QVERIFY(mapa.obszary().last().contains(QLatin1String(",199,5\" href=")));
        // 200 points are 400 numbers with 399 commas between them; nothing else in the tag has a
        // comma.
        QCOMPARE(mapa.obszary().last().count(QLatin1Char(',')), 399);
    }

    // The name: unique against the document's maps, red while taken, letters and digits
    // only; an empty name is refused with a message and the editor stays open.
    void nameField()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        // One name is written without "#" and one with it; both must count as taken in the same
        // way.
        TSynEdit *editor = vtest::editorWith(window, "<map name=\"nazwa\"></map><map name=\"#inna\"></map>");
        QString domyslna, wpisana;
        QStringList kolory;
        bool otwarte = false;
        vtest::wOknie<TMapaRysunku>(window, "MPol3005", [&](TMapaRysunku *mapa) {
            domyslna = mapa->Edit1->text();
            kolory << mapa->Edit1->styleSheet();
            // In another case the name is still taken, so the text turns red. Set from code, the
            // "#" stays, while in the typing below it is filtered out.
            mapa->Edit1->setText(QStringLiteral("#INNA"));
            kolory << mapa->Edit1->styleSheet();
            mapa->Edit1->clear();
            // Typed key by key, because the filter works on keys: of "a-b#c_1 ." only "abc1" gets
            // through.
            vtest::typeKeys(mapa->Edit1, QStringLiteral("a-b#c_1 ."));
            wpisana = mapa->Edit1->text();
            mapa->Edit1->clear();
            // Enter stands for OK here, and the empty name must keep the editor from closing.
            vtest::pressKey(mapa->Edit1, Qt::Key_Return);
            otwarte = mapa->isVisible();
            mapa->reject();
        });
        QCOMPARE(domyslna, QStringLiteral("#nazwa1"));
        QCOMPARE(kolory, (QStringList{"color: black", "color: red"}));
        QCOMPARE(wpisana, QStringLiteral("abc1"));
        QVERIFY(otwarte);
        // One message only, although the editor is closed by Cancel afterwards: the name is not
        // checked on that way out.
        QCOMPARE(shown.dialogs()->count(QStringLiteral("message")), 1);
        QCOMPARE(shown.dialogs()->calls.last().text, QStringLiteral("Zła nazwa mapy!"));
        QCOMPARE(editor->text(), QByteArray("<map name=\"nazwa\"></map><map name=\"#inna\"></map>"));
    }

    // A missing file and a file no reader takes give a message and leave the editor as it was.
    void unreadablePictures()
    {
        vtest::TestEnvironment env;
        vtest::DialogScript script;
        TMapaRysunku mapa({});
        // The two failures are told apart: a missing file has its own message, while one that
        // cannot be read is named in the text.
        mapa.OtworzPlik(env.file(QStringLiteral("brak.png")));
        mapa.OtworzPlik(env.write(QStringLiteral("rys.png"), "not a picture"));
        QCOMPARE(script->count(QStringLiteral("message")), 2);
        QCOMPARE(script->calls.at(0).text, QStringLiteral("Plik już nie istnieje."));
        QVERIFY(script->calls.at(1).text.contains(QLatin1String("rys.png")));
        // The path is kept only for a picture that was loaded, so a failed one leaves no address
        // behind.
        QVERIFY(mapa.plikRysunku().isEmpty());
        QVERIFY(mapa.podklad().isNull());
        // With no picture the map text is still complete: an empty address, 0 by 0, the default
        // name and no areas.
        QCOMPARE(mapa.kod(), QStringLiteral("<img src=\"\" border=\"0\" width=\"0\" height=\"0\" alt=\"\" "
                                            "usemap=\"#nazwa\">\r\n<map name=\"nazwa\">\r\n</map>\r\n"));
    }

    // "&Utwórz mapę" of the picture dialog: the typed name and the picture go to the editor,
    // which cannot insert the img itself; after OK the name and the address come back as given.
    void pictureDialogMakesItsMap()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        const QString zdjecie = zapiszObraz(shown.env(), QStringLiteral("png/Foto.JPG"), QSize(64, 48), "JPG");
        TSynEdit *editor = vtest::editorWith(window, "");
        // The page needs a place on disk, so that the relative address typed below leads to the
        // picture's file.
        QVERIFY(window.Zapisz_plik(shown.env().file(QStringLiteral("strona.html"))));
        QString nazwaWMapie, plik, nazwa, adres, szerokosc;
        // All three start as true, so the false expected at the end can come only from the map
        // editor itself.
        bool zaznaczone = true, wlaczone = true, wczytaj = true;
        vtest::wOknie<TWstawRysunek>(window, "MPol3022", [&](TWstawRysunek *okno) {
            QVERIFY(okno->SpeedButton3->isEnabled());
            okno->Edit1->setText(QStringLiteral("png/Foto.JPG"));
            okno->ComboBox2->setEditText(QStringLiteral("Plan"));
            // Must be queued before the click on SpeedButton3, which returns only after the map
            // editor has closed. The parameters dialog is a third one on top, so its answer is
            // queued from in here.
            QTimer::singleShot(0, [&] {
                auto *mapa = qobject_cast<TMapaRysunku *>(QApplication::activeModalWidget());
                QVERIFY(mapa);
                nazwaWMapie = mapa->Edit1->text();
                plik = mapa->plikRysunku();
                zaznaczone = mapa->CheckBox1->isChecked();
                wlaczone = mapa->CheckBox1->isEnabled();
                wczytaj = mapa->SpeedButton3->isEnabled();
                wParametrach([](TForm1 &p) {
                    p.ComboBox2->setEditText(QStringLiteral("#dol"));
                    QTest::mouseClick(p.PrzyciskOK, Qt::LeftButton);
                });
                przeciagnij(*mapa, {2, 3}, {30, 20});
                QTest::mouseClick(mapa->PrzyciskOK, Qt::LeftButton);
            });
            QTest::mouseClick(okno->SpeedButton3, Qt::LeftButton);
            // Read after the click has returned, when the map editor has handed its results back
            // to the picture dialog.
            nazwa = okno->ComboBox2->currentText();
            adres = okno->Edit1->text();
            szerokosc = okno->Edit4->text();
        });
        QCOMPARE(nazwaWMapie, QStringLiteral("Plan"));
        QCOMPARE(plik, zdjecie);
        QVERIFY(!zaznaczone);
        QVERIFY(!wlaczone);
        QVERIFY(!wczytaj);
        // "Plan" went over without "#" and comes back with it, ready for USEMAP.
        QCOMPARE(nazwa, QStringLiteral("#Plan"));
        QCOMPARE(adres, QStringLiteral("png/Foto.JPG"));
        // The width was never typed: 64 is that of the picture itself.
        QCOMPARE(szerokosc, QStringLiteral("64"));
        // The map goes in first, and the img follows when the picture dialog is accepted. That img
        // is written by the picture dialog, so its attributes come in another order than in the
        // map editor's own and there is no ALT.
        QCOMPARE(editor->text(),
                 QByteArray("<MAP NAME=\"Plan\">\r\n<AREA SHAPE=\"rect\" COORDS=\"2,3,30,20\" HREF=\"#dol\">\r\n"
                            "</MAP>\r\n<IMG SRC=\"png/Foto.JPG\" WIDTH=\"64\" HEIGHT=\"48\" BORDER=\"0\" "
                            "USEMAP=\"#Plan\">"));
    }

    // The WML bar's reduced picture dialog keeps the map button disabled.
    void reducedPictureDialogHasNoMapButton()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        vtest::editorWith(window, "");
        bool wlaczony = true;
        // Set up before the button is chosen, as the dialog holds up that call; shown() below
        // proves that the callback really ran.
        const vtest::OnDialog<TWstawRysunek> dialog(
            [&](TWstawRysunek *okno) { wlaczony = okno->SpeedButton3->isEnabled(); });
        QAction *przycisk = window.findChild<QAction *>(QStringLiteral("OPCJA94"));
        // The toolbar holding the button is brought up first, so that choose() can reach it as a
        // user would.
        vtest::showToolbarOf(window, przycisk);
        QVERIFY(vtest::choose(przycisk));
        QVERIFY(dialog.shown());
        QVERIFY(!wlaczony);
    }
};

VORNIK_TEST_MAIN(TestImageMap)
#include "tst_image_map.moc"
