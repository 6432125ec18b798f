// WBMP: the writer's dither and integers, the reader's limits, and round trips.
#include "platform/pictures/wbmp.h"
#include "support/test_environment.h"

#include <QImage>

using namespace platform;

namespace {

QImage jednolity(int szer, int wys, QRgb kolor)
{
    QImage obraz(szer, wys, QImage::Format_RGB32);
    obraz.fill(kolor);
    return obraz;
}

// Takes ints because values above 127 in a list of char could be refused as narrowing.
QByteArray bajty(std::initializer_list<int> b)
{
    QByteArray out;
    for (int c : b)
        out.append(char(c));
    return out;
}

bool bialyPiksel(const QImage &obraz, int x, int y) { return obraz.pixel(x, y) == qRgb(255, 255, 255); }

}  // namespace

class TestWbmp : public QObject {
    Q_OBJECT
private slots:
    void writer_data()
    {
        QTest::addColumn<QImage>("obraz");
        QTest::addColumn<QByteArray>("wynik");
        // The bytes are type 0, a zero header byte, width, height, then the rows at one bit per
        // pixel, where 1 is white.
        QTest::newRow("white 8x1") << jednolity(8, 1, qRgb(255, 255, 255)) << bajty({0, 0, 8, 1, 255});
        // Rows start on a byte, so nine pixels take two bytes and two rows take four.
        QTest::newRow("black 9x2") << jednolity(9, 2, qRgb(0, 0, 0)) << bajty({0, 0, 9, 2, 0, 0, 0, 0});
        // The ninth pixel is the top bit of the second byte, hence 128; the seven bits past the
        // edge stay 0 even in a white picture.
        QTest::newRow("white 9x1 pads with 0") << jednolity(9, 1, qRgb(255, 255, 255)) << bajty({0, 0, 9, 1, 255, 128});
        QTest::newRow("empty") << QImage() << QByteArray();
    }
    void writer()
    {
        QFETCH(QImage, obraz);
        QTEST(SaveBitmapAsWBMP(obraz), "wynik");
    }

    void integers_data()
    {
        QTest::addColumn<quint32>("wartosc");
        QTest::addColumn<QByteArray>("zapis");
        QTest::newRow("127") << 127u << bajty({127});
        QTest::newRow("128") << 128u << bajty({129, 0});
        // Seven bits go in each byte, highest group first, with the top bit set on all but the
        // last: 200 is 1 * 128 + 72, so 129 and then 72.
        QTest::newRow("200") << 200u << bajty({129, 72});
        // 16383 is the largest number that fits in two bytes.
        QTest::newRow("16383") << 16383u << bajty({255, 127});
        // 20000 is 1 * 16384 + 28 * 128 + 32; with the top bit on the first two groups that gives
        // 129, 156, 32.
        QTest::newRow("20000") << 20000u << bajty({129, 156, 32});
    }
    void integers()
    {
        QFETCH(quint32, wartosc);
        QFETCH(QByteArray, zapis);
        QByteArray out;
        WBMPWriteInt(out, wartosc);
        QCOMPARE(out, zapis);
        // The reader moves pos past the integer, so ending at the size of the data shows that it
        // took all the bytes and no more.
        qsizetype pos = 0;
        quint32 odczyt = 0;
        QVERIFY(WBMPReadInt(zapis, pos, odczyt));
        QCOMPARE(odczyt, wartosc);
        QCOMPARE(pos, zapis.size());
    }

    void ditherBands()
    {
        // s = 384 (128 each): a checkerboard; s = 600: white but x mod 3 = 0 and y mod 3 = 1.
        const QImage szachy = LoadWBMPIntoBitmap(SaveBitmapAsWBMP(jednolity(12, 6, qRgb(128, 128, 128))));
        const QImage jasny = LoadWBMPIntoBitmap(SaveBitmapAsWBMP(jednolity(12, 6, qRgb(200, 200, 200))));
        QCOMPARE(szachy.size(), QSize(12, 6));
        // Both sides are multiples of 2 and of 3, so whole periods of both patterns are checked.
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 12; ++x) {
                QCOMPARE(bialyPiksel(szachy, x, y), (x % 2) != (y % 2));
                // One pixel in nine is black here, the first at (0, 1) and the next in that row at
                // (3, 1).
                QCOMPARE(bialyPiksel(jasny, x, y), !(x % 3 == 0 && y % 3 == 1));
            }
    }

    void wideAndTallPicturesAreWhole()
    {
        // No 2056-pixel limit on rows; sides above 16383 in the standard form.
        for (const QSize rozmiar : {QSize(3000, 2), QSize(20000, 1), QSize(1, 20000)}) {
            const QByteArray zapis = SaveBitmapAsWBMP(
                jednolity(rozmiar.width(), rozmiar.height(), qRgb(255, 255, 255)));
            QByteArray boki;
            WBMPWriteInt(boki, quint32(rozmiar.width()));
            WBMPWriteInt(boki, quint32(rozmiar.height()));
            QCOMPARE(zapis.mid(2, boki.size()), boki);
            // A row rounds up to whole bytes: 3000 x 2 gives 2 + 3 + 375 * 2 = 755 bytes, while a
            // picture one pixel wide still spends a byte on each row.
            QCOMPARE(zapis.size(), 2 + boki.size() + qsizetype(rozmiar.width() + 7) / 8 * rozmiar.height());
            const QImage odczyt = LoadWBMPIntoBitmap(zapis);
            QCOMPARE(odczyt.size(), rozmiar);
            QVERIFY(bialyPiksel(odczyt, rozmiar.width() - 1, rozmiar.height() - 1));
        }
    }

    void reader_data()
    {
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<QSize>("rozmiar");  // invalid: refused
        QTest::newRow("type 1") << bajty({1, 0, 8, 1, 255}) << QSize();
        QTest::newRow("width 0") << bajty({0, 0, 0, 1, 255}) << QSize();
        QTest::newRow("height 0") << bajty({0, 0, 8, 0}) << QSize();
        QTest::newRow("no height") << bajty({0, 0, 8}) << QSize();
        // The first byte adds a zero group and says that more follows, so this longer spelling
        // still means 5. 0xF8 sets the top five bits, one for each pixel.
        QTest::newRow("width 0x80 0x05") << bajty({0, 0, 0x80, 0x05, 1, 0xF8}) << QSize(5, 1);
        // Each side is 1 followed by 28 zero bits. Their product is 2^56 pixels, so the size has
        // to be refused in arithmetic wide enough to hold it.
        QTest::newRow("2^28 square") << bajty({0, 0, 0x81, 0x80, 0x80, 0x80, 0, 0x81, 0x80, 0x80, 0x80, 0}) << QSize();
        // Seven groups of seven bits are more than a 32-bit number can take.
        QTest::newRow("endless integer") << bajty({0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1}) << QSize();
        // One row of three is present; the picture keeps its declared size.
        QTest::newRow("rows cut short") << bajty({0, 0, 8, 3, 0}) << QSize(8, 3);
    }
    void reader()
    {
        QFETCH(QByteArray, plik);
        QFETCH(QSize, rozmiar);
        const QImage obraz = LoadWBMPIntoBitmap(plik);
        // A null QImage reports 0 x 0, while the table marks a refusal with the invalid QSize(),
        // so the two have to be matched up.
        QCOMPARE(obraz.isNull() ? QSize() : obraz.size(), rozmiar);
    }

    void shortRowsKeepWhatTheFileHolds()
    {
        const QImage obraz = LoadWBMPIntoBitmap(bajty({0, 0, 8, 3, 0x0F}));
        // 0x0F is four 0 bits and then four 1 bits: the left half of the row is black and the
        // right half white.
        QVERIFY(!bialyPiksel(obraz, 0, 0));
        QVERIFY(bialyPiksel(obraz, 7, 0));
        QVERIFY(bialyPiksel(obraz, 0, 1));  // the missing rows are white
        QVERIFY(bialyPiksel(obraz, 0, 2));
    }

    void roundTripThroughAFile()
    {
        vtest::TestEnvironment env;
        // Thirteen pixels leave three padding bits in each row, and pure black and white pass the
        // dither unchanged, so the picture must come back exactly.
        QImage obraz(13, 7, QImage::Format_RGB32);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 13; ++x)
                obraz.setPixel(x, y, (x + y) % 3 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        const QString plik = env.write(QStringLiteral("a.wbmp"), SaveBitmapAsWBMP(obraz));
        const QImage odczyt = LoadWBMPFile(plik);
        QCOMPARE(odczyt.size(), obraz.size());
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 13; ++x)
                QCOMPARE(bialyPiksel(odczyt, x, y), obraz.pixel(x, y) == qRgb(255, 255, 255));
        QVERIFY(LoadWBMPFile(env.file(QStringLiteral("brak.wbmp"))).isNull());
        QVERIFY(LoadWBMPFile(env.root()).isNull());
        // The picture has 13 * 7 = 91 pixels, one more than allowed here.
        QVERIFY(LoadWBMPFile(plik, 90).isNull());  // above the caller's pixel limit
    }
};

VORNIK_TEST_MAIN(TestWbmp)
#include "tst_wbmp.moc"
