// The picture browser's pieces without its window: the transforms, the window size for a
// picture, the format of a name and of a file's bytes, and the img tag.
#include "platform/pictures/wbmp.h"
#include "support/test_environment.h"
#include "tools/picture_browser/img_flip.h"
#include "tools/picture_browser/picture_files.h"
#include "tools/picture_browser/picture_tag.h"
#include "tools/picture_browser/window_size.h"

#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <stdexcept>

using namespace tools;

// The data tables below hold both enums in typed columns. QTest::addColumn and QFETCH work through
// Qt's meta-type system, so the types are declared to it here.
Q_DECLARE_METATYPE(QImage::Format)
Q_DECLARE_METATYPE(tools::FormatRysunku)

namespace {

// Every pixel a colour of its own, in the given format (indexed: a table of w * h colours).
QImage numbered(int w, int h, QImage::Format format)
{
    // Drawn as RGB32 because setPixel takes a colour there, while on an indexed picture it takes a
    // table index. Red grows with x, green with y and blue with the pixel's number, so a pixel
    // moved to a wrong place shows. The channels stay under 256 for the sizes used here: in the
    // widest picture, 7 x 4, the last pixel has red 250, green 140 and blue 216.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 40 + 10, y * 40 + 20, (x + y * w) * 8));
    // Formats with fewer bits round the colours. The tests therefore compare with a copy taken
    // after this conversion, not with the formula above.
    return image.convertToFormat(format);
}

// Reads through the colour table of an indexed picture, so comparisons are of colours and not of
// table indexes. The alpha is always opaque, which matches what qRgb gives.
QRgb at(const QImage &image, int x, int y) { return image.pixelColor(x, y).rgb(); }

QByteArray bytesOf(const QImage &image, const char *format)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return out;
}

// Rows shared by the vertical flip, the horizontal flip and the four turns. Odd and even sizes are
// mixed because an odd one has a middle row or column that must stay in place.
void addFormats()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::newRow("32 bits, odd") << QImage::Format_RGB32 << 3 << 3;
    QTest::newRow("32 bits, even") << QImage::Format_ARGB32 << 4 << 2;
    // QImage aligns each row to 4 bytes: 3 pixels of 3 bytes make 9, stored in 12. Mirroring all
    // 12 bytes would bring the 3 padding bytes into the picture.
    QTest::newRow("24 bits, rows padded") << QImage::Format_RGB888 << 3 << 5;
    QTest::newRow("16 bits") << QImage::Format_RGB16 << 5 << 4;
    QTest::newRow("8 bits indexed") << QImage::Format_Indexed8 << 2 << 3;
}

}  // namespace

// The picture tests share one pattern: numbered() makes a picture, a copy of it is transformed in
// place, and at() compares the two pixel by pixel. The file tests encode pictures to bytes, write
// them into a temporary folder and read them back. Data functions supply the rows, and QTEST
// compares a result with the named column of the current row.
class TestPictureFunctions : public QObject {
    Q_OBJECT
private slots:
    void bytesPerPixel_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<int>("bytes");
        // Sizes are whole bytes, rounded up: 1 bit counts as 1 byte and 15 bits as 2.
        QTest::newRow("1 bit") << QImage::Format_Mono << 1;
        QTest::newRow("8 bits") << QImage::Format_Indexed8 << 1;
        QTest::newRow("15 bits") << QImage::Format_RGB555 << 2;
        QTest::newRow("16 bits") << QImage::Format_RGB16 << 2;
        QTest::newRow("24 bits") << QImage::Format_RGB888 << 3;
        QTest::newRow("32 bits") << QImage::Format_ARGB32 << 4;
    }
    void bytesPerPixel()
    {
        QFETCH(QImage::Format, format);
        QTEST(ImgFlip::BytesPerPixel(QImage(2, 2, format)), "bytes");
    }

    void noPixelFormatIsAnError()
    {
        try {
            // A null QImage has an invalid format, which must end in the exception. If the call
            // returns, QFAIL ends the test; the message text is checked word for word.
            ImgFlip::BytesPerPixel(QImage());
            QFAIL("no error");
        } catch (const std::runtime_error &e) {
            QCOMPARE(QString(e.what()), QString("Bitmap pixelformat is unknown."));
        }
    }

    void flipVerticalSwapsRows_data() { addFormats(); }
    void flipVerticalSwapsRows()
    {
        QFETCH(QImage::Format, format);
        QFETCH(int, w);
        QFETCH(int, h);
        const QImage before = numbered(w, h, format);
        // The copy shares its pixels with before until one of them is written to, so the flip must
        // detach its picture. Otherwise before would change as well and the comparison would prove
        // nothing.
        QImage image = before;
        ImgFlip::FlipVertical(image);
        QCOMPARE(image.size(), before.size());
        // Row y must hold what stood in row h - 1 - y: with h = 5, row 0 comes from row 4 and row
        // 2 from itself.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                QCOMPARE(at(image, x, y), at(before, x, h - 1 - y));
        if (h % 2)  // the middle row of an odd height stays
            QCOMPARE(at(image, 0, h / 2), at(before, 0, h / 2));
    }

    void flipHorizontalMirrorsRows_data() { addFormats(); }
    void flipHorizontalMirrorsRows()
    {
        QFETCH(QImage::Format, format);
        QFETCH(int, w);
        QFETCH(int, h);
        const QImage before = numbered(w, h, format);
        QImage image = before;
        ImgFlip::FlipHorizontal(image);
        // Column x comes from column w - 1 - x: with w = 5, column 0 from 4 and column 2 from
        // itself.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                QCOMPARE(at(image, x, y), at(before, w - 1 - x, y));
    }

    void mirrorScanLine_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<QByteArray>("mirrored");
        QTest::newRow("odd, 1 byte: the middle stays") << QByteArray("abc") << 1 << QByteArray("cba");
        // Pixels change places but the bytes inside each keep their order: ab cd ef 01 becomes 01
        // ef cd ab. Reversing single bytes would swap the colour channels.
        QTest::newRow("even, 2 bytes") << QByteArray("abcdef01") << 2 << QByteArray("01efcdab");
        QTest::newRow("3 bytes, odd") << QByteArray("abcdefghi") << 3 << QByteArray("ghidefabc");
        QTest::newRow("one pixel") << QByteArray("abcd") << 4 << QByteArray("abcd");
    }
    void mirrorScanLine()
    {
        QFETCH(QByteArray, row);
        QFETCH(int, pixel);
        // The length is given in bytes and the last argument is the size of one pixel. The row is
        // changed in place, so row itself is compared afterwards.
        ImgFlip::MirrorScanLine(reinterpret_cast<uchar *>(row.data()), int(row.size()), pixel);
        QTEST(row, "mirrored");
    }

    // Column x, row y of a picture 3 wide goes to column y, row 2 - x: a b c / d e f becomes
    // c f / b e / a d.
    void rotateThreeByTwo()
    {
        const QImage before = numbered(3, 2, QImage::Format_RGB32);
        QImage image = before;
        ImgFlip::Rotate90(image);
        QCOMPARE(image.size(), QSize(2, 3));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                QCOMPARE(at(image, y, 2 - x), at(before, x, y));
        // Two corners written out by hand, apart from the loop's formula: c comes to the top left
        // and d to the bottom right, a quarter turn to the left.
        QCOMPARE(at(image, 0, 0), at(before, 2, 0));
        QCOMPARE(at(image, 1, 2), at(before, 0, 1));
    }

    void fourTurnsGiveThePictureBack_data() { addFormats(); }
    void fourTurnsGiveThePictureBack()
    {
        QFETCH(QImage::Format, format);
        QFETCH(int, w);
        QFETCH(int, h);
        const QImage before = numbered(w, h, format);
        QImage image = before;
        for (int i = 0; i < 4; ++i) {
            ImgFlip::Rotate90(image);
            // Width and height change places with each turn. After the first and third (i = 0 and
            // 2) the size is transposed, after the second and fourth it is the original one.
            QCOMPARE(image.size(), i % 2 ? before.size() : before.size().transposed());
        }
        // QImage's comparison covers the format as well as the pixels, so the turns must also
        // keep, say, RGB888 as RGB888.
        QCOMPARE(image, before);
    }

    // A picture of one bit a pixel is made 8 bits first, keeping each pixel's colour.
    void oneBitPictures()
    {
        // Nine pixels of one bit need a second byte in each row, so the last column lies outside
        // the first byte. The black pixels in two opposite corners show where each transform sends
        // them.
        QImage mono(9, 3, QImage::Format_Mono);
        mono.setColor(0, qRgb(0, 0, 0));
        mono.setColor(1, qRgb(255, 255, 255));
        mono.fill(1);
        mono.setPixel(0, 0, 0);
        mono.setPixel(8, 2, 0);
        // Each transform starts again from mono, which stays as it was because the copy detaches
        // when it is changed.
        QImage image = mono;
        ImgFlip::FlipHorizontal(image);
        QCOMPARE(image.depth(), 8);
        QCOMPARE(at(image, 8, 0), qRgb(0, 0, 0));
        QCOMPARE(at(image, 0, 2), qRgb(0, 0, 0));
        // The corner that was black is white now: its pixel came from column 8 of row 0.
        QCOMPARE(at(image, 0, 0), qRgb(255, 255, 255));
        image = mono;
        ImgFlip::FlipVertical(image);
        QCOMPARE(at(image, 0, 2), qRgb(0, 0, 0));
        image = mono;
        ImgFlip::Rotate90(image);
        QCOMPARE(image.size(), QSize(3, 9));
        QCOMPARE(at(image, 0, 8), qRgb(0, 0, 0));  // column 0, row 0 to column 0, row 8
        QCOMPARE(at(image, 2, 0), qRgb(0, 0, 0));  // column 8, row 2 to column 2, row 0
    }

    void windowSizeForAPicture_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("window");
        const QSize screen(1024, 768);
        // The window is the picture plus 160 in width and 50 in height, but at least 591 x 396.
        // 431 x 346 meets that minimum exactly, and one pixel more each way gives 592 x 397.
        QTest::newRow("small") << QSize(10, 10) << screen << QSize(591, 396);
        QTest::newRow("430 x 345") << QSize(430, 345) << screen << QSize(591, 396);
        QTest::newRow("431 x 346") << QSize(431, 346) << screen << QSize(591, 396);
        QTest::newRow("432 x 347") << QSize(432, 347) << screen << QSize(592, 397);
        // The upper limit is the screen less 40 in width and 50 in height: 1024 - 40 = 984 and 768
        // - 50 = 718.
        QTest::newRow("larger than the screen") << QSize(5000, 3000) << screen << QSize(984, 718);
    }
    void windowSizeForAPicture()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, screen);
        QTEST(rozmiarPrzegladarki(picture, screen), "window");
    }

    void windowMovesIntoTheScreen()
    {
        const QRect screen(0, 0, 1024, 768);
        // The size is kept and only the position moves: 1024 - 300 = 724 and 768 - 200 = 568. A
        // window already inside stays where it is.
        QCOMPARE(wEkranie(QRect(900, 700, 300, 200), screen), QRect(724, 568, 300, 200));
        QCOMPARE(wEkranie(QRect(10, 20, 300, 200), screen), QRect(10, 20, 300, 200));
    }

    void formatOfAName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<tools::FormatRysunku>("format");
        // Only the suffix after the last dot of the file name counts, in either case. Folder names
        // such as "gifs" or "a.png" must not decide, and "x.jpeg.bak" is not a JPEG.
        QTest::newRow("png in a gifs folder") << "/home/a/gifs/x.png" << FormatRysunku::PNG;
        QTest::newRow("png in a jpg folder") << "/jpg/x.png" << FormatRysunku::PNG;
        QTest::newRow("upper case") << "x.JPG" << FormatRysunku::JPG;
        QTest::newRow("jpeg") << "/a/x.jpeg" << FormatRysunku::JPG;
        QTest::newRow("gif") << "x.gif" << FormatRysunku::GIF;
        QTest::newRow("bmp") << "x.Bmp" << FormatRysunku::BMP;
        QTest::newRow("wbmp") << "x.WBMP" << FormatRysunku::WBMP;
        QTest::newRow("jpeg.bak refused") << "x.jpeg.bak" << FormatRysunku::Brak;
        QTest::newRow("no suffix") << "/a.png/x" << FormatRysunku::Brak;
    }
    void formatOfAName()
    {
        QFETCH(QString, name);
        QTEST(formatZNazwy(name), "format");
    }

    // The bytes decide, whatever the name says; a WBMP, which has no signature, by its length.
    void formatOfAFilesBytes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<tools::FormatRysunku>("format");
        QTest::addColumn<QSize>("size");
        const QImage image = numbered(5, 3, QImage::Format_RGB32);
        QTest::newRow("png named jpg") << "x.jpg" << bytesOf(image, "PNG") << FormatRysunku::PNG << QSize(5, 3);
        QTest::newRow("jpeg named png") << "x.png" << bytesOf(image, "JPEG") << FormatRysunku::JPG << QSize(5, 3);
        QTest::newRow("bmp named gif") << "x.gif" << bytesOf(image, "BMP") << FormatRysunku::BMP << QSize(5, 3);
        const QByteArray wbmp = platform::SaveBitmapAsWBMP(image);
        QTest::newRow("wbmp named dat") << "x.dat" << wbmp << FormatRysunku::WBMP << QSize(5, 3);
        // With a byte missing the length no longer proves a WBMP. The suffix .wbmp is then enough
        // to accept it, while the same bytes under .dat are refused.
        QTest::newRow("short wbmp named wbmp")
            << "x.wbmp" << wbmp.left(wbmp.size() - 1) << FormatRysunku::WBMP << QSize(5, 3);
        QTest::newRow("short wbmp named dat")
            << "x.dat" << wbmp.left(wbmp.size() - 1) << FormatRysunku::Brak << QSize();
        // Thirty bytes keep the 8-byte PNG signature but end inside the first chunk, which needs
        // 25 more. A signature alone must not be reported as a picture.
        QTest::newRow("damaged png") << "x.png" << bytesOf(image, "PNG").left(30) << FormatRysunku::Brak << QSize();
        QTest::newRow("text") << "x.png" << QByteArray("<html>") << FormatRysunku::Brak << QSize();
        // Headers asking for far more than the decoders may allocate.
        QByteArray bmp = bytesOf(image, "BMP");
        const qint32 huge = 100000;
        // In a BMP the width is at byte 18 and the height at byte 22, 4 bytes each. The rest of
        // the file still describes 5 x 3.
        memcpy(bmp.data() + 18, &huge, 4);
        memcpy(bmp.data() + 22, &huge, 4);
        QTest::newRow("huge bmp header") << "x.bmp" << bmp << FormatRysunku::Brak << QSize();
        // The length is given because a plain C string would end at its first zero byte. Width and
        // height follow, with no rows at all; the .wbmp suffix that lets a short file through must
        // not help here.
        QByteArray bigWbmp("\0\0", 2);
        platform::WBMPWriteInt(bigWbmp, 100000);
        platform::WBMPWriteInt(bigWbmp, 100000);
        QTest::newRow("huge wbmp header") << "x.wbmp" << bigWbmp << FormatRysunku::Brak << QSize();
    }
    void formatOfAFilesBytes()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(tools::FormatRysunku, format);
        QFETCH(QSize, size);
        vtest::TestEnvironment env;
        const WczytanyRysunek picture = wczytajPlikRysunku(env.write(name, bytes));
        QCOMPARE(picture.format, format);
        // QSize() in the table means no picture, but it is -1 x -1, while a null QImage reports 0
        // x 0. The expected value is converted before comparing.
        QCOMPARE(picture.obraz.size(), size.isValid() ? size : QSize(0, 0));
    }

    void eachFormatIsWrittenAndReadBack_data()
    {
        QTest::addColumn<tools::FormatRysunku>("format");
        QTest::newRow("BMP") << FormatRysunku::BMP;
        QTest::newRow("GIF") << FormatRysunku::GIF;
        QTest::newRow("PNG") << FormatRysunku::PNG;
        QTest::newRow("JPG") << FormatRysunku::JPG;
        QTest::newRow("WBMP") << FormatRysunku::WBMP;
    }
    void eachFormatIsWrittenAndReadBack()
    {
        QFETCH(tools::FormatRysunku, format);
        vtest::TestEnvironment env;
        const QByteArray bytes = zakodujRysunek(numbered(7, 4, QImage::Format_ARGB32), format);
        QVERIFY(!bytes.isEmpty());
        // The suffix .bin names no format, so the one found must come from the bytes. Only the
        // size is compared below, since JPEG is lossy and a WBMP has just two colours.
        const WczytanyRysunek back = wczytajPlikRysunku(env.write("x.bin", bytes));
        QCOMPARE(back.format, format);
        QCOMPARE(back.obraz.size(), QSize(7, 4));
        // A null picture and the format Brak both give empty bytes, which is how the encoder
        // reports that there is nothing to write.
        QVERIFY(zakodujRysunek(QImage(), format).isEmpty());
        QVERIFY(zakodujRysunek(back.obraz, FormatRysunku::Brak).isEmpty());
    }

    void sizeText()
    {
        QCOMPARE(tekstWielkosci(0), QString("0 B"));
        QCOMPARE(tekstWielkosci(1023), QString("1023 B"));
        // 1536 / 1024 = 1.5, shown with two decimals. The expected text is built with QLocale, so
        // the test also passes where the decimal sign is a comma.
        QCOMPARE(tekstWielkosci(1536), QLocale().toString(1.5, 'f', 2) + " KB");
    }

    void imgTag_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("tag");
        QTest::newRow("html") << "img/a.png"
                              << ""
                              << R"(<img src="img/a.png" alt="" width="3" height="2" border="0">)";
        QTest::newRow("xhtml") << "a.png"
                               << " /"
                               << R"(<img src="a.png" alt="" width="3" height="2" border="0" />)";
        // The quotes must become &quot; or they would end the attribute. The %2 must survive: with
        // chained QString::arg calls a later value would replace it inside the address.
        QTest::newRow("a quote in the name")
            << R"(/d/"x" %2.png)"
            << ""
            << R"(<img src="/d/&quot;x&quot; %2.png" alt="" width="3" height="2" border="0">)";
    }
    void imgTag()
    {
        QFETCH(QString, address);
        QFETCH(QString, suffix);
        QTEST(znacznikPrzegladarki(address, 3, 2, suffix), "tag");
    }
};

VORNIK_TEST_MAIN(TestPictureFunctions)
#include "tst_picture_functions.moc"
