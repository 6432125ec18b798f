/*
 * Builds byte sets from the letter table, so a byte can be tested for a code page without
 * searching its row, and composes the status-bar label. The two tables of sets are made on first
 * call and shared by reference. ZnakiKodowania and ZnakiSlowa hand out copies, which a caller may
 * alter freely.
 */
#include "shell/code_pages/code_pages.h"

#include <initializer_list>

namespace shell::codepages {

namespace {

ZbiorZnakow zbior(std::initializer_list<unsigned char> bajty)
{
    ZbiorZnakow z;
    for (const unsigned char b : bajty)
        z.set(b);
    return z;
}

}  // namespace

QString NazwaKodowania(int kodowanie)
{
    return PoprawneKodowanie(kodowanie) ? QString::fromLatin1(NazwyKodowan[kodowanie]) : QString();
}

const std::array<ZbiorZnakow, IloscKodowan> &ZnakiWyrozniajace()
{
    // The position in this list is the code page number, so the empty set has to stay first.
    static const std::array<ZbiorZnakow, IloscKodowan> zbiory = {
        ZbiorZnakow(),
        zbior({161, 166, 172, 177, 182, 188}),
        zbior({140, 143, 156, 159, 165, 185}),
        zbior({134, 136, 141, 151, 152, 157, 162, 164, 168, 169, 171, 189, 190, 224, 227, 228}),
        zbior({134, 141, 144, 145, 146, 149, 152, 158, 160, 164}),
        zbior({194, 203, 206, 207, 212, 218, 219, 226, 235, 238, 239, 244, 250, 251}),
        zbior({132, 136, 141, 144, 151, 171, 184, 193, 196, 229, 238, 251, 252, 253}),
        zbior({128, 132, 135, 142, 144, 145, 146, 148, 151, 153, 164}),
        zbior({142, 158, 199, 225, 226, 228, 231, 233, 237, 249, 250, 252}),
        zbior({170, 186, 197, 201, 225, 229, 236, 237, 242, 255}),
    };
    return zbiory;
}

const std::array<ZbiorZnakow, IloscKodowan> &ZnakiKodowan()
{
    static const std::array<ZbiorZnakow, IloscKodowan> zbiory = [] {
        std::array<ZbiorZnakow, IloscKodowan> z;
        // Row 0 repeats 90 and 122 (Z and z stand for two letters each), so its set has 16 bytes,
        // not 18.
        for (int k = 0; k < IloscKodowan; ++k)
            for (const unsigned char b : LiteryKodowan[k])
                z[k].set(b);
        return z;
    }();
    return zbiory;
}

ZbiorZnakow ZnakiKodowania(int kodowanie)
{
    return PoprawneKodowanie(kodowanie) ? ZnakiKodowan()[kodowanie] : ZbiorZnakow();
}

ZbiorZnakow ZnakiSlowa(int kodowanie)
{
    // Outside 0 to 9 this starts empty, leaving just the 52 Latin letters.
    ZbiorZnakow z = ZnakiKodowania(kodowanie);
    for (int c = 'A'; c <= 'Z'; ++c)
        z.set(c);
    for (int c = 'a'; c <= 'z'; ++c)
        z.set(c);
    return z;
}

PanelKodowania OpisPaneluKodowania(int kodowanie, int oryginalneKodowanie)
{
    const QString nazwa = NazwaKodowania(KodowanieWZakresie(kodowanie));
    // Code page 2 loaded as 1 gives "Windows-1250 (ISO 8859-2)" at width 180.
    if (oryginalneKodowanie <= 0 || oryginalneKodowanie == kodowanie || !PoprawneKodowanie(oryginalneKodowanie))
        return {nazwa, 100};
    return {nazwa + QStringLiteral(" (") + NazwaKodowania(oryginalneKodowanie) + QLatin1Char(')'), 180};
}

}  // namespace shell::codepages
