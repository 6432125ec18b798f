/*
 * Builds two byte tables, each made once on first use and then handed out by reference. The UTF-8
 * table starts as a copy of the Windows-1250 one and gives up its case pairs and word characters
 * from 0x80 up.
 */
#include "platform/editor/synedit_letters.h"

#include "platform/text/cp1250.h"

const TSynEditLetters &TSynEditLetters::windows1250()
{
    static const TSynEditLetters letters = [] {
        TSynEditLetters t;
        for (int b = 0; b < 256; ++b) {
            const QChar ch = platform::cp1250::toUnicode(static_cast<unsigned char>(b));
            bool ok = false;
            const unsigned char small = platform::cp1250::fromUnicode(ch.toLower(), &ok);
            // A byte whose small form does not exist in the code page maps to itself.
            t.lower[b] = ok ? small : static_cast<unsigned char>(b);
            t.word[b] = ch.isLetterOrNumber() || ch == QLatin1Char('_');
            t.typed[b] = static_cast<unsigned char>(b);
        }
        return t;
    }();
    return letters;
}

const TSynEditLetters &TSynEditLetters::utf8Text()
{
    static const TSynEditLetters letters = [] {
        TSynEditLetters t = windows1250();
        for (int b = 0x80; b < 256; ++b) {
            t.lower[b] = static_cast<unsigned char>(b);
            t.word[b] = false;
        }
        t.utf8 = true;
        return t;
    }();
    return letters;
}
