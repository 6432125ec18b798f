// The page setup's pure parts: units, numbers in a Polish and an English locale, the macros with
// a fixed clock, the header model to the boxes' lines and back, the page's areas and the room
// for a line, the preview's mouse zoom and the default PDF file.
#include "shell/printing/header_footer.h"
#include "shell/printing/page_setup.h"
#include "shell/printing/page_units.h"
#include "shell/printing/pdf_name.h"
#include "shell/printing/print_macros.h"
#include "shell/printing/print_zoom.h"

#include "support/test_environment.h"

#include <QDir>
#include <QtTest>

using namespace shell::printing;

// Calls the printing helpers as plain functions, with no window or printer, and compares what they
// return. A slot ending in _data fills a table, and Qt Test runs the slot of the same name once
// per row, so column names and types must match its QFETCH lines. Locale, clock, paper size and
// fallback folder go in as arguments, which keeps the results independent of the machine. No state
// passes from one test to the next.
class TestPrintSetup : public QObject {
    Q_OBJECT
private slots:
    void units_data()
    {
        QTest::addColumn<double>("mm");
        // The unit travels as an int and is cast back in units(), so the table holds built-in
        // types only.
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("value");
        QTest::newRow("25 mm is 2.5 cm") << 25.0 << int(Jednostki::Cm) << 2.5;
        QTest::newRow("mm stay") << 15.0 << int(Jednostki::Mm) << 15.0;
        QTest::newRow("an inch") << 25.4 << int(Jednostki::Cale) << 1.0;
        QTest::newRow("thousandths") << 12.7 << int(Jednostki::TysiaczneCala) << 500.0;
    }
    void units()
    {
        QFETCH(double, mm);
        QFETCH(int, unit);
        QFETCH(double, value);
        // Each row is checked both ways: 12.7 mm / 25.4 * 1000 gives 500 thousandths, and 500 must
        // give 12.7 mm again. QCOMPARE allows doubles a tiny relative error.
        QCOMPARE(zMilimetrow(mm, Jednostki(unit)), value);
        QCOMPARE(naMilimetry(value, Jednostki(unit)), mm);
    }

    void numbersInTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("Polish") << "pl_PL" << 2.5 << "2,5";
        QTest::newRow("English") << "en_US" << 2.5 << "2.5";
        QTest::newRow("Polish, whole") << "pl_PL" << 25.0 << "25";
        QTest::newRow("thousandths, no group separator") << "en_US" << 984.2520 << "984.252";
        QTest::newRow("rounded") << "pl_PL" << 0.98425197 << "0,9843";
    }
    void numbersInTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, text);
        const QLocale l(locale);
        QCOMPARE(tekstLiczby(value, l), text);
        // The text carries at most four decimals, so reading it back gives the rounded value:
        // 0.98425197 * 10000 = 9842.5197, rounded to 9843, is 0.9843.
        QVERIFY(qFuzzyCompare(*czytajLiczbe(text, l), std::round(value * 10000) / 10000));
    }
    void notNumbers()
    {
        // A dot is not the Polish decimal sign, so the text is refused rather than read as 2.5 or
        // 25. Empty text is refused too and does not count as zero.
        QVERIFY(!czytajLiczbe("2.5", QLocale("pl_PL")));
        QVERIFY(!czytajLiczbe("abc", QLocale("en_US")));
        QVERIFY(!czytajLiczbe("", QLocale("en_US")));
        QCOMPARE(*czytajLiczbe(" 7 ", QLocale("en_US")), 7.0);
    }

    void macros()
    {
        const StanStrony page{2, 3, QDateTime(QDate(2026, 3, 9), QTime(14, 5)), "/home/ola/strona.html"};
        const QLocale en("en_US");
        QCOMPARE(rozwinMakra("Strona $PAGENUM$ z $PAGECOUNT$", page, en), QString("Strona 2 z 3"));
        QCOMPARE(rozwinMakra("$title$", page, en), QString("/home/ola/strona.html"));
        // The expected text comes from the same locale object, because the short formats depend on
        // Qt's locale data.
        QCOMPARE(rozwinMakra("$DATE$ $TIME$", page, en), en.toString(QDate(2026, 3, 9), QLocale::ShortFormat) + " "
                                                             + en.toString(QTime(14, 5), QLocale::ShortFormat));
        // Without the closing dollar sign it is no macro and stays as typed.
        QCOMPARE(rozwinMakra("$PAGENUM", page, en), QString("$PAGENUM"));
        // A value is not scanned again.
        const StanStrony odd{1, 1, QDateTime(), "/tmp/$PAGECOUNT$.txt"};
        // A second pass would turn the file name into /tmp/1.txt.
        QCOMPARE(rozwinMakra("$TITLE$", odd, en), QString("/tmp/$PAGECOUNT$.txt"));
    }

    void headerModelToBoxesAndBack()
    {
        QFont plain("Arial", 10);
        QFont bold = plain;
        bold.setBold(true);
        NaglowekStopka model;
        // The two left items are deliberately apart in the list, so picking one side has to skip
        // the centred item between them.
        model.pozycje = {{"first", plain, 1, Wyrownanie::Lewo},
                         {"Strona $PAGENUM$", plain, 1, Wyrownanie::Srodek},
                         {"second", bold, 2, Wyrownanie::Lewo},
                         {"right", plain, 1, Wyrownanie::Prawo}};
        const QList<LiniaPola> left = liniePola(model, Wyrownanie::Lewo);
        QCOMPARE(left, (QList<LiniaPola>{{"first", plain}, {"second", bold}}));
        QCOMPARE(liniePola(model, Wyrownanie::Srodek).size(), 1);
        const QList<PozycjaNaglowka> back = pozycjeZPol(left, liniePola(model, Wyrownanie::Srodek),
                                                        liniePola(model, Wyrownanie::Prawo));
        QCOMPARE(back.size(), 4);
        QCOMPARE(back.at(0), (PozycjaNaglowka{"first", plain, 1, Wyrownanie::Lewo}));
        QCOMPARE(back.at(1), (PozycjaNaglowka{"second", bold, 2, Wyrownanie::Lewo}));
        QCOMPARE(back.at(2).wyrownanie, Wyrownanie::Srodek);
        QCOMPARE(back.at(3).linia, 1);
        // The highest line number counts, not the four items.
        QCOMPARE(liniiNaglowka(model), 2);
    }

    void pageAreasAndRoom()
    {
        UstawieniaStrony u;
        const QSizeF a4(210, 297);
        const UkladStrony page = ukladStrony(u, a4, 1);
        QCOMPARE(page.tekst, QRectF(25, 25, 170, 247));
        // The header lies inside the top margin, from 10 to 25 mm, and ends where the text begins.
        // The footer likewise starts at 25 + 247 = 272.
        QCOMPARE(page.naglowek, QRectF(25, 10, 170, 15));
        QCOMPARE(page.stopka, QRectF(25, 272, 170, 15));
        u.lustrzane = true;
        u.gutter = 5;
        // With mirrored margins an even page has the 15 mm right margin on its left and no gutter
        // there. An odd page has 25 + 5 = 30.
        QCOMPARE(ukladStrony(u, a4, 2).tekst.left(), 15.0);
        QCOMPARE(ukladStrony(u, a4, 3).tekst.left(), 30.0);
        QVERIFY(miejsceNaLinie(u, a4, 5));
        u.gora = 200;
        u.dol = 95;
        // 297 - 200 - 95 leaves 2 mm, less than the 5 mm line.
        QVERIFY(!miejsceNaLinie(u, a4, 5));
        // The height is ample again, 297 - 200 - 20 = 77 mm, so the next refusal can come only
        // from the width: 120 + 90 uses up all 210 mm.
        u.dol = 20;
        u.lewy = 120;
        u.prawy = 90;
        QVERIFY(!miejsceNaLinie(u, a4, 5));
    }

    void defaultPdfFile_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<bool>("untitled");
        QTest::addColumn<QString>("pdf");
        // The rows that keep the document's own folder need one that exists. "folder gone" shows
        // the fallback for one that does not.
        const QString tmp = QDir::tempPath();
        QTest::newRow("saved") << tmp + "/index.html" << false << tmp + "/index.pdf";
        QTest::newRow("two dots") << tmp + "/a.min.js" << false << tmp + "/a.min.pdf";
        QTest::newRow("untitled") << "Bez nazwy1" << true << "/home/u/Dokumenty/Bez nazwy1.pdf";
        QTest::newRow("remote name") << "index.php" << false << "/home/u/Dokumenty/index.pdf";
        QTest::newRow("folder gone") << "/nie/ma/takiego/a.txt" << false << "/home/u/Dokumenty/a.pdf";
    }
    void defaultPdfFile()
    {
        QFETCH(QString, document);
        QFETCH(bool, untitled);
        QFETCH(QString, pdf);
        QCOMPARE(domyslnyPlikPdf(document, untitled, "/home/u/Dokumenty"), pdf);
    }

    void zoomSteps()
    {
        int scale = 47;  // a whole page as the window fits it
        QList<int> steps;
        bool wholePage = true;
        for (int i = 0; i < 4; ++i) {
            scale = skalaPoKliknieciu(scale, wholePage, true);
            wholePage = false;
            steps << scale;
        }
        // From the whole page the first click goes to 100, not to twice 47. Later clicks double
        // the scale until it stops at 400.
        QCOMPARE(steps, (QList<int>{100, 200, 400, 400}));
        steps.clear();
        for (int i = 0; i < 6; ++i)
            steps << (scale = skalaPoKliknieciu(scale, false, false));
        // The scale carries on from 400 and halves down to 25, where it stays.
        QCOMPARE(steps, (QList<int>{200, 100, 50, 25, 25, 25}));
        QCOMPARE(skalaPoKliknieciu(47, true, false), 25);
    }
};

VORNIK_TEST_MAIN(TestPrintSetup)
#include "tst_print_setup.moc"
