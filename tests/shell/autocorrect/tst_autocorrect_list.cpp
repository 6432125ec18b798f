// The autocorrect list as read from its file, and the matcher that picks the pair to apply.
#include "platform/system/program_folder.h"
#include "platform/text/cp1250.h"
#include "platform/text/text_lines.h"
#include "shell/autocorrect/autocorrect_list.h"
#include "shell/autocorrect/autocorrect_match.h"
#include "support/test_environment.h"

#include <QSet>

using shell::ParaKorekty;

// Feeds list files to the reader and typed lines to the matcher, and checks the pairs and
// positions that come back. The reader takes lines already split and makes ParaKorekty pairs,
// adding to each Wzorzec a blank that the file does not have, so a match covers the word and the
// blank after it. Expected pairs are written here with that blank. The metatype declaration lets
// test columns and QFETCH carry whole lists of pairs.
Q_DECLARE_METATYPE(QList<ParaKorekty>)

namespace {

// Each literal is taken up to its first NUL. The order is kept, which the matcher depends on.
QList<ParaKorekty> pairs(std::initializer_list<std::pair<const char *, const char *>> list)
{
    QList<ParaKorekty> out;
    for (const auto &[a, b] : list)
        out.append({QByteArray(a), QByteArray(b)});
    return out;
}

}  // namespace

class TestAutocorrectList : public QObject {
    Q_OBJECT
private slots:
    void readsFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<ParaKorekty>>("expected");
        // Only the text to correct gets the blank: "teh" in the file becomes "teh ", while the
        // replacement stays as it is. The byte 0xEA is ę in Windows-1250.
        QTest::newRow("type 1") << QByteArray("#Vornik:Taskel:Type 1\r\nteh\r\nthe\r\nsie\r\nsi\xea\r\n")
                                << pairs({{"teh ", "the"}, {"sie ", "si\xea"}});
        QTest::newRow("type 2: replacement first")
            << QByteArray("#Vornik:Taskel:Type 2\nthe\nteh\n") << pairs({{"teh ", "the"}});
        // The header decides how the lines pair up, so with an unknown one the whole file gives no
        // pairs.
        QTest::newRow("another header") << QByteArray("#Vornik:Taskel:Type 3\nteh\nthe\n") << QList<ParaKorekty>();
        QTest::newRow("header compared with case")
            << QByteArray("#vornik:taskel:type 1\nteh\nthe\n") << QList<ParaKorekty>();
        // With an odd number of lines the last has no partner. It is kept as a pattern whose
        // correction removes the word.
        QTest::newRow("lone last line: empty replacement")
            << QByteArray("#Vornik:Taskel:Type 1\nteh\nthe\nxx\n") << pairs({{"teh ", "the"}, {"xx ", ""}});
        // A skipped pair still uses up both its lines, so "never" goes with the empty line and the
        // next pair starts at "teh".
        QTest::newRow("empty text to correct is skipped")
            << QByteArray("#Vornik:Taskel:Type 1\n\nnever\nteh\nthe\n") << pairs({{"teh ", "the"}});
        QTest::newRow("type 2: empty text to correct is skipped")
            << QByteArray("#Vornik:Taskel:Type 2\nnever\n\nthe\nteh\n") << pairs({{"teh ", "the"}});
        QTest::newRow("empty file") << QByteArray() << QList<ParaKorekty>();
    }

    void readsFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<ParaKorekty>, expected);
        QCOMPARE(shell::czytajListeKorekt(platform::splitLines(file)), expected);
    }

    void linesCutAndListBounded()
    {
        QList<QByteArray> lines{"#Vornik:Taskel:Type 1", QByteArray(250, 'a'), QByteArray(230, 'b')};
        // With the long pair in front, 1601 pairs are offered. That pair takes index 0 and w0
        // index 1, so w1498 at index 1499 is the last of the 1500 kept, and the later ones are
        // dropped.
        for (int i = 0; i < 1600; ++i)
            lines << "w" + QByteArray::number(i) << "r";
        const QList<ParaKorekty> list = shell::czytajListeKorekt(lines);
        QCOMPARE(list.size(), qsizetype(shell::MaksKorekt));
        // The text is cut to 200 bytes first and the blank is added afterwards, which makes the
        // pattern 201 bytes long.
        QCOMPARE(list[0].Wzorzec, QByteArray(200, 'a') + ' ');
        QCOMPARE(list[0].Zamiana, QByteArray(200, 'b'));
        QCOMPARE(list.last().Wzorzec, QByteArray("w1498 "));
    }

    void missingFileGivesEmptyList()
    {
        vtest::TestEnvironment env;
        // A missing list is no error: the empty result simply corrects nothing.
        QVERIFY(shell::wczytajListeKorekt(QStringLiteral("data\\nothing-here.aut")).isEmpty());
    }

    // The shipped Polish list: several hundred pairs, each text to correct once, none corrected
    // into itself, none firing on another's replacement.
    void shippedPolishList()
    {
        vtest::TestEnvironment env;
        const QList<ParaKorekty> list = shell::wczytajListeKorekt(QStringLiteral("data\\polski.aut"));
        QVERIFY2(list.size() >= 300, qPrintable(QString::number(list.size())));
        QSet<QByteArray> patterns;
        for (const ParaKorekty &p : list) {
            // The first matching pair in list order wins, so a second pair with the same pattern
            // could not take effect.
            QVERIFY2(!patterns.contains(p.Wzorzec), p.Wzorzec.constData());
            patterns.insert(p.Wzorzec);
            QVERIFY(p.Wzorzec.endsWith(' '));
            // The blank comes off before the comparison because the replacement has none.
            QVERIFY(p.Wzorzec.chopped(1) != p.Zamiana);
            QVERIFY(!p.Zamiana.isEmpty());
        }
        // This needs a second loop: a replacement may equal a pattern that stands later in the
        // list, so the set has to be complete.
        for (const ParaKorekty &p : list)
            QVERIFY2(!patterns.contains(p.Zamiana + ' '), p.Zamiana.constData());
        const auto has = [&](const QString &typo, const QString &fixed) {
            // The list holds Windows-1250 bytes, so the Unicode words are encoded before the whole
            // pair is looked up.
            return list.contains(ParaKorekty{platform::cp1250::encode(typo + ' '), platform::cp1250::encode(fixed)});
        };
        QVERIFY(has(QStringLiteral("napewno"), QStringLiteral("na pewno")));
        QVERIFY(has(QStringLiteral("wziąść"), QStringLiteral("wziąć")));
        QVERIFY(has(QStringLiteral("sie"), QStringLiteral("się")));
    }

    void matcher_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QByteArray>("last");
        QTest::addColumn<bool>("undone");
        QTest::addColumn<int>("pair");  // -1: no correction
        QTest::addColumn<int>("column");  // where the match starts
        // Caret and column count from 1: behind the four bytes of "teh " the caret is at 5, and 5
        // - 4 gives column 1. The pair is an index into the list in matcher(), so reordering that
        // list changes these rows.
        QTest::newRow("at line start") << QByteArray("teh ") << 5 << QByteArray() << false << 0 << 1;
        QTest::newRow("after a blank") << QByteArray("a teh ") << 7 << QByteArray() << false << 0 << 3;
        QTest::newRow("after a tab") << QByteArray("\tteh ") << 6 << QByteArray() << false << 0 << 2;
        // A match must start at the line start or after a blank or tab. Here it would start at
        // column 2, behind the x.
        QTest::newRow("inside a word") << QByteArray("xteh ") << 6 << QByteArray() << false << -1 << 0;
        QTest::newRow("after punctuation") << QByteArray("tak,teh ") << 9 << QByteArray() << false << -1 << 0;
        QTest::newRow("after a bracket") << QByteArray("(teh ") << 6 << QByteArray() << false << -1 << 0;
        QTest::newRow("not right before the caret") << QByteArray("teh x") << 6 << QByteArray() << false << -1 << 0;
        QTest::newRow("with case") << QByteArray("Teh ") << 5 << QByteArray() << false << -1 << 0;
        // The line ends at column 3 and the caret is at 5, so column 4 counts as the blank that
        // completes the pattern.
        QTest::newRow("caret past the line's end") << QByteArray("teh") << 5 << QByteArray() << false << 0 << 1;
        // With the caret at 4, "teh " would start at 0 and "xxteh " at -2, so both are passed
        // over; "eh " starts at 1 and fits.
        QTest::newRow("would start before column 1") << QByteArray("eh ") << 4 << QByteArray() << false << 2 << 1;
        // Both "b c " at column 3 and "c " at column 5 end at the caret; index 3 comes before
        // index 4.
        QTest::newRow("first pair in list order wins") << QByteArray("a b c ") << 7 << QByteArray() << false << 3 << 3;
        // A pattern is held back only if it is the last one corrected and that correction was
        // undone; the next two rows each change one of these conditions.
        QTest::newRow("taken back: not again") << QByteArray("teh ") << 5 << QByteArray("teh ") << true << -1 << 0;
        QTest::newRow("another was taken back") << QByteArray("teh ") << 5 << QByteArray("eh ") << true << 0 << 1;
        QTest::newRow("corrected, not taken back") << QByteArray("teh ") << 5 << QByteArray("teh ") << false << 0 << 1;
    }

    void matcher()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, caret);
        QFETCH(QByteArray, last);
        QFETCH(bool, undone);
        QFETCH(int, pair);
        QFETCH(int, column);
        // "xteh " is a pattern too long to fit before "eh " at line start.
        const QList<ParaKorekty> list = pairs(
            {{"teh ", "the"}, {"xxteh ", "no"}, {"eh ", "he"}, {"b c ", "bc"}, {"c ", "C"}});
        const auto hit = shell::znajdzKorekte(line, caret, list, last, undone);
        // No match counts as -1, so one comparison serves all rows. The column is compared only
        // after a match, and its 0 in the other rows is a filler.
        QCOMPARE(hit ? hit->para : -1, pair);
        if (hit)
            QCOMPARE(hit->kolumna, column);
    }
};

VORNIK_TEST_MAIN(TestAutocorrectList)
#include "tst_autocorrect_list.moc"
