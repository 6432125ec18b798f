#include "shell/code_pages/code_page_detection.h"

#include "shell/code_pages/code_pages.h"

#include <algorithm>
#include <cstdint>

namespace shell::codepages {

namespace {

// For every byte, bit k is set when code page k holds it (bits 1 to 9).
struct MaskiBajtow {
    std::array<std::uint16_t, 256> litery{};
    std::array<std::uint16_t, 256> wyrozniajace{};
};

const MaskiBajtow &maski()
{
    static const MaskiBajtow m = [] {
        MaskiBajtow t;
        for (int k = 1; k < IloscKodowan; ++k)
            for (int b = 0; b < 256; ++b) {
                if (ZnakiKodowan()[k].test(b))
                    t.litery[b] |= std::uint16_t(1u << k);
                if (ZnakiWyrozniajace()[k].test(b))
                    t.wyrozniajace[b] |= std::uint16_t(1u << k);
            }
        return t;
    }();
    return m;
}

}  // namespace

int RozpoznajKodowanie(QByteArrayView tekst, bool mieszane)
{
    const MaskiBajtow &m = maski();
    std::array<int, IloscKodowan> trafienia{};
    ZbiorZnakow wyrozniajace;  // distinctive letters met
    const qsizetype n = std::min<qsizetype>(tekst.size(), ProbkaRozpoznania);
    const auto *bajty = reinterpret_cast<const unsigned char *>(tekst.data());
    for (qsizetype i = 0; i < n; ++i) {
        const std::uint16_t litery = m.litery[bajty[i]];
        if (m.wyrozniajace[bajty[i]] != 0)
            wyrozniajace.set(bajty[i]);
        for (int k = 1; k < IloscKodowan; ++k)
            trafienia[k] += (litery >> k) & 1;
    }
    int najlepsze = BezPolskich;
    int najwiecej = 0;
    for (int k = 1; k < IloscKodowan; ++k)
        if (trafienia[k] > najwiecej) {
            najwiecej = trafienia[k];
            najlepsze = k;
        }
    // Mixed: a letter marking another code page that is no letter of the one found. Many
    // letters of one code page also mark others (CP852's ł is Mac's ą), and alone they mix nothing.
    if (mieszane) {
        const std::uint16_t inne = std::uint16_t(~(1u << najlepsze));
        for (int b = 128; b < 256; ++b)
            if (wyrozniajace.test(b) && (m.wyrozniajace[b] & inne) != 0 && !ZnakiKodowan()[najlepsze].test(b)) {
                najlepsze += ZnacznikMieszania;
                break;
            }
    }
    return najlepsze;
}

QByteArray ProbkaWczytania(QByteArrayView tekst)
{
    constexpr qsizetype Poczatek = 500;
    const qsizetype n = tekst.size();
    if (n == 0)
        return {};
    // 0-based start of the end part.
    const qsizetype koniec = n >= 2 * Poczatek ? n - Poczatek - 1 : n >= Poczatek ? Poczatek - 1 : n - 1;
    QByteArray probka;
    probka.reserve(std::min(n, Poczatek) + n - koniec);
    probka.append(tekst.first(std::min(n, Poczatek)));
    probka.append(tekst.sliced(koniec));
    return probka;
}

int RozpoznajKodowanieDokumentu(const Dokument &dokument, bool mieszane)
{
    return RozpoznajKodowanie(dokument.Tekst, mieszane);
}

}  // namespace shell::codepages
