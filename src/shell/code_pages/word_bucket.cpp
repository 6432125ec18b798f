/*
 * Turns a word into a pair of codes computed from its length and first four bytes, so words alike
 * in these share a bucket. The second code is computed from the first.
 */
#include "shell/code_pages/word_bucket.h"

#include <array>
#include <initializer_list>

namespace shell::codepages {

namespace {

// Only ASCII letters are raised; bytes above 127 pass unchanged, which is why the tables below
// list Polish letters in both cases.
int wielka(unsigned char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// x mod 0 is taken as x.
long long reszta(long long x, long long m) { return m == 0 ? x : x % m; }

// The first letter's stand-in for the Polish letters of ISO 8859-2 and Windows-1250.
const std::array<unsigned char, 256> &pierwszaLitera()
{
    static const std::array<unsigned char, 256> t = [] {
        std::array<unsigned char, 256> z{};
        for (int b = 0; b < 256; ++b)
            z[b] = static_cast<unsigned char>(b);
        const auto ustaw = [&](std::initializer_list<unsigned char> bajty, unsigned char na) {
            for (const unsigned char b : bajty)
                z[b] = na;
        };
        ustaw({161, 165}, 65);
        ustaw({177, 185}, 67);
        ustaw({202, 211, 234, 243}, 69);
        ustaw({140, 156, 166, 182}, 80);
        ustaw({143, 159, 172, 188, 198, 230}, 68);
        ustaw({175, 191, 209, 241}, 78);
        ustaw({163, 179}, 82);
        return z;
    }();
    return t;
}

bool drugaPolska(int c)
{
    static constexpr std::array<int, 24> polskie = {140, 143, 156, 159, 161, 163, 165, 166, 172, 175, 177, 179,
                                                    182, 185, 188, 191, 198, 202, 209, 211, 230, 234, 241, 243};
    for (const int p : polskie)
        if (p == c)
            return true;
    return false;
}

}  // namespace

// For "kot" the values are 3, 75, 79 and 84, with 78 for the absent fourth byte. The first code is
// 319 % 36 + 65 = 96, the second (3 + 79 + 1 + 12 + 78) % 36 + 65 = 94.
KodySlowa KodZnak(QByteArrayView slowo)
{
    const auto *b = reinterpret_cast<const unsigned char *>(slowo.data());
    const long long dlugosc = slowo.size();
    if (dlugosc == 0)
        return {65, 65};
    if (dlugosc == 1)
        return {wielka(b[0]), 65};
    const int k1 = pierwszaLitera()[wielka(b[0])];
    int k2 = wielka(b[1]);
    if (drugaPolska(k2))
        k2 = 65;
    // Fixed values fill in for a third or fourth byte the word does not have.
    const int c3 = dlugosc < 3 ? 74 : wielka(b[2]);
    const int c4 = dlugosc < 4 ? 78 : wielka(b[3]);
    const long long pierwszy = (dlugosc + k1 + k2 + c3 + reszta(c4, k2)) % 36 + 65;
    const long long drugi = (dlugosc + reszta(k2, pierwszy) + pierwszy % 5 + reszta(pierwszy, c3) + c4) % 36 + 65;
    return {static_cast<int>(pierwszy), static_cast<int>(drugi)};
}

}  // namespace shell::codepages
