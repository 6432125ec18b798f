/*
 * Maps one byte to one UTF-16 unit and back, with a single table serving both directions. Values
 * below 0xA0 pass unchanged and the rest go through the table, by index when decoding and by
 * search when encoding. The whole-text functions apply this unit by unit, so input and output have
 * equal lengths.
 */
#include "platform/text/iso8859_2.h"

#include <array>

namespace platform::iso8859_2 {

namespace {

// 0xA0 to 0xFF; below them the bytes are their own code points.
constexpr std::array<char16_t, 96> kGorne = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E, 0x0164,
    0x0179, 0x00AD, 0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102,
    0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170,
    0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3,
    0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

}  // namespace

// The table starts at 0xA0, hence the offset: 0xA1 reads index 1, U+0104.
QChar toUnicode(unsigned char byte) { return byte < 0xA0 ? QChar(char16_t(byte)) : QChar(kGorne[byte - 0xA0]); }

std::optional<unsigned char> fromUnicode(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c < 0xA0)
        return static_cast<unsigned char>(c);
    // The position found gives the byte back: U+0141 stands at index 3, so it becomes 0xA3.
    for (std::size_t i = 0; i < kGorne.size(); ++i)
        if (kGorne[i] == c)
            return static_cast<unsigned char>(0xA0 + i);
    return std::nullopt;
}

QString decode(QByteArrayView bytes)
{
    QString s(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        s[i] = toUnicode(static_cast<unsigned char>(bytes[i]));
    return s;
}

std::optional<QByteArray> encode(const QString &text)
{
    QByteArray b(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto byte = fromUnicode(text[i]);
        // One character without a byte gives up the whole text, not just that place. Surrogate
        // halves are not in the table, so a character beyond U+FFFF ends here too.
        if (!byte)
            return std::nullopt;
        b[i] = static_cast<char>(*byte);
    }
    return b;
}

}  // namespace platform::iso8859_2
