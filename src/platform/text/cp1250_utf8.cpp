/*
 * Converts between Windows-1250 and UTF-8 without a QString in between, using two tables built
 * from toUnicode on first use. In both directions runs of ASCII are copied as blocks and the other
 * characters go through a table. The append functions grow the output first and then write through
 * a raw pointer, so their size reckoning must agree with their loops; toUtf8 and fromUtf8 wrap
 * them with an empty array.
 */
#include "platform/text/cp1250_utf8.h"

#include "platform/text/cp1250.h"

#include <array>
#include <cstring>
#include <vector>

namespace platform::cp1250 {

namespace {

struct Utf8Of {
    // Three bytes are enough: toUnicode gives a single UTF-16 unit, and those below 0x10000 need
    // no fourth.
    std::array<std::array<char, 3>, 256> bytes{};
    std::array<unsigned char, 256> size{};
};

const Utf8Of &utf8Table()
{
    static const Utf8Of table = [] {
        Utf8Of t;
        for (int b = 0; b < 256; ++b) {
            const char16_t u = toUnicode(static_cast<unsigned char>(b)).unicode();
            auto &out = t.bytes[b];
            if (u < 0x80) {
                out[0] = static_cast<char>(u);
                t.size[b] = 1;
            } else if (u < 0x800) {
                // Byte 0x8A is U+0160: 0xC0 | 5 and 0x80 | 0x20 give C5 A0.
                out[0] = static_cast<char>(0xC0 | (u >> 6));
                out[1] = static_cast<char>(0x80 | (u & 0x3F));
                t.size[b] = 2;
            } else {
                // Byte 0x80 is U+20AC, which gives E2 82 AC.
                out[0] = static_cast<char>(0xE0 | (u >> 12));
                out[1] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
                out[2] = static_cast<char>(0x80 | (u & 0x3F));
                t.size[b] = 3;
            }
        }
        return t;
    }();
    return table;
}

// Code point -> byte + 1 (0: not in the table), for every code point the table uses.
constexpr char32_t kReverseLimit = 0x2200;

const std::vector<unsigned char> &utf8ReverseTable()
{
    static const std::vector<unsigned char> table = [] {
        std::vector<unsigned char> t(kReverseLimit, 0);
        // Byte 0x80 is stored as 1 and 0xFF as 128, leaving 0 for "none". ASCII stays 0, since
        // asciiRun takes it before any lookup. The index is unchecked, so kReverseLimit must lie
        // above every character of the code page.
        for (int b = 0x80; b < 256; ++b)
            t[toUnicode(static_cast<unsigned char>(b)).unicode()] = static_cast<unsigned char>(b - 0x80 + 1);
        return t;
    }();
    return table;
}

// The length of the run of ASCII bytes at p, found eight bytes at a time.
qsizetype asciiRun(const unsigned char *p, const unsigned char *end)
{
    const unsigned char *q = p;
    for (; end - q >= 8; q += 8) {
        quint64 word;
        // memcpy because q need not be aligned for a 64-bit read.
        std::memcpy(&word, q, 8);
        // Tests the top bit of all eight bytes at once, whatever the byte order.
        if (word & 0x8080808080808080ULL)
            break;
    }
    // Finds the exact end inside the word that stopped the loop, or finishes a tail shorter than
    // eight.
    while (q < end && *q < 0x80)
        ++q;
    return q - p;
}

}  // namespace

qsizetype utf8Size(const char *bytes, qsizetype size)
{
    const Utf8Of &table = utf8Table();
    const auto *p = reinterpret_cast<const unsigned char *>(bytes);
    const auto *end = p + size;
    qsizetype needed = 0;
    while (p < end) {
        const qsizetype run = asciiRun(p, end);
        needed += run;
        p += run;
        // The run has ended, so this byte is 0x80 or above and its length comes from the table.
        if (p < end)
            needed += table.size[*p++];
    }
    return needed;
}

void appendUtf8(const char *bytes, qsizetype size, QByteArray &out)
{
    const Utf8Of &table = utf8Table();
    const auto *src = reinterpret_cast<const unsigned char *>(bytes);
    const auto *end = src + size;
    // Measured beforehand so out grows once. The input must not lie inside out, as resize() may
    // move its storage.
    const qsizetype needed = utf8Size(bytes, size);
    const qsizetype start = out.size();
    out.resize(start + needed);
    char *dst = out.data() + start;
    while (src < end) {
        if (const qsizetype run = asciiRun(src, end)) {
            std::memcpy(dst, src, run);
            src += run;
            dst += run;
            continue;
        }
        const unsigned char b = *src++;
        const auto &seq = table.bytes[b];
        const unsigned char n = table.size[b];
        dst[0] = seq[0];
        // Written without a test because ASCII was taken above, so n is 2 or 3 here.
        dst[1] = seq[1];
        if (n == 3)
            dst[2] = seq[2];
        dst += n;
    }
}

QByteArray toUtf8(const QByteArray &bytes)
{
    QByteArray out;
    appendUtf8(bytes.constData(), bytes.size(), out);
    return out;
}

void appendFromUtf8(const char *utf8, qsizetype size, QByteArray &out)
{
    const std::vector<unsigned char> &reverse = utf8ReverseTable();
    const qsizetype start = out.size();
    // Each step below reads at least one byte and writes one, or copies a run unchanged, so the
    // input size is room enough.
    out.resize(start + size);
    char *dst = out.data() + start;
    const auto *src = reinterpret_cast<const unsigned char *>(utf8);
    const auto *end = src + size;
    // The bound is checked before the byte is read, so a sequence cut off at the end is not read
    // past.
    auto continuation = [&](const unsigned char *p) { return p < end && (*p & 0xC0) == 0x80; };
    while (src < end) {
        if (const qsizetype run = asciiRun(src, end)) {
            std::memcpy(dst, src, run);
            src += run;
            dst += run;
            continue;
        }
        const unsigned char b = *src;
        char32_t cp = 0;
        int length = 0;
        if ((b & 0xE0) == 0xC0 && continuation(src + 1)) {
            cp = (char32_t(b & 0x1F) << 6) | (src[1] & 0x3F);
            length = 2;
        } else if ((b & 0xF0) == 0xE0 && continuation(src + 1) && continuation(src + 2)) {
            // E2 82 AC gives 0x20AC, whose table entry 1 turns into byte 0x80 below.
            cp = (char32_t(b & 0x0F) << 12) | (char32_t(src[1] & 0x3F) << 6) | (src[2] & 0x3F);
            length = 3;
        } else if ((b & 0xF8) == 0xF0 && continuation(src + 1) && continuation(src + 2) && continuation(src + 3)) {
            // Gives the whole four-byte character one '?' instead of four.
            cp = kReverseLimit;  // beyond the table
            length = 4;
        }
        // A stray or broken byte costs one '?' and one step, so decoding picks up again at the
        // next byte.
        if (length == 0) {
            *dst++ = '?';
            ++src;
            continue;
        }
        src += length;
        // Three-byte sequences reach 0xFFFF, far past the table, so the limit is checked before
        // indexing.
        const unsigned char r = cp < kReverseLimit ? reverse[cp] : 0;
        *dst++ = r ? static_cast<char>(r - 1 + 0x80) : '?';
    }
    // Cuts off the room that multi-byte characters did not use.
    out.resize(dst - out.constData());
}

QByteArray fromUtf8(const QByteArray &utf8)
{
    QByteArray out;
    appendFromUtf8(utf8.constData(), utf8.size(), out);
    return out;
}

}  // namespace platform::cp1250
