// GIF written through giflib: exact palettes up to 256 colours, reduced ones past that,
// transparency, and the sizes GIF cannot hold.
#include "platform/pictures/gif.h"
#include "support/test_environment.h"

#include <QImage>
#include <QSet>

using namespace platform;

namespace {

// A failed load leaves the image null and stops nothing here; the size comparisons in the two
// palette tests then catch it.
QImage read(const QByteArray &gif)
{
    QImage image;
    image.loadFromData(gif, "GIF");
    return image;
}

QSet<QRgb> colours(const QImage &image)
{
    QSet<QRgb> out;
    // One 32-bit format makes pixel values comparable whatever the palette, and a clear pixel
    // counts as a colour of its own.
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            out.insert(rgb.pixel(x, y));
    return out;
}

}  // namespace

class TestGif : public QObject {
    Q_OBJECT
private slots:
    // 256 and 2 colours come back pixel for pixel, from an indexed and a true-colour picture.
    void fewColoursAreKeptExactly_data()
    {
        QTest::addColumn<QImage>("image");
        QImage all(16, 16, QImage::Format_RGB32);
        // Red takes 16 values by column (3 to 243) and green 16 by row (5 to 245), so the 256
        // pixels all differ, which just fills a GIF palette.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                all.setPixel(x, y, qRgb(x * 16 + 3, y * 16 + 5, (x * 7 + y * 11) % 256));
        QTest::newRow("256 colours") << all;
        QTest::newRow("256 colours indexed") << all.convertToFormat(QImage::Format_Indexed8);
        QImage two(5, 3, QImage::Format_RGB32);
        two.fill(qRgb(10, 20, 30));
        // The odd colour sits in the last column of the last row, so a row or column lost at the
        // edge would show.
        two.setPixel(4, 2, qRgb(250, 0, 0));
        QTest::newRow("2 colours, odd size") << two;
    }
    void fewColoursAreKeptExactly()
    {
        QFETCH(QImage, image);
        const QByteArray gif = SaveImageAsGIF(image);
        // The test takes either signature, GIF87a or GIF89a, as these pictures have no
        // transparency.
        QVERIFY(gif.startsWith("GIF8"));
        const QImage back = read(gif);
        QCOMPARE(back.size(), image.size());
        // Both sides go to RGB32, so the order of the palette has no effect on the comparison.
        const QImage want = image.convertToFormat(QImage::Format_RGB32);
        const QImage got = back.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x)
                QCOMPARE(got.pixel(x, y), want.pixel(x, y));
    }

    void manyColoursAreReducedToAPalette()
    {
        // Red follows x and green follows y in steps of 4, which makes 4096 different colours, far
        // more than a palette holds.
        QImage image(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                image.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
        const QImage back = read(SaveImageAsGIF(image));
        QCOMPARE(back.size(), image.size());
        QVERIFY(colours(back).size() <= 256);
        // Roughly the picture still: the corners keep their hue.
        QVERIFY(qRed(back.pixel(63, 0)) > 180 && qGreen(back.pixel(63, 0)) < 80);
        // The source pixel here is (0, 252, 126) and the opposite corner is (252, 0, 126); the
        // bounds leave room for the nearest palette entry.
        QVERIFY(qGreen(back.pixel(0, 63)) > 180 && qRed(back.pixel(0, 63)) < 80);
    }

    void clearPixelsStayClear()
    {
        QImage image(4, 2, QImage::Format_ARGB32);
        image.fill(qRgba(0, 0, 255, 255));
        image.setPixel(1, 0, qRgba(0, 0, 0, 0));
        // GIF has no partial transparency: a pixel is clear or solid. Alpha 40 of 255 has to fall
        // on the clear side.
        image.setPixel(2, 1, qRgba(255, 0, 0, 40));
        const QByteArray gif = SaveImageAsGIF(image);
        // Transparency needs the 89a version, so the looser GIF8 check is not enough here.
        QVERIFY(gif.startsWith("GIF89a"));
        const QImage back = read(gif).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(qAlpha(back.pixel(1, 0)), 0);
        QCOMPARE(qAlpha(back.pixel(2, 1)), 0);
        QCOMPARE(back.pixel(0, 0), qRgba(0, 0, 255, 255));
        QCOMPARE(back.pixel(3, 1), qRgba(0, 0, 255, 255));
    }

    void whatGifCannotHoldGivesNothing()
    {
        QVERIFY(SaveImageAsGIF(QImage()).isEmpty());
        // GIF stores each side in 16 bits, so 65535 is the limit and this width is one too many.
        // One row of indexed pixels keeps the picture small.
        QImage wide(65536, 1, QImage::Format_Indexed8);
        wide.setColorCount(1);
        wide.setColor(0, qRgb(1, 2, 3));
        wide.fill(0);
        QVERIFY(SaveImageAsGIF(wide).isEmpty());
    }
};

VORNIK_TEST_MAIN(TestGif)
#include "tst_gif.moc"
