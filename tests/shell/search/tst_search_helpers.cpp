// The find history rule and where the replace confirmation is placed.
#include "shell/search/confirm_placement.h"
#include "shell/search/search_history.h"
#include "support/test_environment.h"

// Checks how an entered text is merged into the line-separated find history, and which point the
// replace confirmation gets for a given match. Qt Test runs each slot once per row of its _data
// twin, so the column names and types must agree with the QFETCH calls. History rows make the
// whole trip from stored string to list and back, while placement rows compare one returned point.
class TestSearchHelpers : public QObject {
    Q_OBJECT
private slots:
    void history_data()
    {
        QTest::addColumn<QString>("history");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("stored");
        QTest::newRow("a new text goes to the top") << "b\r\nc"
                                                    << "a"
                                                    << "a\r\nb\r\nc";
        // The match ignores case and the new spelling wins: "Ala" takes the place of "ala".
        QTest::newRow("the same text in other case leaves one entry as entered") << "ala\r\nkot"
                                                                                 << "Ala"
                                                                                 << "Ala\r\nkot";
        QTest::newRow("an older entry moves up") << "a\r\nb\r\nc"
                                                 << "C"
                                                 << "C\r\na\r\nb";
        QTest::newRow("an empty text changes nothing") << "a\r\nb"
                                                       << ""
                                                       << "a\r\nb";
        // Adding "0" makes eleven entries, so the last one, "10", drops off.
        QTest::newRow("eleven entries keep the first ten") << "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10"
                                                           << "0"
                                                           << "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9";
        // Nothing is entered here, so the limit of ten must hold without an addition. Bare \n
        // separators are read too, but \r\n is written back.
        QTest::newRow("a history of 12 lines is stored as its first 10")
            << "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl"
            << ""
            << "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj";
    }

    void history()
    {
        QFETCH(QString, history);
        QFETCH(QString, entered);
        QFETCH(QString, stored);
        // The list is changed in place, so the addition has to come between the reading and the
        // joining.
        QStringList entries = shell::WpisyHistorii(history);
        shell::DodajDoHistorii(entries, entered);
        QCOMPARE(shell::HistoriaZWpisow(entries), stored);
    }

    void placement_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("dialog");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<QPoint>("expected");
        const QRect area(100, 50, 600, 300);  // two thirds down: 50 + 200 = 250
        const QSize dialog(200, 80);
        // The gap under the line is 4: 116 + 4 = 120.
        QTest::newRow("match high up: below its line") << area << dialog << 150 << 100 << 116 << QPoint(150, 120);
        QTest::newRow("line ending on the two-thirds mark: below")
            << area << dialog << 150 << 234 << 250 << QPoint(150, 254);
        QTest::newRow("line ending past the mark: above")
            << area << dialog << 150 << 235 << 251 << QPoint(150, 235 - 4 - 80);
        // 650 + 200 would pass the edge at 100 + 600 = 700, so the left side becomes 500.
        // QRect::right() would give 699 here.
        QTest::newRow("near the right edge: moved left to end there")
            << area << dialog << 650 << 100 << 116 << QPoint(700 - 200, 120);
        QTest::newRow("as wide as the area: centred")
            << area << QSize(600, 80) << 300 << 100 << 116 << QPoint(100, 120);
        // 100 + (600 - 700) / 2 = 50: the dialog sticks out by 50 on both sides.
        QTest::newRow("wider than the area: centred") << area << QSize(700, 80) << 300 << 100 << 116 << QPoint(50, 120);
        // Cutting the fraction would put the mark at 250 and send the dialog above the line.
        QTest::newRow("rounding the mark: 2/3 of 301 is 200.67, so 251")
            << QRect(0, 50, 600, 301) << dialog << 0 << 235 << 251 << QPoint(0, 255);
    }

    void placement()
    {
        QFETCH(QRect, area);
        QFETCH(QSize, dialog);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, bottom);
        QFETCH(QPoint, expected);
        QCOMPARE(shell::PolozenieOknaPotwierdzenia(area, dialog, left, top, bottom), expected);
    }
};

VORNIK_TEST_MAIN(TestSearchHelpers)
#include "tst_search_helpers.moc"
