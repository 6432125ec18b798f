/*
 * Answers case questions by table lookup, with one set of tables per code page. The tables are all
 * built on the first call and not changed afterwards. Callers usually get the page from
 * KodowanieLiter and pass it to the lookups.
 */
#include "shell/code_pages/letter_case.h"

#include "shell/code_pages/code_page_detection.h"
#include "shell/code_pages/code_pages.h"

namespace shell::codepages {

namespace {

inline constexpr int Wielkich = IloscLiter / 2;  // columns 0 to 8 are capitals, 9 to 17 their small forms

struct TabliceWielkosci {
    std::array<unsigned char, 256> wielkie{};
    std::array<unsigned char, 256> male{};
    ZbiorZnakow maleLitery;
};

TabliceWielkosci zbudujWielkosci(int kodowanie)
{
    TabliceWielkosci t;
    // Each byte starts as its own counterpart, so whatever is not a letter comes back unchanged.
    for (int b = 0; b < 256; ++b)
        t.wielkie[b] = t.male[b] = static_cast<unsigned char>(b);
    for (int c = 'a'; c <= 'z'; ++c) {
        t.wielkie[c] = static_cast<unsigned char>(c - 'a' + 'A');
        t.male[c - 'a' + 'A'] = static_cast<unsigned char>(c);
        t.maleLitery.set(c);
    }
    // Row 0 holds plain Latin letters, which the loop above has already paired.
    if (kodowanie != BezPolskich) {
        const Litery &litery = LiteryKodowan[kodowanie];
        // Columns c and c + 9 are one letter in two sizes: in code page 1, column 0 pairs 161 with
        // 177.
        for (int c = 0; c < Wielkich; ++c) {
            t.wielkie[litery[Wielkich + c]] = litery[c];
            t.male[litery[c]] = litery[Wielkich + c];
            t.maleLitery.set(litery[Wielkich + c]);
        }
    }
    return t;
}

const TabliceWielkosci &tablice(int kodowanie)
{
    static const std::array<TabliceWielkosci, IloscKodowan> wszystkie = [] {
        std::array<TabliceWielkosci, IloscKodowan> t;
        for (int k = 0; k < IloscKodowan; ++k)
            t[k] = zbudujWielkosci(k);
        return t;
    }();
    return wszystkie[KodowanieWZakresie(kodowanie)];
}

}  // namespace

int KodowanieLiter(const Dokument &dokument)
{
    const int rozpoznane = RozpoznajKodowanieDokumentu(dokument);
    // The text outweighs the label: a document labelled 2 whose one Polish letter is byte 177 is
    // read as code page 1.
    return rozpoznane != BezPolskich ? rozpoznane : KodowanieWZakresie(dokument.Kodowanie);
}

unsigned char NaWielkie(unsigned char znak, int kodowanie) { return tablice(kodowanie).wielkie[znak]; }

unsigned char NaMale(unsigned char znak, int kodowanie) { return tablice(kodowanie).male[znak]; }

bool MaleLit(unsigned char znak, int kodowanie) { return tablice(kodowanie).maleLitery.test(znak); }

}  // namespace shell::codepages
