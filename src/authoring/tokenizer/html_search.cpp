/*
 * Searches by plain offsets and keeps no state between calls, so a caller moves on by passing the
 * last answer plus one. A start equal to the length counts as outside, which lets such a caller
 * step off the end and simply get -1. The two quote-aware searches share one loop and differ only
 * in the byte they accept.
 */
#include "authoring/tokenizer/html_search.h"

#include <cstring>

namespace authoring {

namespace {

// Only A to Z change, whatever the locale; bytes above 127 pass through and so must match exactly.
inline unsigned char asciiLower(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

inline bool outside(qsizetype length, qsizetype from) { return from < 0 || from >= length; }

// First byte at or after from, outside quoted runs, that wanted accepts.
template <typename Wanted>
qsizetype findOutsideQuotes(const char *text, qsizetype length, qsizetype from, Wanted wanted)
{
    if (outside(length, from))
        return -1;
    for (qsizetype i = from; i < length; ++i) {
        const char ch = text[i];
        if (wanted(ch))
            return i;
        if (isHtmlQuote(ch)) {
            // Jumps to the closing quote, and the loop's ++i steps past it. Looking for ">" in
            // title="x>y"> goes from offset 6 to 10 and answers 11.
            i = PosChar(text, length, i + 1, ch);
            if (i < 0)
                return -1;
        }
    }
    return -1;
}

}  // namespace

// Nothing here knows where text ends: the caller must make sure that pattern.size() bytes can be
// read from it.
bool sameTextAt(const char *text, QByteArrayView pattern)
{
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (asciiLower(static_cast<unsigned char>(text[i])) != asciiLower(static_cast<unsigned char>(pattern[i])))
            return false;
    }
    return true;
}

qsizetype PosText(const char *text, qsizetype length, qsizetype from, QByteArrayView pattern)
{
    const qsizetype n = pattern.size();
    if (n == 0 || outside(length, from) || n > length - from)
        return -1;
    const qsizetype last = length - n;  // last offset where a match can begin
    const unsigned char first = static_cast<unsigned char>(pattern[0]);
    const unsigned char lower = asciiLower(first);
    // A letter may stand in the text in either case, while memchr looks for one value, so this
    // branch walks byte by byte.
    if (lower >= 'a' && lower <= 'z') {
        for (qsizetype i = from; i <= last; ++i) {
            if (asciiLower(static_cast<unsigned char>(text[i])) == lower && sameTextAt(text + i + 1, pattern.sliced(1)))
                return i;
        }
        return -1;
    }
    // The first byte is no letter: let memchr find the candidates.
    qsizetype i = from;
    while (i <= last) {
        // The range ends at last, not at the end of the text, so the comparison below cannot read
        // past it.
        const void *hit = std::memchr(text + i, first, static_cast<size_t>(last - i + 1));
        if (!hit)
            return -1;
        i = static_cast<const char *>(hit) - text;
        if (sameTextAt(text + i + 1, pattern.sliced(1)))
            return i;
        ++i;
    }
    return -1;
}

qsizetype PosChar(const char *text, qsizetype length, qsizetype from, char c)
{
    if (outside(length, from))
        return -1;
    const void *hit = std::memchr(text + from, static_cast<unsigned char>(c), static_cast<size_t>(length - from));
    return hit ? static_cast<const char *>(hit) - text : -1;
}

qsizetype PosCharOutsideQuotes(const char *text, qsizetype length, qsizetype from, char c)
{
    return findOutsideQuotes(text, length, from, [c](char ch) { return ch == c; });
}

qsizetype PosBlankOutsideQuotes(const char *text, qsizetype length, qsizetype from)
{
    return findOutsideQuotes(text, length, from, isHtmlBlank);
}

qsizetype SkipBlanks(const char *text, qsizetype length, qsizetype from)
{
    if (outside(length, from))
        return -1;
    for (qsizetype i = from; i < length; ++i) {
        if (!isHtmlBlank(text[i]))
            return i;
    }
    return -1;
}

// from is the index of a byte, so a walk back from the end starts at length - 1; length itself
// gives -1.
qsizetype SkipBlanksBack(const char *text, qsizetype length, qsizetype from)
{
    if (outside(length, from))
        return -1;
    for (qsizetype i = from; i >= 0; --i) {
        if (!isHtmlBlank(text[i]))
            return i;
    }
    return -1;
}

bool IsHTMLText(const char *text, qsizetype length)
{
    // One walk over the "<" bytes answers what three PosText calls would.
    static constexpr QByteArrayView marks[] = {"html", "script", "body"};
    for (qsizetype i = PosChar(text, length, 0, '<'); i >= 0; i = PosChar(text, length, i + 1, '<')) {
        // Too few bytes after "<" rule a mark out: in "<bod" rest is 3 and body needs 4.
        const qsizetype rest = length - i - 1;
        for (QByteArrayView mark : marks) {
            if (mark.size() <= rest && sameTextAt(text + i + 1, mark))
                return true;
        }
    }
    return false;
}

}  // namespace authoring
