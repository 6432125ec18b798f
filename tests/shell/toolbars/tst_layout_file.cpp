// The toolbar layout file's records: the 11 lines written and read back, the lines that stop the
// reading, the order of the records on saving, the dock-site clamp and the band widths kept.
#include "shell/toolbars/layout_file.h"
#include "shell/toolbars/layout_plan.h"
#include "shell/toolbars/toolbar_table.h"

#include <QtTest>

namespace {

// Splitting keeps empty parts, so a text that ended in a line break would give one line too many.
QList<QByteArray> lines(const char *text) { return QByteArray(text).split('\n'); }

// A record with a recognisable size of 300 by 26; fields not set here keep their defaults.
shell::RekordPaska record(const char *name, int site, bool visible = true)
{
    shell::RekordPaska r;
    r.nazwa = name;
    r.miejsce = site;
    r.widoczny = visible;
    r.wysokosc = 26;
    r.szerokosc = 300;
    return r;
}

}  // namespace

class TestLayoutFile : public QObject {
    Q_OBJECT
private slots:
    // Fixes the order of the 11 lines: name, break, floating, site, band width, band height,
    // height, width, top, left, visible. Most numbers differ from each other, so two swapped
    // fields would show.
    void recordLines()
    {
        shell::RekordPaska r;
        r.nazwa = "PasekNarzedzi_JS";
        r.przerwa = true;
        r.plywajacy = true;
        r.miejsce = 0;
        r.szerokoscPasma = 1000;
        r.wysokoscPasma = 24;
        r.wysokosc = 26;
        r.szerokosc = 412;
        r.gora = -5;
        r.lewo = 130;
        r.widoczny = false;
        const QList<QByteArray> written = shell::liniePaska(r);
        QCOMPARE(written, lines("PasekNarzedzi_JS\nTRUE\nTRUE\n0\n1000\n24\n26\n412\n-5\n130\nFALSE"));
        const shell::OdczytPaskow back = shell::czytajPaski(written + shell::liniePaska(record("G", 2)));
        QVERIFY(back.blad.isEmpty());
        QCOMPARE(back.rekordy.size(), 2);
        QCOMPARE(back.rekordy.at(0), r);
        QCOMPARE(back.rekordy.at(1), record("G", 2));
    }

    // Reading stops at the first line it cannot accept and keeps the complete records before it.
    // The message names the line, counted from 1 over the whole file.
    void reading_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("records");  // read before the end or the error
        QTest::addColumn<QString>("error");  // a part of the message; empty: none
        const QByteArray good = "PasekNarzedzi_HTML\nFALSE\nFALSE\n1\n300\n24\n24\n300\n0\n0\nTRUE\n";
        QTest::newRow("two records") << good + good << 2 << QString();
        QTest::newRow("booleans in any case, or numbers")
            << QByteArray("PasekNarzedzi_PHP\ntrue\n0\n2\n 300 \n24\n24\n300\n0\n0\nFalse\n") << 1 << QString();
        QTest::newRow("no file text") << QByteArray() << 0 << QString();
        QTest::newRow("a width that is no number")
            << good + "PasekNarzedzi_WML\nFALSE\nFALSE\n1\nwide\n24\n24\n300\n0\n0\nTRUE\n"
            << 1 << "line 16";
        // The good record comes after the bad one here and is not read, hence 0 records.
        QTest::newRow("a break that is no boolean")
            << "PasekNarzedzi_WML\nYES\nFALSE\n1\n300\n24\n24\n300\n0\n0\nTRUE\n" + good << 0 << "boolean";
        QTest::newRow("an empty visibility line")
            << QByteArray("PasekNarzedzi_WML\nFALSE\nFALSE\n1\n300\n24\n24\n300\n0\n0\n\n") << 0 << "line 11";
        QTest::newRow("a record cut short") << good + "PasekNarzedzi_JS\nFALSE\nFALSE\n1\n" << 1 << "cut short";
        // The reader does not check names against the table of toolbars; planUkladu leaves the
        // strangers out.
        QTest::newRow("a name that is no toolbar is read")
            << QByteArray("Button1\nFALSE\nFALSE\n1\n300\n24\n24\n300\n0\n0\nTRUE\n") << 1 << QString();
    }
    void reading()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, records);
        QFETCH(QString, error);
        QList<QByteArray> split = text.split('\n');
        // Even an empty text splits into one empty part, so this step also turns it into no lines
        // at all.
        if (!split.isEmpty() && split.last().isEmpty())
            split.removeLast();  // the final line end, as the line reader gives it
        const shell::OdczytPaskow read = shell::czytajPaski(split);
        // Checked for the failing rows too, since the records read before the error must survive
        // it.
        QCOMPARE(read.rekordy.size(), records);
        if (error.isEmpty())
            QVERIFY2(read.blad.isEmpty(), qPrintable(read.blad));
        else
            QVERIFY2(read.blad.contains(error), qPrintable(read.blad));
    }

    void namesThatAreNoToolbarAreLeftOut()
    {
        const QList<shell::Umieszczenie> plan = shell::planUkladu(
            {record("Button1", 1), record("PasekNarzedzi_PHP", 1), record("MGlowny", 1)});
        QCOMPARE(plan.size(), 1);
        QCOMPARE(plan.at(0).rekord.nazwa, QByteArray("PasekNarzedzi_PHP"));
        // The record left out before this one takes up no band number, so the first real toolbar
        // still gets 0.
        QCOMPARE(plan.at(0).pasmo, 0);
    }

    // Saving writes the bands of the top site in their order, then those of the bottom, then the
    // remaining toolbars in the order of the table. Every known toolbar ends up in the file once,
    // whether or not it has a band.
    void recordOrderOnSaving()
    {
        QMap<QByteArray, shell::RekordPaska> states;
        for (const shell::PasekNarzedzi &p : shell::kPaskiNarzedzi)
            states.insert(p.nazwa, record(p.nazwa, 1, false));
        // A band carries a name, a break, a width and a height. These go into the saved record in
        // place of the ones in its state.
        const QList<shell::Pasmo> top{{"PasekNarzedzi_Glowny", false, 420, 26}, {"PasekNarzedzi_HTML", true, 700, 28}};
        const QList<shell::RekordPaska> saved = shell::rekordyDoZapisu(top, {}, states);
        QList<QByteArray> names;
        for (const shell::RekordPaska &r : saved)
            names << r.nazwa;
        QCOMPARE(names, (QList<QByteArray>{"PasekNarzedzi_Glowny", "PasekNarzedzi_HTML", "PasekNarzedzi_HTML2",
                                           "PasekNarzedzi_WML", "PasekNarzedzi_JS", "PasekNarzedzi_PHP",
                                           "PasekNarzedzi_Schowki", "PasekNarzedzi_Tekst"}));
        QCOMPARE(saved.at(0).szerokoscPasma, 420);
        QCOMPARE(saved.at(0).wysokoscPasma, 26);
        QVERIFY(!saved.at(0).przerwa);
        QCOMPARE(saved.at(1).szerokoscPasma, 700);
        QVERIFY(saved.at(1).przerwa);
        // Toolbars without a band are written with a band of 1000 by 24 and no break.
        for (qsizetype i = 2; i < saved.size(); ++i) {
            QCOMPARE(saved.at(i).szerokoscPasma, 1000);
            QCOMPARE(saved.at(i).wysokoscPasma, 24);
            QVERIFY(!saved.at(i).przerwa);
            QCOMPARE(saved.at(i).miejsce, 1);
            QCOMPARE(saved.at(i).szerokosc, 300);  // the toolbar's own fields stay
        }
        // The bottom site follows the top; a band of no known toolbar is skipped.
        const QList<shell::RekordPaska> both = shell::rekordyDoZapisu(
            {{"PasekNarzedzi_PHP", false, 200, 24}},
            {{"Nothing", false, 1, 1}, {"PasekNarzedzi_Tekst", false, 150, 24}}, states);
        QCOMPARE(both.at(0).nazwa, QByteArray("PasekNarzedzi_PHP"));
        QCOMPARE(both.at(1).nazwa, QByteArray("PasekNarzedzi_Tekst"));
        QCOMPARE(both.at(1).szerokoscPasma, 150);
        // Two records from the bands and six from the rest of the table; the unknown band adds
        // none.
        QCOMPARE(both.size(), 8);
    }

    // A docked toolbar is placed at 1, the top, or 2, the bottom, and other numbers go to the
    // nearer of the two: 5 gives 2, -7 gives 1. A floating one keeps its 0.
    void dockSiteClamp_data()
    {
        QTest::addColumn<int>("site");
        QTest::addColumn<bool>("floating");
        QTest::addColumn<int>("placed");
        QTest::newRow("5 gives the bottom") << 5 << false << 2;
        QTest::newRow("0 while docked gives the top") << 0 << false << 1;
        QTest::newRow("below 0") << -7 << false << 1;
        QTest::newRow("the bottom") << 2 << false << 2;
        QTest::newRow("floating") << 0 << true << 0;
    }
    void dockSiteClamp()
    {
        QFETCH(int, site);
        QFETCH(bool, floating);
        QFETCH(int, placed);
        shell::RekordPaska r = record("PasekNarzedzi_JS", site);
        r.plywajacy = floating;
        const QList<shell::Umieszczenie> plan = shell::planUkladu({r});
        QCOMPARE(plan.size(), 1);
        QCOMPARE(plan.at(0).miejsce, placed);
        // A floating toolbar lies in no band, so its plan has no band width.
        QCOMPARE(plan.at(0).szerokoscPasma.has_value(), !floating);
    }

    // Toolbars of one site following each other get band numbers 0, 1 and so on, each with its own
    // width.
    void bandWidthsInARow()
    {
        shell::RekordPaska first = record("PasekNarzedzi_Glowny", 1);
        first.szerokoscPasma = 300;
        shell::RekordPaska second = record("PasekNarzedzi_HTML", 1);
        second.szerokoscPasma = 200;
        shell::RekordPaska bottom = record("PasekNarzedzi_PHP", 2);
        bottom.szerokoscPasma = 90;
        const QList<shell::Umieszczenie> plan = shell::planUkladu({first, second, bottom, first});
        QCOMPARE(plan.size(), 4);
        QCOMPARE(plan.at(0).pasmo, 0);
        QCOMPARE(plan.at(0).szerokoscPasma, std::optional<int>(300));
        QCOMPARE(plan.at(1).pasmo, 1);
        QCOMPARE(plan.at(1).szerokoscPasma, std::optional<int>(200));
        QCOMPARE(plan.at(2).pasmo, 0);  // another site restarts the count
        QCOMPARE(plan.at(2).szerokoscPasma, std::optional<int>(90));
        // Back at the top site the count starts from 0 again, not from 2: it belongs to the run of
        // neighbouring records, not to the site.
        QCOMPARE(plan.at(3).pasmo, 0);
    }

    // Places 0 to 20 of a run get their widths, and place 20 has 100 + 20 = 120. Later toolbars
    // keep their band numbers and are docked without a width.
    void atMost21WidthsARun()
    {
        QList<shell::RekordPaska> many;
        for (int i = 0; i < 25; ++i) {
            shell::RekordPaska r = record("PasekNarzedzi_WML", 1);
            r.szerokoscPasma = 100 + i;
            many << r;
        }
        const QList<shell::Umieszczenie> plan = shell::planUkladu(many);
        QCOMPARE(plan.size(), 25);
        QCOMPARE(plan.at(20).szerokoscPasma, std::optional<int>(120));
        for (int i = 21; i < 25; ++i) {
            QCOMPARE(plan.at(i).pasmo, i);
            QVERIFY(!plan.at(i).szerokoscPasma);  // docked, without a width
        }
    }
};

QTEST_APPLESS_MAIN(TestLayoutFile)
#include "tst_layout_file.moc"
