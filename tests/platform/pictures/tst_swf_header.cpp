// The Flash header reader over hand-made movies.
#include "platform/pictures/swf_header.h"
#include "support/test_environment.h"

using namespace platform;

namespace {

// Bits, most significant first.
class Bity {
public:
    // Writes the low n bits of the value, highest first, and opens a zero byte whenever the last
    // one is full. dodaj(16, 5) puts 10000 in the top of a new byte and leaves three bits free for
    // the next call.
    void dodaj(qint64 wartosc, int n)
    {
        for (int i = n - 1; i >= 0; --i) {
            if (m_wolne == 0) {
                m_b.append('\0');
                m_wolne = 8;
            }
            if ((wartosc >> i) & 1)
                m_b[m_b.size() - 1] = char(m_b.back() | (1 << (m_wolne - 1)));
            --m_wolne;
        }
    }
    QByteArray bajty() const { return m_b; }

private:
    QByteArray m_b;
    // Free low bits in the last byte; 0 makes the next bit open a new byte, which is also right
    // for the empty start.
    int m_wolne = 0;
};

// Low byte first, as Flash stores its integers; bits above the sixteenth are dropped.
void slowo(QByteArray &b, quint32 w)
{
    b.append(char(w & 0xFF));
    b.append(char((w >> 8) & 0xFF));
}

void dwa(QByteArray &b, quint32 w)
{
    slowo(b, w & 0xFFFF);
    slowo(b, w >> 16);
}

// A tag header packs the code above six bits of length. The length 63 means that the real one
// follows in four bytes, so bodies of 63 bytes and more must use that form, and dlugi forces it on
// shorter ones. Code 9 with length 3 gives 0x0243, stored as 43 02.
QByteArray naglowekTagu(int kod, quint32 dlugosc, bool dlugi = false)
{
    QByteArray b;
    if (dlugi || dlugosc >= 63) {
        slowo(b, quint32(kod << 6) | 63);
        dwa(b, dlugosc);
    } else {
        slowo(b, quint32(kod << 6) | dlugosc);
    }
    return b;
}

QByteArray tlo(int r, int g, int b)
{
    QByteArray t = naglowekTagu(9, 3);
    for (int c : {r, g, b})
        t.append(char(c));
    return t;
}

// A movie of w x h pixels with the given tags; the length field counts the whole file.
QByteArray film(int szer, int wys, int tempo, int klatki, const QByteArray &tagi, qint64 dlugosc = -1)
{
    Bity r;
    // Five bits hold the width of the four fields, 16 bits each: 69 bits in all, so the rectangle
    // takes 9 bytes with three zero bits at the end.
    r.dodaj(16, 5);
    // The order is left, right, top, bottom, in twentieths of a pixel, so 550 becomes 11000. The
    // fields are signed, which limits a side to 1638 pixels.
    for (qint64 v : {qint64(0), qint64(szer) * 20, qint64(0), qint64(wys) * 20})
        r.dodaj(v, 16);
    QByteArray b("FWS\x06", 4);
    QByteArray reszta = r.bajty();
    // The rate is 8.8 fixed point with the fraction in the low byte: 12 is stored as 00 0C.
    slowo(reszta, quint32(tempo) << 8);
    slowo(reszta, quint32(klatki));
    reszta += tagi;
    // The 8 counts the signature, the version and this length field; a row can pass its own number
    // to make the field disagree with the bytes.
    dwa(b, quint32(dlugosc >= 0 ? dlugosc : 8 + reszta.size()));
    return b + reszta;
}

}  // namespace

class TestSwfHeader : public QObject {
    Q_OBJECT
private slots:
    void header_data()
    {
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<QString>("blad");
        QTest::addColumn<int>("szerokosc");
        QTest::addColumn<int>("wysokosc");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("klatki");
        QTest::addColumn<QString>("tlo");
        const QByteArray koniec = naglowekTagu(0, 0);
        QTest::newRow("550 x 400 white") << film(550, 400, 12, 30, tlo(255, 255, 255) + koniec) << QString() << 550
                                         << 400 << 12 << 30 << "#FFFFFF";
        // Changing the first letter is enough to mark the movie as compressed; the reader has to
        // refuse it and leave the numbers at zero.
        QByteArray cws = film(550, 400, 12, 30, koniec);
        cws[0] = 'C';
        QTest::newRow("CWS") << cws << QString::fromLatin1(SwfBladNaglowka) << 0 << 0 << 0 << 0 << "";
        QTest::newRow("under 8 bytes") << QByteArray("FWS\x06\x10", 5) << QString::fromLatin1(SwfBladOdczytu) << 0 << 0
                                       << 0 << 0 << "";
        // 20 is one less than the 21 bytes of a header with a 9-byte rectangle; the last row shows
        // that 21 is accepted.
        QTest::newRow("length 20") << film(10, 10, 1, 1, koniec, 20) << QString::fromLatin1(SwfBladDlugosci) << 0 << 0
                                   << 0 << 0 << "";
        QTest::newRow("long tag header skipped")
            << film(100, 50, 24, 2, naglowekTagu(2, 10, true) + QByteArray(10, 'x') + tlo(1, 2, 3) + koniec)
            << QString() << 100 << 50 << 24 << 2 << "#010203";
        // The colour tag starts at byte 1227 (21 + 6 + 1200), beyond what the reader searches.
        // That is no error: the size stands and the background stays empty.
        QTest::newRow("background past 1008 bytes")
            << film(100, 50, 24, 2, naglowekTagu(2, 1200) + QByteArray(1200, 'x') + tlo(1, 2, 3) + koniec) << QString()
            << 100 << 50 << 24 << 2 << "";
        // Added to a 32-bit position, this length would wrap round and step back, so the reader
        // must stop there and not find the colour behind it.
        QTest::newRow("tag length 0xFFFFFFFF") << film(100, 50, 24, 2, naglowekTagu(2, 0xFFFFFFFFu) + tlo(1, 2, 3))
                                               << QString() << 100 << 50 << 24 << 2 << "";
        // The tag promises three bytes and the file has one, so no half-read colour may come out.
        QTest::newRow("colour cut") << film(100, 50, 24, 2, naglowekTagu(9, 3) + QByteArray("\x01", 1)) << QString()
                                    << 100 << 50 << 24 << 2 << "";
        // The rectangle needs 9 bytes; the file ends inside it.
        QTest::newRow("rectangle cut") << film(550, 400, 12, 30, {}).left(12) << QString() << 0 << 0 << 0 << 0 << "";
        // The length field counts less than the bytes: what lies past it is not used.
        QTest::newRow("length shorter than the bytes")
            << film(100, 50, 24, 2, tlo(9, 9, 9) + koniec, 8 + 9 + 4) << QString() << 100 << 50 << 24 << 2 << "";
    }
    void header()
    {
        QFETCH(QByteArray, plik);
        const NaglowekSwf n = czytajNaglowekSwf(plik);
        QTEST(n.SwfError, "blad");
        QTEST(n.SwfWidth, "szerokosc");
        QTEST(n.SwfHeight, "wysokosc");
        QTEST(n.SwfFrameRate, "tempo");
        QTEST(n.SwfFrameCount, "klatki");
        QTEST(n.SwfBackground, "tlo");
    }

    void fromFiles()
    {
        vtest::TestEnvironment env;
        QByteArray duzy = film(320, 240, 25, 100, tlo(0, 0, 128) + naglowekTagu(0, 0));
        // Added after the length field was filled in, so the file on disk is much longer than the
        // movie it declares.
        duzy += QByteArray(5000, 'z');
        const NaglowekSwf n = ReadSwfHeader(env.write(QStringLiteral("m.swf"), duzy));
        QVERIFY(n.SwfError.isEmpty());
        QCOMPARE(n.SwfVersion, 6);
        QCOMPARE(n.SwfWidth, 320);
        QCOMPARE(n.SwfBackground, QStringLiteral("#000080"));
        QCOMPARE(n.niebieski, 128);
        // A path that was never written and the environment's root both end in the read error, as
        // a file under 8 bytes does.
        for (const QString &zly : {env.file(QStringLiteral("brak.swf")), env.root()})
            QCOMPARE(ReadSwfHeader(zly).SwfError, QString::fromLatin1(SwfBladOdczytu));
    }
};

VORNIK_TEST_MAIN(TestSwfHeader)
#include "tst_swf_header.moc"
