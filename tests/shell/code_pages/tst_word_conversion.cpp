// The "Konwertuj" conversions of a selection, with the code page of the document behind them.
#include "byte_list.h"
#include "shell/code_pages/code_pages.h"
#include "shell/code_pages/letter_case.h"
#include "shell/code_pages/word_conversion.h"
#include "support/test_environment.h"

using namespace shell::codepages;

// Runs KonwertujWyraz on single texts and on column blocks, and checks the case functions beneath
// it byte by byte. A conversion gets a tag, the text and a Dokument, whose label and bytes
// together decide which code page reads the letters. The same byte can therefore be a letter in
// one row and a plain sign in another, and most tables here are built around such bytes. The last
// test ties the conversions to the menu entries that offer them.
class TestWordConversion : public QObject {
    Q_OBJECT
private slots:
    // The document is the selection itself, labelled with the given code page.
    void everyTag_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("kodowanie");
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<QByteArray>("oczekiwane");
        QTest::newRow("1 lower, Windows-1250")
            << 1 << 2 << bajty({165, 'L', 'A', ' ', 'M', 'a', 163}) << bajty({185, 'l', 'a', ' ', 'm', 'a', 179});
        QTest::newRow("2 upper, ISO") << 2 << 1 << bajty({'z', 'a', 191, 243, 179, 230})
                                      << bajty({'Z', 'A', 175, 211, 163, 198});
        QTest::newRow("2 upper, CP852") << 2 << 3 << bajty({165, 'x', 190}) << bajty({164, 'X', 189});
        // Each letter changes case on its own: 185 (ą) rises to 165 while 163 (Ł) falls to 179,
        // and the digit stays.
        QTest::newRow("4 swap") << 4 << 2 << bajty({'a', 'B', 'c', 185, 163, '1'})
                                << bajty({'A', 'b', 'C', 165, 179, '1'});
        QTest::newRow("5") << 5 << 0 << QByteArray("C:\\a\\b") << QByteArray("C:/a/b");
        QTest::newRow("6") << 6 << 0 << QByteArray("a/b/") << QByteArray("a\\b\\");
        QTest::newRow("7") << 7 << 0 << QByteArray("it's 'x'") << QByteArray("it\"s \"x\"");
        QTest::newRow("8") << 8 << 0 << QByteArray("a=\"b\"") << QByteArray("a='b'");
        QTest::newRow("10 to ISO") << 10 << 2 << bajty({185, 156, 159, 'a'}) << bajty({177, 182, 188, 'a'});
        QTest::newRow("11 CP852 to Windows") << 11 << 3 << bajty({165, 152, 171}) << bajty({185, 156, 159});
        QTest::newRow("11 no letters") << 11 << 2 << QByteArray("abc") << QByteArray("abc");
        QTest::newRow("12") << 12 << 0 << QByteArray("a\\\"b\\\"") << QByteArray("a\"b\"");
        // The first and last quotes delimit the text and stay bare. Between them, the quote after
        // a gains a backslash, while the one already escaped does not get a second.
        QTest::newRow("13 ends stay") << 13 << 0 << QByteArray("\"a\"b\\\"c\"") << QByteArray("\"a\\\"b\\\"c\"");
        QTest::newRow("16") << 16 << 2 << QByteArray("<a href=\"x\">\xa9\xae\xb1</a>")
                            << QByteArray("&lt;a href=&quot;x&quot;&gt;&copy;&reg;&plusmn;&lt;/a&gt;");
        // The entity &amp; is left as it is, so this conversion does not decode every entity.
        QTest::newRow("17") << 17 << 2 << QByteArray("&lt;b&gt;&quot;&copy;&reg;&plusmn;&amp;")
                            << QByteArray("<b>\"\xa9\xae\xb1&amp;");
        // A tag with no conversion returns the text unchanged; the sample has mixed case and an
        // escaped quote, which other tags would alter.
        QTest::newRow("other Tag") << 14 << 2 << QByteArray("aB\\\"") << QByteArray("aB\\\"");
    }
    void everyTag()
    {
        QFETCH(int, tag);
        QFETCH(int, kodowanie);
        QFETCH(QByteArray, tekst);
        QFETCH(QByteArray, oczekiwane);
        QCOMPARE(KonwertujWyraz(tag, tekst, Dokument{kodowanie, tekst}), oczekiwane);
    }

    // With no Polish letter in the first 1000 bytes the document's own code page reads the
    // letters; a byte that is no letter of that code page keeps its value.
    void caseReadsTheDocumentsCodePage_data()
    {
        QTest::addColumn<int>("kodowanie");
        QTest::addColumn<QByteArray>("dokument");
        QTest::addColumn<int>("znak");
        QTest::addColumn<int>("wielka");
        QTest::addColumn<int>("mala");
        QTest::addColumn<bool>("malaLitera");
        // 1200 bytes without a Polish letter fill the whole 1000-byte search, so the label has to
        // decide.
        const QByteArray bezPolskich(1200, 'x');
        const QByteArray iso = bajty({177, 182, 188, 'a'});
        QTest::newRow("CP852 label, ą") << 3 << bezPolskich << 165 << 164 << 165 << true;
        // The byte is already a capital, so raising keeps 252, lowering gives 184 (ł), and it does
        // not count as a small letter.
        QTest::newRow("Mac label, Ł") << 6 << bezPolskich << 252 << 252 << 184 << false;
        // 177 is ± in Windows-1250, the label given here, and would stay put; it becomes 161 (Ą)
        // because the document's bytes are recognised as ISO.
        QTest::newRow("detected ISO wins over label") << 2 << iso << 177 << 161 << 177 << true;
        // In Windows-1250 185 is ą and would be raised to 165, so an unchanged byte shows that the
        // ISO reading was used.
        QTest::newRow("ISO š is no Polish letter") << 1 << iso << 185 << 185 << 185 << false;
        QTest::newRow("ISO Ľ is no Polish letter") << 1 << iso << 165 << 165 << 165 << false;
        QTest::newRow("code page 0 keeps high bytes") << 0 << bezPolskich << 185 << 185 << 185 << false;
        QTest::newRow("Latin letters") << 0 << bezPolskich << int('q') << int('Q') << int('q') << true;
    }
    void caseReadsTheDocumentsCodePage()
    {
        QFETCH(int, kodowanie);
        QFETCH(QByteArray, dokument);
        QFETCH(int, znak);
        QFETCH(int, wielka);
        QFETCH(int, mala);
        QFETCH(bool, malaLitera);
        // The code page is settled once from the document, then handed to the three functions
        // below, which see one byte and could not find it themselves.
        const int litery = KodowanieLiter(Dokument{kodowanie, dokument});
        const auto z = static_cast<unsigned char>(znak);
        QCOMPARE(int(NaWielkie(z, litery)), wielka);
        QCOMPARE(int(NaMale(z, litery)), mala);
        QCOMPARE(MaleLit(z, litery), malaLitera);
        const QByteArray jeden(1, static_cast<char>(z));
        // The same answer must come through the full conversion, where the selection is one byte
        // and the code page still comes from the whole document.
        QCOMPARE(KonwertujWyraz(WszystkoWielkimi, jeden, Dokument{kodowanie, dokument}),
                 QByteArray(1, static_cast<char>(wielka)));
    }

    // ą is 177 in ISO 8859-2 and ę 169 in CP852: there they are letters, not ± and ©.
    void entitiesSparePolishLetters_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("kodowanie");
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<QByteArray>("oczekiwane");
        QTest::newRow("16 ISO") << 16 << 1 << QByteArray("<\xb1\xae>") << QByteArray("&lt;\xb1&reg;&gt;");
        QTest::newRow("16 CP852") << 16 << 3 << QByteArray("\xa9\xb1") << QByteArray("\xa9&plusmn;");
        // Decoding &plusmn; would write byte 177, which this document reads as ą, so the entity
        // stays; 169 is no Polish letter in ISO and &copy; can become that byte.
        QTest::newRow("17 ISO") << 17 << 1 << QByteArray("&plusmn;&copy;") << QByteArray("&plusmn;\xa9");
        QTest::newRow("17 CP852") << 17 << 3 << QByteArray("&copy;&reg;") << QByteArray("&copy;\xae");
    }
    // The body of everyTag fetches by column name from the row now running, so both tables must
    // keep the same four columns.
    void entitiesSparePolishLetters() { everyTag(); }

    // Each line of a column block is a text of its own; the code page is found over the block.
    void columnBlockLineByLine()
    {
        const QList<QByteArray> blok = {"ala. ma", "\"x\"y\"", "kot <", "\xb9"};
        // The document's text has no Polish letter and is not the block, so its label is what
        // makes byte 185 in the last line an ą.
        const Dokument dokument{Windows1250, "abc"};
        QCOMPARE(KonwertujWyraz(JakWZdaniu, blok, dokument),
                 (QList<QByteArray>{"Ala. Ma", "\"X\"y\"", "Kot <", "\xa5"}));
        // The outer quotes of the second line stay bare because that line is converted alone; in
        // one joined text they would lie in the middle and be escaped.
        QCOMPARE(KonwertujWyraz(UkosnikPrzedCudzyslowem, blok, dokument),
                 (QList<QByteArray>{"ala. ma", "\"x\\\"y\"", "kot <", "\xb9"}));
        QCOMPARE(KonwertujWyraz(HtmlNaTekst, blok, dokument),
                 (QList<QByteArray>{"ala. ma", "&quot;x&quot;y&quot;", "kot &lt;", "\xb9"}));
        QCOMPARE(KonwertujWyraz(NaIso88592, blok, dokument),
                 (QList<QByteArray>{"ala. ma", "\"x\"y\"", "kot <", "\xb1"}));
        QVERIFY(KonwertujWyraz(WszystkoWielkimi, QList<QByteArray>(), dokument).isEmpty());
    }

    void menuItems()
    {
        QSet<int> tagi;
        for (const PozycjaKonwersji &p : PozycjeKonwertuj()) {
            tagi.insert(p.Tag);
            // The sample needs something for each conversion to change: both letter cases, both
            // quotes, an escaped quote, a slash and a backslash, a bare < and an entity. A new
            // menu entry may need more added here.
            const QByteArray probka("a'B\"c\\\"d/e<f&lt;");
            if (p.Tag != NaIso88592 && p.Tag != NaWindows1250)  // no Polish letter to convert here
                QVERIFY2(KonwertujWyraz(p.Tag, probka, Dokument{Windows1250, probka}) != probka, p.Podpis);
        }
        // A set keeps a repeated tag once, so this counts different tags, not menu entries.
        QCOMPARE(tagi.size(), 15);
        // These two labels describe opposite conversions and are easy to swap; they are looked up
        // by position, so reordering the menu means changing the indexes here.
        QCOMPARE(QString::fromUtf8(PozycjeKonwertuj()[11].Podpis), QStringLiteral("Zmień \\\" na \""));
        QCOMPARE(QString::fromUtf8(PozycjeKonwertuj()[12].Podpis), QStringLiteral("Zmień \" na \\\""));
    }
};

VORNIK_TEST_MAIN(TestWordConversion)
#include "tst_word_conversion.moc"
