#include "shell/code_pages/code_page_conversion.h"

#include "shell/code_pages/code_page_detection.h"

#include <cstdint>
#include <cstring>

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define VORNIK_KONWERSJA_X86 1
#include <immintrin.h>
#endif

namespace shell::codepages {

namespace {

// The byte map of one source/target pair. Only bytes 128 to 255 can change, since every
// Polish letter of code pages 1 to 9 lies there.
struct Tablica {
    std::array<unsigned char, 256> bajt{};
    bool tozsama = true;
    // The changes of bytes 128 to 255 (new XOR old) by high nibble 8 to 15, stored as the
    // difference from the previous nibble's row so that vector code can add them up.
    alignas(64) unsigned char roznice[8][16]{};
    alignas(64) unsigned char gorna[128]{};  // bajt[128 + i]
};

Tablica zbudujKonwersje(int zrodlo, int cel)
{
    Tablica t;
    for (int b = 0; b < 256; ++b)
        t.bajt[b] = static_cast<unsigned char>(b);
    if (zrodlo != BezPolskich && zrodlo != cel) {
        // The first column holding a byte decides, so columns are written from the last.
        for (int c = IloscLiter - 1; c >= 0; --c)
            t.bajt[LiteryKodowan[zrodlo][c]] = LiteryKodowan[cel][c];
    }
    unsigned char poprzednia[16]{};
    for (int h = 0; h < 8; ++h)
        for (int l = 0; l < 16; ++l) {
            const int b = 128 + 16 * h + l;
            const unsigned char zmiana = t.bajt[b] ^ static_cast<unsigned char>(b);
            t.roznice[h][l] = zmiana ^ poprzednia[l];
            poprzednia[l] = zmiana;
            t.tozsama = t.tozsama && zmiana == 0;
        }
    std::memcpy(t.gorna, t.bajt.data() + 128, 128);
    return t;
}

const Tablica &tablica(int zrodlo, int cel)
{
    static const std::array<Tablica, IloscKodowan *IloscKodowan> tablice = [] {
        std::array<Tablica, IloscKodowan * IloscKodowan> t;
        for (int z = 0; z < IloscKodowan; ++z)
            for (int c = 0; c < IloscKodowan; ++c)
                t[z * IloscKodowan + c] = zbudujKonwersje(z, c);
        return t;
    }();
    return tablice[zrodlo * IloscKodowan + cel];
}

void konwertujSkalarnie(const Tablica &t, const unsigned char *we, unsigned char *wy, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        wy[i] = t.bajt[we[i]];
}

#ifdef VORNIK_KONWERSJA_X86

// For a byte b >= 128, m = b ^ 0x80 = 16 * h + l; m - 16 * j keeps its top bit clear exactly for
// j <= h, so the shuffles of rows 0 to h add up (by XOR) to the change of b. Bytes below 128 are
// masked out at the end.
__attribute__((target("avx2"))) void konwertujAvx2(const Tablica &t, const unsigned char *we, unsigned char *wy,
                                                   std::size_t n)
{
    __m256i roznice[8];
    for (int h = 0; h < 8; ++h)
        roznice[h] = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i *>(t.roznice[h])));
    const __m256i gora = _mm256_set1_epi8(static_cast<char>(0x80));
    const __m256i zero = _mm256_setzero_si256();
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(we + i));
        const __m256i m = _mm256_xor_si256(v, gora);
        __m256i zmiana = zero;
        for (int h = 0; h < 8; ++h) {
            const __m256i indeks = _mm256_sub_epi8(m, _mm256_set1_epi8(static_cast<char>(16 * h)));
            zmiana = _mm256_xor_si256(zmiana, _mm256_shuffle_epi8(roznice[h], indeks));
        }
        zmiana = _mm256_and_si256(zmiana, _mm256_cmpgt_epi8(zero, v));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(wy + i), _mm256_xor_si256(v, zmiana));
    }
    konwertujSkalarnie(t, we + i, wy + i, n - i);
}

// One two-register permute looks up bytes 128 to 255 by their low seven bits.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void konwertujAvx512(const Tablica &t, const unsigned char *we,
                                                                            unsigned char *wy, std::size_t n)
{
    const __m512i dol = _mm512_load_si512(t.gorna);
    const __m512i gor = _mm512_load_si512(t.gorna + 64);
    std::size_t i = 0;
    for (; i + 64 <= n; i += 64) {
        const __m512i v = _mm512_loadu_si512(we + i);
        const __m512i nowe = _mm512_permutex2var_epi8(dol, v, gor);
        _mm512_storeu_si512(wy + i, _mm512_mask_blend_epi8(_mm512_movepi8_mask(v), v, nowe));
    }
    if (i < n) {
        const __mmask64 reszta = (1ULL << (n - i)) - 1;  // n - i < 64
        const __m512i v = _mm512_maskz_loadu_epi8(reszta, we + i);
        const __m512i nowe = _mm512_permutex2var_epi8(dol, v, gor);
        _mm512_mask_storeu_epi8(wy + i, reszta, _mm512_mask_blend_epi8(_mm512_movepi8_mask(v), v, nowe));
    }
}

#endif

using Jadro = void (*)(const Tablica &, const unsigned char *, unsigned char *, std::size_t);

// The loop for a kind, or null when the processor cannot run it.
Jadro jadro(detail::Petla petla)
{
#ifdef VORNIK_KONWERSJA_X86
    __builtin_cpu_init();
    switch (petla) {
    case detail::Petla::Avx512:
        return __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512bw") ? &konwertujAvx512 : nullptr;
    case detail::Petla::Avx2:
        return __builtin_cpu_supports("avx2") ? &konwertujAvx2 : nullptr;
    case detail::Petla::Skalarna:
        break;
    }
#else
    if (petla != detail::Petla::Skalarna)
        return nullptr;
#endif
    return &konwertujSkalarnie;
}

Jadro jadro()
{
    static const Jadro wybrane = [] {
        for (const auto petla : {detail::Petla::Avx512, detail::Petla::Avx2})
            if (const Jadro j = jadro(petla))
                return j;
        return jadro(detail::Petla::Skalarna);
    }();
    return wybrane;
}

int rozwiaz(int kodowanie, const Dokument &dokument, QByteArrayView tekst)
{
    switch (kodowanie) {
    case KodowanieDokumentu:
        return dokument.Kodowanie;
    case RozpoznaneZDokumentu:
        return RozpoznajKodowanie(dokument.Tekst);
    case RozpoznaneZTekstu:
        return RozpoznajKodowanie(tekst);
    default:
        return kodowanie;
    }
}

}  // namespace

namespace {

void konwertujBufor(Jadro j, int zrodlo, int cel, QByteArrayView tekst, char *wynik)
{
    const auto *we = reinterpret_cast<const unsigned char *>(tekst.data());
    auto *wy = reinterpret_cast<unsigned char *>(wynik);
    const auto n = static_cast<std::size_t>(tekst.size());
    if (!PoprawneKodowanie(zrodlo) || !PoprawneKodowanie(cel) || tablica(zrodlo, cel).tozsama) {
        if (n != 0 && we != wy)
            std::memmove(wy, we, n);
        return;
    }
    j(tablica(zrodlo, cel), we, wy, n);
}

}  // namespace

void Konwertuj(int zrodlo, int cel, QByteArrayView tekst, char *wynik)
{
    konwertujBufor(jadro(), zrodlo, cel, tekst, wynik);
}

bool detail::KonwertujPetla(Petla petla, int zrodlo, int cel, QByteArrayView tekst, char *wynik)
{
    const Jadro j = jadro(petla);
    if (j)
        konwertujBufor(j, zrodlo, cel, tekst, wynik);
    return j != nullptr;
}

QByteArray Konwertuj(int zrodlo, int cel, const QByteArray &tekst, const Dokument &dokument)
{
    zrodlo = rozwiaz(zrodlo, dokument, tekst);
    if (!PoprawneKodowanie(zrodlo) || zrodlo == BezPolskich)
        return tekst;
    cel = cel == RozpoznaneZTekstu ? cel : rozwiaz(cel, dokument, tekst);
    if (!PoprawneKodowanie(cel) || tablica(zrodlo, cel).tozsama)
        return tekst;
    QByteArray wynik(tekst.size(), Qt::Uninitialized);
    jadro()(tablica(zrodlo, cel), reinterpret_cast<const unsigned char *>(tekst.constData()),
            reinterpret_cast<unsigned char *>(wynik.data()), static_cast<std::size_t>(tekst.size()));
    return wynik;
}

unsigned char KonwertujZnak(int zrodlo, int cel, unsigned char znak)
{
    if (!PoprawneKodowanie(zrodlo) || !PoprawneKodowanie(cel))
        return znak;
    return tablica(zrodlo, cel).bajt[znak];
}

}  // namespace shell::codepages
