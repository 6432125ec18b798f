// Bucket codes of words, worked by hand.
#include "shell/code_pages/word_bucket.h"
#include "support/test_environment.h"

#include <QRandomGenerator>

using shell::codepages::KodySlowa;
using shell::codepages::KodZnak;

// Checks the two bucket codes KodZnak gives a word, first against a table worked by hand, then
// over 20000 random words where just the range of the codes is tested. In the worked sums each
// code is 65 plus the sum modulo 36, so words of two or more bytes land on 65 to 100. The table
// pins the formula, and the random run looks for sums or divisors that would leave that range.
class TestWordBucket : public QObject {
    Q_OBJECT
private slots:
    void handWorked_data()
    {
        QTest::addColumn<QByteArray>("slowo");
        QTest::addColumn<int>("pierwszy");
        QTest::addColumn<int>("drugi");
        QTest::newRow("empty") << QByteArray() << 65 << 65;
        QTest::newRow("one letter") << QByteArray("a") << 65 << 65;
        // A single byte is not reduced modulo 36: 185 comes back as it is, beyond the 100 that
        // ends the range of longer words.
        QTest::newRow("one Polish letter") << QByteArray("\xb9") << 185 << 65;
        // 3+65+76+65+(78 mod 76) = 211 -> 31+65; 3+(76 mod 96)+(96 mod 5)+(96 mod 65)+78 = 189 -> 9+65
        QTest::newRow("ala") << QByteArray("ala") << 96 << 74;
        // 3+75+79+84+78 = 319 -> 96; 3+79+1+(96 mod 84)+78 = 173 -> 94
        QTest::newRow("kot") << QByteArray("kot") << 96 << 94;
        // two letters: c3 = 74, c4 = 78; 2+77+89+74+78 = 320 -> 97; 2+89+2+(97 mod 74)+78 = 194 -> 79
        QTest::newRow("my") << QByteArray("my") << 97 << 79;
        // Windows-1250 Łódź: k1 163 -> 82, k2 243 -> 65, c4 159; 4+82+65+68+29 = 248 -> 97;
        // 4+65+2+29+159 = 259 -> 72
        QTest::newRow("Łódź") << QByteArray("\xa3\xf3"
                                            "d\x9f")
                              << 97 << 72;
        // NUL second: 78 mod 0 is taken as 78; 3+65+0+66+78 = 212 -> 97; 3+0+2+31+78 = 114 -> 71
        QTest::newRow("NUL second") << QByteArray("a\0b", 3) << 97 << 71;
        // NUL third: 3+65+66+0+12 = 146 -> 67; 67 mod 0 is 67: 3+66+2+67+78 = 216 -> 65
        QTest::newRow("NUL third") << QByteArray("ab\0", 3) << 67 << 65;
    }
    void handWorked()
    {
        QFETCH(QByteArray, slowo);
        QFETCH(int, pierwszy);
        QFETCH(int, drugi);
        QCOMPARE(KodZnak(slowo), (KodySlowa{pierwszy, drugi}));
    }

    void longerWordsStayInTheTable()
    {
        QRandomGenerator los(36);
        for (int i = 0; i < 20000; ++i) {
            // bounded(6) gives 0 to 5, so lengths run from 2 to 7. One-byte words must stay out,
            // as their first code may be 185.
            QByteArray slowo(2 + los.bounded(6), Qt::Uninitialized);
            // Over a quarter of the bytes become NUL, so the zero divisors of the two NUL rows
            // turn up in many positions.
            for (char &c : slowo)
                c = static_cast<char>(los.bounded(4) == 0 ? 0 : los.bounded(256));
            const KodySlowa k = KodZnak(slowo);
            QVERIFY(k.Pierwszy >= 65 && k.Pierwszy <= 100);
            QVERIFY(k.Drugi >= 65 && k.Drugi <= 100);
        }
    }
};

VORNIK_TEST_MAIN(TestWordBucket)
#include "tst_word_bucket.moc"
