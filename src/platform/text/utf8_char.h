// One character of UTF-8 text, read where it starts.
#pragma once

#include <QByteArrayView>

namespace platform {

struct Utf8Char {
    char32_t code = 0;
    int length = 1;  // bytes
    bool valid = true;  // false: a byte that starts no well-formed sequence; it stands alone
};

// The character starting at byte i (below text.size()). An ASCII byte is valid and its own
// code; a sequence cut short, overlong, a surrogate or past U+10FFFF gives the byte alone.
inline Utf8Char utf8CharAt(QByteArrayView text, qsizetype i)
{
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80)
        return {c, 1, true};
    int more = 0;
    char32_t code = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        more = 1;
        code = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        more = 2;
        code = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        more = 3;
        code = c & 0x07;
    } else {
        return {c, 1, false};
    }
    if (text.size() - i <= more)
        return {c, 1, false};
    for (int k = 1; k <= more; ++k) {
        const auto d = static_cast<unsigned char>(text[i + k]);
        if ((d & 0xC0) != 0x80)
            return {c, 1, false};
        code = (code << 6) | (d & 0x3F);
    }
    if ((more == 2 && code < 0x800) || (more == 3 && (code < 0x10000 || code > 0x10FFFF))
        || (code >= 0xD800 && code <= 0xDFFF))
        return {c, 1, false};
    return {code, 1 + more, true};
}

}  // namespace platform
