/*
 * Parses the start of a Flash movie held in memory. One reader takes the version and the declared
 * length; a second, cut to that length, takes the bit-packed stage rectangle, the frame rate and
 * count, and then the tags. Fields are filled as they are read, so a movie that ends early keeps
 * what came before and sets no error. ReadSwfHeader only supplies the bytes from a file.
 */
#include "platform/pictures/swf_header.h"

#include <QFile>
#include <unistd.h>

#include "platform/text/text_lines.h"

namespace platform {

namespace {

// Reads over the buffer; a read past its end gives 0 and marks the reader as short.
class CzytnikSwf {
public:
    explicit CzytnikSwf(QByteArrayView bufor) : m_b(bufor) {}

    bool zaKrotki() const { return m_krotki; }
    qint64 pozycja() const { return m_pos; }
    void ustaw(qint64 pozycja) { m_pos = pozycja; }
    bool zostalo(qint64 ile) const { return m_pos + ile <= m_b.size(); }

    quint32 SwfReadByte()
    {
        if (m_pos >= m_b.size()) {
            m_krotki = true;
            return 0;
        }
        return static_cast<unsigned char>(m_b[m_pos++]);
    }
    quint32 SwfReadWord()
    {
        // The low byte is read in its own statement because C++ does not fix the order in which
        // the operands of | are evaluated. Bytes 34 12 (hex) give 0x1234.
        const quint32 niski = SwfReadByte();
        return niski | (SwfReadByte() << 8);
    }
    quint32 SwfReadDWord()
    {
        const quint32 niskie = SwfReadWord();
        return niskie | (SwfReadWord() << 16);
    }
    void SwfResetBitReader() { m_bity = 0; }
    // Takes bits from the top of each byte down and keeps the unused rest for the next call. With
    // 0x78 as the next byte, 5 bits give 15 and leave 3; a following read of 15 bits takes those
    // 3, then 8, then 4.
    quint32 SwfReadUBits(int n)
    {
        quint32 wynik = 0;
        while (n > 0) {
            if (m_bity == 0) {
                m_bajt = SwfReadByte();
                m_bity = 8;
            }
            const int bierz = std::min(n, m_bity);
            const quint32 bity = (m_bajt >> (m_bity - bierz)) & ((1u << bierz) - 1);
            wynik = (wynik << bierz) | bity;
            m_bity -= bierz;
            n -= bierz;
        }
        return wynik;
    }
    qint32 SwfReadSBits(int n)
    {
        const quint32 u = SwfReadUBits(n);
        // A set top bit means a negative number: the 5 bits 11110 read as 30, and 30 - 32 gives
        // -2. A width of 0 gives 0.
        if (n > 0 && n < 32 && (u & (1u << (n - 1))))
            return qint32(qint64(u) - (qint64(1) << n));
        return qint32(u);
    }
    // Xmin, Xmax, Ymin, Ymax in twips.
    void SwfReadRect(qint32 (&prostokat)[4])
    {
        // The rectangle starts on a byte boundary, so leftover bits are dropped here and again
        // after it. Five bits give a field width of 0 to 31; at 15 the whole takes 5 + 4 * 15 = 65
        // bits, thus 9 bytes.
        SwfResetBitReader();
        const int n = int(SwfReadUBits(5));
        for (qint32 &p : prostokat)
            p = SwfReadSBits(n);
        SwfResetBitReader();
    }
    // Code and length; false when the header is not all in the buffer.
    bool SwfReadTagHeader(int &kod, qint64 &dlugosc)
    {
        if (!zostalo(2))
            return false;
        // The upper 10 bits are the code and the lower 6 the length: 0x0243 is code 9 with 3
        // bytes.
        const quint32 naglowek = SwfReadWord();
        kod = int(naglowek >> 6);
        dlugosc = naglowek & 63;
        // A length of 63 means that the real one follows in four bytes.
        if (dlugosc == 63) {
            if (!zostalo(4))
                return false;
            dlugosc = SwfReadDWord();
        }
        return true;
    }
    bool SwfReadBackgroundColor(NaglowekSwf &n)
    {
        if (!zostalo(3))
            return false;
        n.czerwony = int(SwfReadByte());
        n.zielony = int(SwfReadByte());
        n.niebieski = int(SwfReadByte());
        // Each channel is padded to two digits, so 255, 128, 0 gives #FF8000.
        n.SwfBackground = QStringLiteral("#%1%2%3")
                              .arg(n.czerwony, 2, 16, QLatin1Char('0'))
                              .arg(n.zielony, 2, 16, QLatin1Char('0'))
                              .arg(n.niebieski, 2, 16, QLatin1Char('0'))
                              .toUpper();
        return true;
    }
    // Every tag from here to the end tag or the buffer's end; positions only move forward.
    void SwfScanTags(NaglowekSwf &n)
    {
        int kod = 0;
        qint64 dlugosc = 0;
        while (SwfReadTagHeader(kod, dlugosc) && kod != 0) {
            // Fixed before the body is read, so the next tag is found from the declared length and
            // not from how much was consumed.
            const qint64 nastepny = m_pos + dlugosc;
            if (kod == 9 && !SwfReadBackgroundColor(n))
                return;
            // A body that reaches the buffer's end leaves no room for another tag. A colour read
            // just above is kept.
            if (nastepny >= m_b.size())
                return;
            m_pos = nastepny;
        }
    }

private:
    QByteArrayView m_b;
    qint64 m_pos = 0;
    quint32 m_bajt = 0;
    int m_bity = 0;
    bool m_krotki = false;
};

}  // namespace

NaglowekSwf czytajNaglowekSwf(QByteArrayView bajty)
{
    NaglowekSwf n;
    // Three signature bytes, one of version and four of length: with these present, the first
    // reader cannot run short.
    if (bajty.size() < 8) {
        n.SwfError = QLatin1String(SwfBladOdczytu);
        return n;
    }
    if (bajty.first(3) != QByteArrayView("FWS")) {
        n.SwfError = QLatin1String(SwfBladNaglowka);
        return n;
    }
    CzytnikSwf c(bajty.first(std::min<qsizetype>(bajty.size(), SwfBufor)));
    c.ustaw(3);
    n.SwfVersion = int(c.SwfReadByte());
    const quint32 dlugosc = c.SwfReadDWord();
    if (dlugosc <= 20) {
        n.SwfError = QLatin1String(SwfBladDlugosci);
        return n;
    }
    // Only what the header says the file holds counts.
    CzytnikSwf r(bajty.first(std::min<qint64>({qint64(bajty.size()), qint64(SwfBufor), qint64(dlugosc)})));
    r.ustaw(8);
    qint32 prostokat[4] = {};
    r.SwfReadRect(prostokat);
    if (r.zaKrotki())
        return n;
    // A twip is a twentieth of a pixel, so a width of 11000 gives 550.
    n.SwfWidth = int((qint64(prostokat[1]) - prostokat[0]) / 20);
    n.SwfHeight = int((qint64(prostokat[3]) - prostokat[2]) / 20);
    const quint32 tempo = r.SwfReadWord();
    const quint32 klatki = r.SwfReadWord();
    if (r.zaKrotki())
        return n;
    // The rate is 8.8 fixed point: 0x1E80, which is 30.5, gives 30.
    n.SwfFrameRate = int(tempo >> 8);
    n.SwfFrameCount = int(klatki);
    r.SwfScanTags(n);
    return n;
}

NaglowekSwf ReadSwfHeader(const QString &plik)
{
    QByteArray bajty;
    const int fd = openRegularFile(plik);
    QFile f;
    if (fd >= 0 && f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        bajty = f.read(SwfBufor);
    else if (fd >= 0)
        ::close(fd);
    return czytajNaglowekSwf(bajty);
}

}  // namespace platform
