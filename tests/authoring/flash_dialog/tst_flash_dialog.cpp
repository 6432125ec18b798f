// The Flash dialog and its markup, and the BMP to WBMP command, over the real main window.
#include "authoring/flash_dialog/tflash.h"
#include "authoring/picture_dialog/twstawrysunek.h"
#include "authoring/pictures/wbmp_files.h"
#include "platform/editor/synedit.h"
#include "platform/pictures/wbmp.h"
#include "platform/system/program_folder.h"
#include "shell/opening/dropped_markup.h"
#include "support/dialog_item.h"
#include "support/main_window_text.h"
#include "support/shown_main_window.h"
#include "support/typed_keys.h"
#include "support/user_choice.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>

namespace {

// 550 x 400 pixels, 12 frames a second, 30 frames, white, version 6.
const QByteArray kFilm = QByteArray::fromHex("465753061c00000080000157c00000fa00000c1e004302ffffff0000");

// Finds a menu action by its object name anywhere below the window. An unknown name gives null
// after a warning that names it, so a failing test shows which item was missing.
QAction *pozycja(TMGlowny &window, const char *nazwa)
{
    auto *akcja = window.findChild<QAction *>(QLatin1String(nazwa));
    if (!akcja)
        qWarning("no item %s", nazwa);
    return akcja;
}

}  // namespace

// The tests go from the plain markup function, through the Flash dialog, to the WBMP conversions
// and the picture dialog that uses them. Where a dialog runs, values are collected inside the
// callback and compared after it has closed. File dialogs take their answers from the openResults
// and saveResults queues, which must be filled before the command runs.
class TestFlashDialog : public QObject {
    Q_OBJECT
private slots:
    void markup_data()
    {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<QString>("sufiks");
        QTest::addColumn<QString>("nazwa");
        // The object's name is the file name without folder and extension: "films/intro.swf" gives
        // "intro".
        QTest::newRow("path") << "films/intro.swf"
                              << ""
                              << "intro";
        // Backslashes also count as folder separators, and a blank in the name becomes an
        // underscore: "a b.swf" gives "a_b".
        QTest::newRow("backslash") << "C:\\filmy\\a b.swf"
                                   << ""
                                   << "a_b";
        // Nothing follows the last slash, so no name can be made and the fixed word "nazwa" takes
        // its place.
        QTest::newRow("no name part") << "dir/"
                                      << ""
                                      << "nazwa";
        // The suffix must appear before the closing bracket of the param tags, as in value="false"
        // />, but not in the object's opening tag, which is not an empty element.
        QTest::newRow("XHTML") << "x.swf"
                               << " /"
                               << "x";
    }
    void markup()
    {
        QFETCH(QString, adres);
        QFETCH(QString, sufiks);
        QFETCH(QString, nazwa);
        shell::OpisFilmu f;
        f.adres = adres;
        f.szerokosc = QStringLiteral("10");
        f.wysokosc = QStringLiteral("20");
        f.tlo = QStringLiteral("#123456");
        f.petla = false;
        const QStringList linie = shell::ZnacznikFilmu(f, sufiks).split(QStringLiteral("\r\n"));
        // Each of the eight lines ends with a line break, so splitting at the breaks gives eight
        // parts and an empty ninth.
        QCOMPARE(linie.size(), 9);  // and the empty rest after the last line end
        QCOMPARE(linie[0], QStringLiteral("<object classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" codebase=\"")
                               + QLatin1String(shell::AdresInstalacjiFlash) + QStringLiteral("\" id=\"") + nazwa
                               + QStringLiteral("\" width=\"10\" height=\"20\">"));
        QCOMPARE(linie[1], QStringLiteral("<param name=\"movie\" value=\"") + adres + QLatin1Char('"') + sufiks + '>');
        QCOMPARE(linie[3], QStringLiteral("<param name=\"bgcolor\" value=\"#123456\"") + sufiks + '>');
        QCOMPARE(linie[5], QStringLiteral("<param name=\"loop\" value=\"false\"") + sufiks + '>');
        // The embed takes the object's background, not the movie's.
        QVERIFY(linie[6].startsWith(QStringLiteral("<EMBED name=\"") + nazwa + "\" src=\"" + adres
                                    + "\" quality=\"high\" bgcolor=\"#123456\" width=\"10\" height=\"20\""));
        // The embed has a closing tag of its own, so its opening tag ends in a plain bracket even
        // when the suffix is " /".
        QVERIFY(linie[6].endsWith(QStringLiteral("type=\"application/x-shockwave-flash\"></EMBED>")));
        QCOMPARE(linie[7], QStringLiteral("</object>"));
    }

    void typedAddressReadsTheMovieAndOkInsertsIt()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        const QString strona = shown.env().write(QStringLiteral("site/strona.htm"), "");
        shown.env().write(QStringLiteral("site/Filmy/Intro.swf"), kFilm);
        // The page is opened from the site folder so that the relative address typed below can be
        // resolved from there.
        window.OtworzDokument(strona);
        TSynEdit *editor = window.AktualnyEdytor();
        QStringList kroki;
        vtest::wOknie<TFlash>(window, "MPol3044", [&kroki](TFlash *okno) {
            QVERIFY(okno->Film->isHidden());
            vtest::typeKeys(okno->Edit1, QStringLiteral("Filmy/intro.swf"));  // another case: no such file
            kroki << okno->Edit1->styleSheet() + ' ' + okno->Edit4->text();
            okno->Edit1->clear();
            vtest::typeKeys(okno->Edit1, QStringLiteral("Filmy/Intro.swf"));
            // Collects, in this order, the address colour, width and height, background, version,
            // number of frames and frames a second. For this film that gives 550x400, #FFFFFF, 6,
            // 30 and 12.
            kroki << okno->Edit1->styleSheet() + ' ' + okno->Edit4->text() + 'x' + okno->Edit3->text() + ' '
                         + okno->Edit2->text() + ' ' + okno->Label7->text() + ' ' + okno->Label9->text() + ' '
                         + okno->Label11->text();
            QVERIFY(okno->Film->isVisible());
            // The film's panel was hidden at first, so the dialog has to grow to make room for it
            // once a movie has been read.
            QVERIFY(okno->height() >= TFlash::WysokoscZFilmem);
            // These changes come after the movie was read, because reading it fills the background
            // field with the film's own white.
            okno->Edit2->setText(QStringLiteral("#000000"));
            okno->CheckBox2->setChecked(false);
            QTest::mouseClick(okno->PrzyciskOK, Qt::LeftButton);
        });
        QCOMPARE(kroki, (QStringList{"color: red ???", "color: navy 550x400 #FFFFFF 6 30 12"}));
        const QByteArray tekst = editor->text();
        QVERIFY2(tekst.startsWith("<OBJECT CLASSID="), tekst.constData());
        // The name keeps the capital of the typed address, and the size is the one read from the
        // film, since neither field was edited.
        QVERIFY(tekst.contains(" ID=\"Intro\" WIDTH=\"550\" HEIGHT=\"400\">"));
        QVERIFY(tekst.contains("<PARAM NAME=\"movie\" VALUE=\"Filmy/Intro.swf\">"));
        QVERIFY(tekst.contains("<PARAM NAME=\"loop\" VALUE=\"false\">"));
        QVERIFY(tekst.contains(" BGCOLOR=\"#000000\""));
        // The typed black has replaced the film's white throughout the markup, in the param as
        // well as in the embed.
        QVERIFY(!tekst.contains("#FFFFFF"));
    }

    void browsedMovieAndSelectedAddress()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        const QString film = shown.env().write(QStringLiteral("a.swf"), kFilm);
        shown.dialogs()->openResults << QStringList{film};
        // The selected text becomes the dialog's starting address. No such file exists, so it is
        // shown in red before anything is typed.
        vtest::editorWith(window, "zobacz nic.swf", "nic.swf");
        QString adres, szerokosc;
        vtest::wOknie<TFlash>(window, "MPol3044", [&](TFlash *okno) {
            // The address has to be read before the browse button is pressed, as the chosen film
            // takes its place.
            adres = okno->Edit1->text() + ' ' + okno->Edit1->styleSheet();
            QTest::mouseClick(okno->SpeedButton4, Qt::LeftButton);
            szerokosc = okno->Edit4->text();
            // Escape leaves the dialog without inserting, so the selected text must still be in
            // the editor afterwards.
            vtest::pressKey(okno->Edit1, Qt::Key_Escape);
        });
        QCOMPARE(adres, QStringLiteral("nic.swf color: red"));
        QCOMPARE(szerokosc, QStringLiteral("550"));
        QCOMPARE(window.AktualnyEdytor()->text(), QByteArray("zobacz nic.swf"));
    }

    void bmpToWbmpCommand()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        const QString bmp = shown.env().file(QStringLiteral("biały.bmp"));
        // Eight white pixels fill exactly one byte of a one-bit row, so the file's picture data is
        // the single byte FF.
        QImage biale(8, 1, QImage::Format_RGB32);
        biale.fill(Qt::white);
        QVERIFY(biale.save(bmp, "BMP"));
        const QString cel = shown.env().file(QStringLiteral("maly"));
        shown.dialogs()->openResults << QStringList{bmp};
        shown.dialogs()->saveResults << cel;
        vtest::choose(pozycja(window, "MPol3024"));
        // The save dialog's answer was "maly", without an extension, and the command adds ".wbmp"
        // to it.
        QFile wynik(cel + QStringLiteral(".wbmp"));
        QVERIFY(wynik.open(QIODevice::ReadOnly));
        // The length is given because the data starts with zero bytes, at which a plain C string
        // would end. The last three bytes are the width 8, the height 1 and the row of set bits
        // for white.
        QCOMPARE(wynik.readAll(), QByteArray("\x00\x00\x08\x01\xFF", 5));
        QCOMPARE(shown.dialogs()->count(QStringLiteral("message")), 0);

        // A target below a regular file cannot be written; a source that is no picture is refused.
        const QString zwykly = shown.env().write(QStringLiteral("plik"), "x");
        // Answers for two runs are queued at once and used in order: the first run pairs the good
        // bitmap with the impossible target, the second the text file with a writable target.
        shown.dialogs()->openResults << QStringList{bmp} << QStringList{zwykly};
        shown.dialogs()->saveResults << zwykly + QStringLiteral("/pod.wbmp")
                                     << shown.env().file(QStringLiteral("b.wbmp"));
        vtest::choose(pozycja(window, "MPol3024"));
        vtest::choose(pozycja(window, "MPol3024"));
        // The successful run showed no message, so the count of two means one for each failed run.
        QCOMPARE(shown.dialogs()->count(QStringLiteral("message")), 2);
        // The refused source must leave no file behind, although its target could have been
        // written.
        QVERIFY(!QFileInfo::exists(shown.env().file(QStringLiteral("b.wbmp"))));
    }

    // A WBMP file back as a Windows bitmap; a file that is no WBMP gives an empty bitmap in
    // place of the target; a source that cannot be read writes nothing.
    void wbmpToBmp()
    {
        vtest::TestEnvironment env;
        // At nine pixels a row needs a second byte, so the pixel at x = 8 checks that the bits
        // after the first eight are carried over.
        QImage obraz(9, 2, QImage::Format_RGB32);
        obraz.fill(Qt::white);
        // A single black pixel in the top left corner shows up a picture that comes back inverted,
        // mirrored or upside down.
        obraz.setPixel(0, 0, qRgb(0, 0, 0));
        const QString wbmp = env.write(QStringLiteral("a.wbmp"), platform::SaveBitmapAsWBMP(obraz));
        QVERIFY(authoring::WBMPToBMP(wbmp, env.file(QStringLiteral("a.bmp"))));
        const QImage bitmapa(env.file(QStringLiteral("a.bmp")), "BMP");
        QCOMPARE(bitmapa.size(), QSize(9, 2));
        QCOMPARE(bitmapa.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(bitmapa.pixel(8, 1), qRgb(255, 255, 255));

        // The first byte is 1, while a WBMP as written by this program starts with 0, so the data
        // is not taken for a picture.
        const QString tekst = env.write(QStringLiteral("b.wbmp"), "\x01 to nie obraz");
        const QString cel = env.write(QStringLiteral("b.bmp"), "stara tresc");
        // The call reports success although the source is no WBMP, so a caller cannot tell from
        // the result alone that the bitmap has a picture in it.
        QVERIFY(authoring::WBMPToBMP(tekst, cel));
        QFile pusta(cel);
        QVERIFY(pusta.open(QIODevice::ReadOnly));
        const QByteArray bajty = pusta.readAll();
        // The old text of the target is gone: the file now has the signature of a bitmap, but no
        // picture can be loaded from it.
        QVERIFY(bajty.startsWith("BM"));
        QCOMPARE(bajty.size(), 62);
        QCOMPARE(QImage::fromData(bajty, "BMP").size().isEmpty(), true);

        QString blad;
        // Unlike a source with wrong content, a missing one makes the call fail. The reason comes
        // back through the last argument, and the target is not created.
        QVERIFY(!authoring::WBMPToBMP(env.file(QStringLiteral("brak.wbmp")), env.file(QStringLiteral("c.bmp")), &blad));
        QVERIFY(!blad.isEmpty());
        QVERIFY(!QFileInfo::exists(env.file(QStringLiteral("c.bmp"))));
    }

    // A chosen WBMP is previewed through its bitmap in the program's Temp folder, which goes
    // after; a ".wbmp" that is no WBMP shows the empty bitmap's size.
    void pictureDialogPreviewsAWbmpThroughItsBitmap_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<QString>("rozmiar");
        // A width of 17 is no multiple of 8: its rows take three bytes, or 24 bits. The dialog
        // must show the real width and not the padded one.
        QImage obraz(17, 5, QImage::Format_RGB32);
        obraz.fill(Qt::black);
        QTest::newRow("a WBMP") << platform::SaveBitmapAsWBMP(obraz) << "17x5";
        QTest::newRow("no WBMP") << QByteArray("\x01 to nie obraz") << "0x0";
    }
    void pictureDialogPreviewsAWbmpThroughItsBitmap()
    {
        QFETCH(QByteArray, bajty);
        QFETCH(QString, rozmiar);
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        const QString plik = shown.env().write(QStringLiteral("znak.wbmp"), bajty);
        shown.dialogs()->openResults << QStringList{plik};
        vtest::editorWith(window, "");
        QString pokazany;
        // The click on SpeedButton4 takes the queued file, and the size fields are filled when it
        // returns, so they can be read at once. Cancel then closes the dialog without inserting a
        // picture.
        vtest::wOknie<TWstawRysunek>(window, "MPol3022", [&pokazany](TWstawRysunek *okno) {
            QVERIFY(vtest::click(okno->SpeedButton4));
            pokazany = okno->Edit4->text() + 'x' + okno->Edit3->text();
            QVERIFY(vtest::click(okno->PrzyciskAnuluj));
        });
        QCOMPARE(pokazany, rozmiar);
        // By now the dialog has closed, and the bitmap made for the preview must have gone from
        // the Temp folder in both rows, the one that is no WBMP included.
        QVERIFY(!QFileInfo::exists(platform::writePath(QStringLiteral("Temp\\Vornik.BMP"))));
        // The source is still there and is the only file in its folder, so the conversion has put
        // nothing beside it.
        QCOMPARE(QDir(QFileInfo(plik).absolutePath()).entryList(QDir::Files), QStringList{"znak.wbmp"});
    }

    void pictureDialogSizesAWbmp()
    {
        vtest::ShownMainWindow shown;
        TMGlowny &window = shown.window();
        QImage obraz(17, 5, QImage::Format_RGB32);
        obraz.fill(Qt::black);
        const QString plik = shown.env().write(QStringLiteral("znak.wbmp"), platform::SaveBitmapAsWBMP(obraz));
        shown.dialogs()->openResults << QStringList{plik};
        vtest::editorWith(window, "");
        QString rozmiar;
        vtest::wOknie<TWstawRysunek>(window, "MPol3022", [&rozmiar](TWstawRysunek *okno) {
            QVERIFY(vtest::click(okno->SpeedButton4));
            // Edit4 holds the width and Edit3 the height, so the two are read in that order to
            // give "17x5".
            rozmiar = okno->Edit4->text() + 'x' + okno->Edit3->text();
            QVERIFY(vtest::click(okno->PrzyciskAnuluj));
        });
        QCOMPARE(rozmiar, QStringLiteral("17x5"));
    }
};

VORNIK_TEST_MAIN(TestFlashDialog)
#include "tst_flash_dialog.moc"
