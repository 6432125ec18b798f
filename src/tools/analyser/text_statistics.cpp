/*
 * Counts letters, words and sentences in one pass over the bytes, remembering only the previous
 * character.
 */
#include "tools/analyser/text_statistics.h"

#include "platform/text/utf8_char.h"
#include "tools/analyser/analysis_result.h"

#include <QChar>

namespace tools {

std::optional<Statystyki> policzStatystyki(QByteArrayView tekst, const shell::codepages::ZbiorZnakow &znaki,
                                           const std::atomic_bool &stop, bool utf8)
{
    Statystyki s;
    char32_t poprzedni = 0;
    qsizetype nastepnySprawdzian = 0;
    for (qsizetype i = 0; i < tekst.size();) {
        // The stop flag is read about once in 65536 bytes. A multi-byte character can step over
        // the exact mark, hence >= and not ==.
        if (i >= nastepnySprawdzian) {
            if (stop.load(std::memory_order_relaxed))
                return std::nullopt;
            nastepnySprawdzian = i + 0x10000;
        }
        const auto bajt = static_cast<unsigned char>(tekst[i]);
        qsizetype dlugosc = 1;
        char32_t c = bajt;
        bool litera = false;
        if (utf8 && bajt >= 0x80) {
            const platform::Utf8Char znak = platform::utf8CharAt(tekst, i);
            c = znak.code;
            dlugosc = znak.length;
            litera = znak.valid && QChar::isLetter(c);
        } else {
            litera = znaki.test(bajt);
        }
        if (litera) {
            ++s.litery;
            // With only a, b and c in the set, "(ab) c" gives 3 letters but 1 word: "(" has code
            // 40, so "a" starts none.
            if (i == 0 || poprzedni <= 32)
                ++s.slowa;
        }
        // "..;" counts 2, as the ";" follows a ".".
        if (c == '.' || (c == ';' && poprzedni != '.'))
            ++s.zdania;
        poprzedni = c;
        i += dlugosc;
    }
    return s;
}

}  // namespace tools
