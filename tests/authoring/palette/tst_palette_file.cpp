// Palette files, the colour's text form and the shipped palettes.
#include "authoring/palette/colour_value.h"
#include "authoring/palette/palette_file.h"
#include "platform/system/program_folder.h"
#include "platform/text/cp1250.h"
#include "support/test_environment.h"

#include <QColor>
#include <QSet>

using namespace authoring;

namespace {

// Makes colour lines that differ in red alone, so the last colour kept shows where reading
// stopped. linie(1, 5) runs from "1 0 0" to "5 0 0", which gives the integer 5. The remainder
// keeps longer runs within 0 to 255, so no line is dropped for its value.
QByteArray linie(int od, int ile, const QByteArray &koniec = "\n")
{
    QByteArray out;
    for (int i = od; i < od + ile; ++i)
        out += QByteArray::number(i % 256) + " 0 0" + koniec;
    return out;
}

// The reader takes this line only in exactly this case, as the row with the lower-case header
// shows.
const QByteArray kNaglowek = "#Vornik:Palette:Type 1\n";

}  // namespace

// Files are tested one at a time through czytajPalete, and then as the whole list that
// wczytajPalety builds. Colours are compared in the integer form, with red in the low byte.
class TestPaletteFile : public QObject {
    Q_OBJECT
private slots:
    void parser_data()
    {
        QTest::addColumn<QByteArray>("tresc");
        QTest::addColumn<bool>("czytana");
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<int>("kolorow");
        QTest::addColumn<int>("ostatni");  // the last colour, in the integer form
        QTest::newRow("five") << kNaglowek + "#Pięć\n" + linie(1, 5) << true << "Pięć" << 5 << 5;
        QTest::newRow("CR LF") << QByteArray("#Vornik:Palette:Type 1\r\n#Okno\r\n10 20 30\r\n") << true << "Okno" << 1
                               << (30 * 65536 + 20 * 256 + 10);
        QTest::newRow("header in another case")
            << QByteArray("#vornik:palette:type 1\n#x\n1 2 3\n") << false << "" << 0 << 0;
        QTest::newRow("exactly 256") << kNaglowek + "#Pełna\n" + linie(0, 256) << true << "Pełna" << 256 << 255;
        QTest::newRow("300 lines keep 256")
            << kNaglowek + "#Za dużo\n" + linie(0, 300) << true << "Za dużo" << 256 << 255;
        // Only "1 2 3" and "4 5 6" count. Too few numbers, a word, a doubled space, a minus sign
        // and an empty line each drop that one line, and reading goes on after it.
        QTest::newRow("bad lines are skipped") << kNaglowek + "#Zle\n1 2 3\n1 2\nzielony\n1  2 3\n-1 2 3\n\n4 5 6\n"
                                               << true << "Zle" << 2 << (6 * 65536 + 5 * 256 + 4);
        // A number above 255 drops its line; it is neither cut to 255 nor wrapped to 0.
        QTest::newRow("256 is no value") << kNaglowek + "#Zakres\n255 255 255\n256 0 0\n"
                                         << true << "Zakres" << 1 << 0xFFFFFF;
        // The name line is required but colours are not: without a name there is no palette, while
        // the next row gives a valid one with none.
        QTest::newRow("no name line") << kNaglowek << false << "" << 0 << 0;
        QTest::newRow("name only") << kNaglowek + "#Pusta\n" << true << "Pusta" << 0 << 0;
    }
    void parser()
    {
        QFETCH(QByteArray, tresc);
        QFETCH(bool, czytana);
        vtest::TestEnvironment env;
        // Names are Windows-1250 in the file.
        const QByteArray bajty = platform::cp1250::encode(QString::fromUtf8(tresc));
        const auto paleta = czytajPalete(env.write(QStringLiteral("p.pal"), bajty));
        QCOMPARE(paleta.has_value(), czytana);
        if (!czytana)
            return;
        QTEST(paleta->nazwa, "nazwa");
        QTEST(int(paleta->kolory.size()), "kolorow");
        // The "name only" row reads well but has no colours, and back() must not be called on an
        // empty vector.
        if (!paleta->kolory.empty())
            QTEST(paleta->kolory.back(), "ostatni");
    }

    void missingAndSpecialFilesAreNoPalette()
    {
        vtest::TestEnvironment env;
        QVERIFY(!czytajPalete(env.file(QStringLiteral("brak.pal"))));
        // A device and a folder both exist, so a test for existence alone would not turn them
        // away.
        QVERIFY(!czytajPalete(QStringLiteral("/dev/null")));
        QVERIFY(!czytajPalete(env.root()));
    }

    void textForm_data()
    {
        QTest::addColumn<int>("kolor");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("red") << 255 << "#FF0000";
        QTest::newRow("blue") << 16711680 << "#0000FF";
        QTest::newRow("mixed") << 5649426 << "#123456";
        QTest::newRow("black") << 0 << "#000000";
        QTest::newRow("white") << 0xFFFFFF << "#FFFFFF";
    }
    void textForm()
    {
        QFETCH(int, kolor);
        QTEST(PobierzKolor(kolor), "tekst");
        // The way through QColor and back must give the same integer, so no channel is lost or
        // swapped.
        QCOMPARE(wartoscKoloru(kolorWartosci(kolor)), kolor);
    }

    void previewTextColour()
    {
        QVERIFY(napisBialy(0));
        // The change lies between two neighbouring integers: 11575456, which is 0xB0A0A0, still
        // gets white text and the next one does not.
        QVERIFY(napisBialy(11575456));
        QVERIFY(!napisBialy(11575457));
        QVERIFY(!napisBialy(0xFFFFFF));
    }

    void programFolderPalettesThenBuiltIn()
    {
        vtest::TestEnvironment env;
        const QByteArray piec = kNaglowek + "#Moja\n" + linie(1, 5);
        // The odd case of the name and extension is deliberate: the file must be found on a system
        // where case matters too.
        QFile plik(platform::writePath(QStringLiteral("DATA\\pal1.PAL")));
        QVERIFY(plik.open(QIODevice::WriteOnly));
        plik.write(piec);
        plik.close();
        QFile zly(platform::writePath(QStringLiteral("DATA\\Pal2.pal")));
        QVERIFY(zly.open(QIODevice::WriteOnly));
        zly.write("not a palette\n");
        zly.close();
        const auto palety = wczytajPalety();
        QStringList nazwy;
        for (const auto &p : palety)
            nazwy << p.nazwa;
        // The file without a header adds no entry and does not stop the list. The two web palettes
        // that shippedPalettes finds are absent here, while the greys and "Windows 16" still
        // follow.
        QCOMPARE(nazwy, (QStringList{"Moja", "Odcienie szarości", "Windows 16"}));
        QCOMPARE(palety.back().kolory.size(), size_t(16));
        QCOMPARE(PobierzKolor(palety.back().kolory[7]), QStringLiteral("#C0C0C0"));
    }

    void shippedPalettes()
    {
        vtest::TestEnvironment env;
        const auto palety = wczytajPalety();
        QCOMPARE(palety.size(), size_t(4));
        QCOMPARE(palety[0].nazwa, QStringLiteral("Bezpieczne kolory WWW"));
        QCOMPARE(palety[0].kolory.size(), size_t(216));
        // Each channel is a multiple of 51, so it has six levels, and 6 * 6 * 6 is 216. Together
        // with the check for duplicates below, this proves that every combination is there once.
        for (int kolor : palety[0].kolory)
            for (int bajt : {kolor & 0xFF, (kolor >> 8) & 0xFF, kolor >> 16})
                QVERIFY(bajt % 0x33 == 0);
        QCOMPARE(QSet<int>(palety[0].kolory.begin(), palety[0].kolory.end()).size(), 216);

        QCOMPARE(palety[1].nazwa, QStringLiteral("Kolory nazwane CSS"));
        // A set, because some names share a value, such as aqua and cyan. The palette keeps an
        // entry for each name, so its length is compared with the count of names and its values
        // with this set.
        QSet<int> nazwane;
        QStringList nazwy = QColor::colorNames();
        if (!nazwy.contains(QLatin1String("rebeccapurple")))
            nazwy << QStringLiteral("rebeccapurple");
        int nazw = 0;  // "grey" and "gray" spellings once
        for (const QString &n : std::as_const(nazwy)) {
            // Qt lists this among its names, but it is no opaque colour and would add a false
            // black.
            if (n == QLatin1String("transparent"))
                continue;
            // Qt 6.4 lacks the newest name.
            const QColor kolor = n == QLatin1String("rebeccapurple") ? QColor(0x66, 0x33, 0x99) : QColor(n);
            nazwane.insert(wartoscKoloru(kolor));
            if (!n.contains(QLatin1String("grey")))
                ++nazw;
        }
        QCOMPARE(nazw, 141);
        QCOMPARE(palety[1].kolory.size(), size_t(nazw));
        QCOMPARE(QSet<int>(palety[1].kolory.begin(), palety[1].kolory.end()), nazwane);
        QCOMPARE(PobierzKolor(palety[1].kolory.front()), QStringLiteral("#F0F8FF"));  // aliceblue
        QCOMPARE(PobierzKolor(palety[1].kolory.back()), QStringLiteral("#9ACD32"));  // yellowgreen

        QCOMPARE(palety[2].nazwa, QStringLiteral("Odcienie szarości"));
        QCOMPARE(palety[2].kolory.size(), size_t(256));
        // The order matters as well as the values: entry i is the grey with all three channels at
        // i, from black to white.
        for (int i = 0; i < 256; ++i)
            QCOMPARE(palety[2].kolory[size_t(i)], wartoscKoloru(i, i, i));
        QCOMPARE(palety[3].nazwa, QStringLiteral("Windows 16"));
    }
};

VORNIK_TEST_MAIN(TestPaletteFile)
#include "tst_palette_file.moc"
