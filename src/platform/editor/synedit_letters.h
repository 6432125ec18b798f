// How the editor reads the bytes of a document in its code page: the small form of each byte
// (case-insensitive search), the word characters (whole-word search), and the byte each typed
// Windows-1250 byte stands for in the document. The owner builds them from its code-page tables.
#pragma once

#include <array>
#include <bitset>

struct TSynEditLetters {
    std::array<unsigned char, 256> lower{};
    std::bitset<256> word;
    std::array<unsigned char, 256> typed{};
    // UTF-8 text: case and word characters are Unicode's, the tables above stand for ASCII only,
    // and typed Windows-1250 text becomes UTF-8.
    bool utf8 = false;

    // Windows-1250: every letter the table holds, digits and "_" are word characters.
    static const TSynEditLetters &windows1250();
    static const TSynEditLetters &utf8Text();
};
