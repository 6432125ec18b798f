/*
 * Builds the per-byte tables an editor uses for typing, case folding and word limits, starting
 * from the Windows-1250 ones and replacing what differs.
 */
#include "shell/code_pages/editor_letters.h"

#include "shell/code_pages/code_page_conversion.h"
#include "shell/code_pages/code_pages.h"
#include "shell/code_pages/letter_case.h"

namespace shell::codepages {

TSynEditLetters LiteryEdytora(int kodowanie)
{
    kodowanie = KodowanieWZakresie(kodowanie);
    TSynEditLetters litery = TSynEditLetters::windows1250();
    // Typed bytes are mapped for every page: for code page 1, ą typed as 185 becomes 177.
    for (int b = 0; b < 256; ++b)
        litery.typed[b] = KonwertujZnak(Windows1250, kodowanie, static_cast<unsigned char>(b));
    if (kodowanie == BezPolskich || kodowanie == Windows1250)
        return litery;
    const ZbiorZnakow slowa = ZnakiSlowa(kodowanie);
    for (int b = 0; b < 256; ++b) {
        const auto znak = static_cast<unsigned char>(b);
        litery.lower[b] = NaMale(znak, kodowanie);
        // ZnakiSlowa holds letters alone, so digits and the underscore are added.
        litery.word[b] = slowa.test(b) || (b >= '0' && b <= '9') || b == '_';
    }
    return litery;
}

}  // namespace shell::codepages
