// What the page analyser reports, without its window: sizes, download times, the address
// classes looked up in a temporary folder, and the rows of a parsed page.
#include "authoring/tokenizer/html_parser.h"
#include "shell/language/message_slots.h"
#include "support/test_environment.h"
#include "tools/page_analyser/page_report.h"

#include <QDir>
#include <QtTest>

namespace {

// Supplies the words the report asks for by slot, so no language file is needed. An unexpected
// slot gives "?" and its number, which then shows up in a failed comparison.
QString slotText(int slot)
{
    switch (slot) {
    case shell::SlotOdnosnik:
        return QStringLiteral("Odnośnik");
    case shell::SlotBrak:
        return QStringLiteral("BRAK");
    case shell::SlotZakladka:
        return QStringLiteral("Zakładka");
    case shell::SlotRysunek:
        return QStringLiteral("Rysunek");
    case shell::SlotTlo:
        return QStringLiteral("Tło");
    default:
        return QStringLiteral("?%1").arg(slot);
    }
}

}  // namespace

// Functions ending in _data fill a table, and the test of the same name runs once for each row. No
// window is needed, so the program runs without a GUI application.
class PageReportTest : public QObject {
    Q_OBJECT

private slots:
    void sizeText_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        // The last size still given in plain bytes; 1024 below is the first in KB, with two
        // decimals.
        QTest::newRow("1023") << qint64(1023) << "C"
                              << "1023 B";
        QTest::newRow("1024") << qint64(1024) << "C"
                              << "1.00 KB";
        QTest::newRow("1024 Polish") << qint64(1024) << "pl_PL"
                                     << "1,00 KB";
        // 5,243,392 bytes / 1024 = 5120.5. Large sizes stay in KB, and the thousands are not
        // grouped, even in a locale that has a group separator.
        QTest::newRow("no group separator") << qint64(5 * 1024 * 1024 + 512) << "pl_PL"
                                            << "5120,50 KB";
        // A negative size falls on the bytes side of the limit and is printed as it is.
        QTest::newRow("unreadable") << qint64(-1) << "C"
                                    << "-1 B";
        QTest::newRow("zero") << qint64(0) << "C"
                              << "0 B";
    }
    void sizeText()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, language);
        QFETCH(QString, text);
        // The locale is passed in, so the decimal point comes from the row and not from the
        // machine.
        QCOMPARE(tools::tekstRozmiaru(bytes, QLocale(language)), text);
    }

    void downloadTimes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("text");
        // 33,600 bit/s: 4,200 bytes a second; 56,000 bit/s: 7,000.
        QTest::newRow("60 s at 33.6K") << qint64(60 * 4200) << tools::Modem33 << "60 s";
        // Minutes begin at 61 s: exactly 60 s is still written as "60 s", not as "1 min 0 s".
        QTest::newRow("61 s at 33.6K") << qint64(61 * 4200) << tools::Modem33 << "1 min 1 s";
        QTest::newRow("60 s at 56K") << qint64(60 * 7000) << tools::Modem56 << "60 s";
        QTest::newRow("61 s at 56K") << qint64(61 * 7000) << tools::Modem56 << "1 min 1 s";
        // 426,999 bytes take just under 61 s; the fraction is cut, so the result stays at 60 s and
        // in the short form.
        QTest::newRow("just below 61 s") << qint64(61 * 7000 - 1) << tools::Modem56 << "60 s";
        // 3 hours are 180 min and 125 s are 2 min 5 s, together 182 min 5 s: minutes are not
        // carried into hours.
        QTest::newRow("hours") << qint64(3 * 3600 * 4200 + 125 * 4200) << tools::Modem33 << "182 min 5 s";
        // A size of -1 must give zero, not a negative time.
        QTest::newRow("unreadable") << qint64(-1) << tools::Modem33 << "0 s";
    }
    void downloadTimes()
    {
        QFETCH(qint64, bytes);
        QFETCH(int, speed);
        QFETCH(QString, text);
        QCOMPARE(tools::czasPobierania(bytes, speed), text);
    }

    // Each href in a folder that holds "strona.htm" and "img/": its size and status.
    void linkClasses_data()
    {
        QTest::addColumn<QByteArray>("href");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("broken");
        QTest::newRow("http:") << QByteArray("http://example.com/") << "---"
                               << "???" << 0;
        QTest::newRow("HTTPS:") << QByteArray("HTTPS://example.com/") << "---"
                                << "???" << 0;
        QTest::newRow("https:") << QByteArray("https://example.com/a.htm") << "---"
                                << "???" << 0;
        QTest::newRow("mailto:") << QByteArray("mailto:a@example.com") << "---"
                                 << "???" << 0;
        QTest::newRow("Mailto:") << QByteArray("Mailto:a@example.com") << "---"
                                 << "???" << 0;
        QTest::newRow("ftp:") << QByteArray("ftp://example.com/") << "---"
                              << "???" << 0;
        QTest::newRow("javascript:") << QByteArray("JavaScript:void(0)") << "---"
                                     << "???" << 0;
        QTest::newRow("data:") << QByteArray("data:text/plain,x") << "---"
                               << "???" << 0;
        QTest::newRow("file and bookmark") << QByteArray("strona.htm#top") << "---"
                                           << "???" << 0;
        QTest::newRow("bookmark") << QByteArray("#") << "---"
                                  << "???" << 0;
        QTest::newRow("missing file") << QByteArray("brak.htm") << "---"
                                      << "BRAK" << 1;
        QTest::newRow("missing below") << QByteArray("img/brak.gif") << "---"
                                       << "BRAK" << 1;
        // An empty address counts as a broken link; it is not taken for the page itself or its
        // folder.
        QTest::newRow("empty") << QByteArray("") << "---"
                               << "BRAK" << 1;
        // 13 B is the length of "<html></html>", which linkClasses writes into this file.
        QTest::newRow("existing file") << QByteArray("strona.htm") << "13 B"
                                       << "OK" << 0;
        // img/ exists, but a folder is not a file, so it counts as broken with or without the
        // slash.
        QTest::newRow("folder") << QByteArray("img/") << "---"
                                << "BRAK" << 1;
        QTest::newRow("folder without slash") << QByteArray("img") << "---"
                                              << "BRAK" << 1;
    }
    void linkClasses()
    {
        QFETCH(QByteArray, href);
        QFETCH(QString, size);
        QFETCH(QString, status);
        QFETCH(int, broken);
        vtest::TestEnvironment env;
        env.write(QStringLiteral("site/strona.htm"), "<html></html>");
        QDir(env.root()).mkpath(QStringLiteral("site/img"));
        authoring::THTMLParser parser;
        parser.LoadFromData("<html><body><a href=\"" + href + "\">x</a></body></html>");
        parser.Parse();
        // No locale is set here: the one size expected in these rows, 13 B, has no decimal point.
        tools::WejscieRaportu in;
        // Relative addresses are resolved against this folder, so it must be the one that holds
        // strona.htm and img.
        in.katalog = env.file(QStringLiteral("site"));
        in.komunikat = slotText;
        const tools::RaportStrony r = tools::analizujStrone(parser, in);
        QCOMPARE(r.odnosniki, 1);
        QCOMPARE(r.zleOdnosniki, broken);
        // Checked before the row is read: a failed QCOMPARE leaves the function, so wiersze[0] is
        // not reached on an empty list.
        QCOMPARE(r.wiersze.size(), size_t(1));
        // The row repeats the address as written, with its capitals.
        QCOMPARE(r.wiersze[0].nazwa, QStringLiteral("Odnośnik: ") + QString::fromLatin1(href));
        QCOMPARE(r.wiersze[0].rozmiar, size);
        QCOMPARE(r.wiersze[0].stan, status);
    }

    void rowsInDocumentOrder()
    {
        vtest::TestEnvironment env;
        env.write(QStringLiteral("a.gif"), QByteArray(2000, 'g'));
        env.write(QStringLiteral("tlo.png"), QByteArray(100, 'p'));
        authoring::THTMLParser parser;
        // Mixed tag case and both kinds of quotes must parse alike. The one A tag with NAME and
        // HREF gives two rows, the bookmark before the link.
        parser.LoadFromData("<HTML><BODY BACKGROUND=\"tlo.png\"><A NAME=\"top\" HREF=\"a.gif\">x</A>"
                            "<img src=\"a.gif\"><IMG SRC='a.gif' alt=x><img src=\"b.gif\">"
                            "<table background=\"brak.png\"><tr><td>y</td></tr></table></BODY></HTML>");
        parser.Parse();
        tools::WejscieRaportu in;
        in.katalog = env.root();
        in.komunikat = slotText;
        // Fixes the decimal point for "1.95 KB", which is 2000 / 1024 = 1.953.
        in.locale = QLocale::c();
        const tools::RaportStrony r = tools::analizujStrone(parser, in);
        QStringList rows;
        for (const tools::WierszAnalizy &w : r.wiersze)
            rows << w.nazwa + QLatin1Char('|') + w.rozmiar + QLatin1Char('|') + w.stan;
        QCOMPARE(rows,
                 QStringList({QStringLiteral("Tło: tlo.png|100 B|OK"), QStringLiteral("Zakładka: top|---|OK"),
                              QStringLiteral("Odnośnik: a.gif|1.95 KB|OK"), QStringLiteral("Rysunek: a.gif|1.95 KB|OK"),
                              QStringLiteral("Rysunek: a.gif|1.95 KB|OK"), QStringLiteral("Rysunek: b.gif|---|BRAK"),
                              QStringLiteral("Tło: brak.png|---|BRAK")}));
        // A link to a picture file counts as a link, not as a picture.
        QCOMPARE(r.odnosniki, 1);
        QCOMPARE(r.zakladki, 1);
        // Two backgrounds and three img tags. The repeated a.gif counts twice, and the missing
        // ones, b.gif and brak.png, are included.
        QCOMPARE(r.rysunki, 5);
        QCOMPARE(r.zleRysunki, 2);
        // 4100 bytes: a.gif for each of its two img tags and tlo.png once. The link to a.gif adds
        // nothing, nor do the missing files.
        QCOMPARE(r.rozmiarRysunkow, qint64(2 * 2000 + 100));
    }
};

QTEST_GUILESS_MAIN(PageReportTest)
#include "tst_page_report.moc"
