/*
 * Keeps the words in one byte arena, each as a length byte and its letters, and names a word by
 * the 32-bit offset of its first letter. Two indexes share these offsets: buckets by a pair of
 * letter codes, walked for suggestions, and an open-addressing hash for exact look-ups. A load
 * into an empty table packs the words bucket after bucket; words added later go to the arena's
 * end, their offsets into m_dodane. The hash must be grown before an offset is put into it.
 */
#include "tools/spelling/spelling_dictionary.h"

#include "shell/code_pages/word_bucket.h"
#include "tools/spelling/dictionary_records.h"
#include "tools/spelling/letter_case_iso.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace tools {

namespace {

constexpr int Kodow = 36;
constexpr int Pierwszy = 65;

// FNV-1a. The cast keeps letters above 0x7F from spreading their sign into the upper bits; the
// unsigned product wraps by definition.
std::uint32_t skrot(QByteArrayView s)
{
    std::uint32_t h = 2166136261u;
    for (char c : s)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// Codes 65 to 100 count, so the pair (66, 67) gives 1 * 36 + 2 = 38 and the highest is 1295. A
// word with a code outside gets -1 and is not stored.
int kubelek(QByteArrayView slowo)
{
    const shell::codepages::KodySlowa k = shell::codepages::KodZnak(slowo);
    if (k.Pierwszy < Pierwszy || k.Pierwszy >= Pierwszy + Kodow || k.Drugi < Pierwszy || k.Drugi >= Pierwszy + Kodow)
        return -1;
    return (k.Pierwszy - Pierwszy) * Kodow + (k.Drugi - Pierwszy);
}

// Matches of word against candidate d, position by position; 0 at the fifth miss.
int trafienia(const unsigned char *w, int n, const unsigned char *d, int m)
{
    int zgodne = 0;
    int chybione = 0;
    for (int i = 0; i < n; ++i) {
        const unsigned char c = w[i];
        // The next position counts too, so a letter extra in d does not spoil the rest: "kot"
        // against "krot" finds k at 0, o at 2 and t at 3, three hits.
        if ((i < m && d[i] == c) || (i + 1 < m && d[i + 1] == c)) {
            ++zgodne;
        } else if (++chybione == 5) {
            return 0;
        }
    }
    return zgodne;
}

void dolacz(QList<TSlowo> &lista, QByteArrayView slowo, double ocena)
{
    // In a full list the new match replaces the last entry, whatever the two scores.
    if (lista.size() < MaksSugestii)
        lista.append({slowo.toByteArray(), ocena});
    else
        lista.last() = {slowo.toByteArray(), ocena};
}

}  // namespace

// Gives the packed words first, then the added ones; false from naSlowo ends the whole walk. A
// 3-letter word packed at 10 is given as offset 11, and the next length byte lies at 14.
template <typename NaSlowo>
void SlownikPisowni::slowaKubelka(int k, NaSlowo naSlowo) const
{
    const char *arena = m_arena.constData();
    for (std::uint32_t i = m_zakres[std::size_t(k)]; i < m_zakres[std::size_t(k) + 1];) {
        const int m = static_cast<unsigned char>(arena[i]);
        if (!naSlowo(i + 1, m))
            return;
        i += 1 + std::uint32_t(m);
    }
    for (std::uint32_t offset : m_dodane[std::size_t(k)])
        if (!naSlowo(offset, static_cast<unsigned char>(arena[offset - 1])))
            return;
}

void SlownikPisowni::wyczysc()
{
    // Swapping with an empty vector gives the memory back, which clear() would not do.
    for (auto &k : m_dodane)
        std::vector<std::uint32_t>().swap(k);
    m_zakres.fill(0);
    m_ilePlikowych.fill(0);
    m_arena.clear();
    m_hash.clear();
    m_ile = 0;
    m_wHashu = 0;
}

void SlownikPisowni::wczytajRekordy(QByteArray bufor, const std::function<void(int)> &postep)
{
    // Decoded in place first; then each word is copied to its bucket's place.
    std::array<std::uint32_t, Kubelkow> bajty{};
    // Only an empty table can be packed in bucket order; otherwise each word goes through dodaj.
    const bool pierwsze = m_ile == 0 && m_arena.isEmpty();
    std::vector<std::uint16_t> kubelkiRekordow;  // each record's bucket, Kubelkow for none
    if (pierwsze)
        kubelkiRekordow.reserve(std::size_t(iloscRekordow(bufor.constData(), bufor.size())));
    odkodujRekordy(bufor.data(), bufor.size(), [&](qsizetype offset, int dlugosc) {
        ++IloscSlow;
        if (postep && IloscSlow % 2000 == 0)
            postep(IloscSlow);
        const QByteArrayView slowo(bufor.constData() + offset, dlugosc);
        if (!pierwsze) {
            dodaj(slowo);
            return;
        }
        const int k = kubelek(slowo);
        kubelkiRekordow.push_back(std::uint16_t(k >= 0 ? k : Kubelkow));
        // First pass of a counting sort: the bytes each bucket will need, length bytes included.
        if (k >= 0)
            bajty[std::size_t(k)] += std::uint32_t(1 + dlugosc);
    });
    if (!pierwsze)
        return;
    // The file's words bucket after bucket; offsets are 32-bit, so a table beyond that stops there.
    qsizetype razem = 1;  // offset 0 marks a free hash slot
    // Running sums give each bucket its start: sizes 5, 0 and 7 start at 1, 6 and 6 and end at 13.
    // An empty bucket starts where the next one does.
    for (int k = 0; k < Kubelkow; ++k) {
        m_zakres[std::size_t(k)] = std::uint32_t(std::min<qsizetype>(razem, 0xFFFF0000LL));
        razem += bajty[std::size_t(k)];
    }
    razem = std::min<qsizetype>(razem, 0xFFFF0000LL);
    m_zakres[Kubelkow] = std::uint32_t(razem);
    m_arena = QByteArray(razem, '\0');
    m_arena.reserve(razem + 65536);  // room for the user's words
    std::array<std::uint32_t, Kubelkow> wolne{};
    for (int k = 0; k < Kubelkow; ++k)
        wolne[std::size_t(k)] = m_zakres[std::size_t(k)];
    char *cel = m_arena.data();
    const char *zrodlo = bufor.constData();
    qsizetype i = 0;
    for (const std::uint16_t k : kubelkiRekordow) {
        // The key and length bytes are still as in the file, so the step uses the full length: a
        // 60-letter record copies 50 letters and advances by 62.
        const qsizetype pelna = static_cast<unsigned char>(zrodlo[i + 1]);
        const int dlugosc = int(std::min<qsizetype>(pelna, MaksLiterSlowa));
        const QByteArrayView slowo(zrodlo + i + 2, dlugosc);
        // A word whose bucket the 32-bit limit cut short finds no room here and is left out.
        if (k < Kubelkow && wolne[std::size_t(k)] + 1 + std::uint32_t(dlugosc) <= m_zakres[std::size_t(k) + 1]) {
            char *r = cel + wolne[std::size_t(k)];
            r[0] = static_cast<char>(dlugosc);
            std::memcpy(r + 1, slowo.data(), std::size_t(dlugosc));
            wolne[std::size_t(k)] += 1 + std::uint32_t(dlugosc);
            ++m_ilePlikowych[std::size_t(k)];
            ++m_ile;
        }
        i += 2 + pelna;
    }
    bufor = QByteArray();
    // Sized once for all the words, because wstawDoHasha never grows the table itself.
    powiekszHash(std::size_t(m_ile));
    for (int k = 0; k < Kubelkow; ++k)
        slowaKubelka(k, [this](std::uint32_t offset, int) {
            wstawDoHasha(offset);
            return true;
        });
}

// slowo must view bytes outside m_arena, as the appends may move the arena while s is still read.
// A word already known is stored and counted in its bucket again but takes no second hash slot.
void SlownikPisowni::dodaj(QByteArrayView slowo)
{
    const qsizetype dlugosc = std::min<qsizetype>(slowo.size(), MaksLiterSlowa);
    const QByteArrayView s = slowo.first(dlugosc);
    const int k = kubelek(s);
    if (k < 0 || m_arena.size() + dlugosc + 2 > 0xFFFF0000LL)
        return;
    if (m_arena.isEmpty())
        m_arena.append('\0');  // offset 0 marks a free hash slot
    m_arena.append(static_cast<char>(dlugosc));
    const std::uint32_t offset = std::uint32_t(m_arena.size());
    m_arena.append(s);
    m_dodane[std::size_t(k)].push_back(offset);
    ++m_ile;
    if (zawiera(s))
        return;
    powiekszHash(std::size_t(m_wHashu + 1));
    wstawDoHasha(offset);
}

// Needs a free slot, or the search would not end; powiekszHash sees to that. The size is a power
// of two, so the mask wraps the index: after slot 1023 of 1024 comes 0.
void SlownikPisowni::wstawDoHasha(std::uint32_t offset)
{
    // No word is compared here: a word twice takes two slots, and the load reads no letters at
    // random.
    const std::size_t maska = m_hash.size() - 1;
    std::size_t h = skrot(wSlowie(offset)) & maska;
    while (m_hash[h] != 0)
        h = (h + 1) & maska;
    m_hash[h] = offset;
    ++m_wHashu;
}

void SlownikPisowni::powiekszHash(std::size_t minimum)
{
    std::size_t rozmiar = m_hash.empty() ? 1024 : m_hash.size();
    // Keeps the table at most 70% full: 1024 slots serve 716 words, and the 717th doubles them.
    while (rozmiar * 7 / 10 < minimum)
        rozmiar *= 2;
    if (rozmiar == m_hash.size())
        return;
    std::vector<std::uint32_t> stary(rozmiar, 0);
    // After the swap stary holds the old slots and m_hash the zeroed ones. The count restarts
    // because each insertion raises it again.
    stary.swap(m_hash);
    m_wHashu = 0;
    for (std::uint32_t w : stary)
        if (w != 0)
            wstawDoHasha(w);
}

bool SlownikPisowni::zawiera(QByteArrayView slowo) const
{
    if (m_hash.empty())
        return false;
    // Cut as the stored words are, so a longer word is found by its first 50 letters. The probe
    // ends at the word or at a free slot.
    const QByteArrayView s = slowo.first(std::min<qsizetype>(slowo.size(), MaksLiterSlowa));
    const std::size_t maska = m_hash.size() - 1;
    for (std::size_t h = skrot(s) & maska;; h = (h + 1) & maska) {
        const std::uint32_t w = m_hash[h];
        if (w == 0)
            return false;
        if (wSlowie(w) == s)
            return true;
    }
}

bool SlownikPisowni::znane(QByteArrayView slowo) const
{
    if (zawiera(slowo))
        return true;
    if (slowo.isEmpty())
        return false;
    // A capital first letter may stand for a small one but not the reverse: "Kot" is known through
    // a stored "kot", while "kot" is not known through "Kot". When the letter has no smaller form
    // the second look-up is skipped, as it would repeat the first.
    QByteArray male = slowo.toByteArray();
    male[0] = lowercaseISO(male.left(1))[0];
    return male[0] != slowo[0] && zawiera(male);
}

int SlownikPisowni::iloscWKubelku(int kod1, int kod2) const
{
    if (kod1 < Pierwszy || kod1 >= Pierwszy + Kodow || kod2 < Pierwszy || kod2 >= Pierwszy + Kodow)
        return 0;
    const auto k = std::size_t((kod1 - Pierwszy) * Kodow + kod2 - Pierwszy);
    return int(m_ilePlikowych[k] + m_dodane[k].size());
}

QByteArray SlownikPisowni::slowo(int kod1, int kod2, int i) const
{
    if (i < 0 || i >= iloscWKubelku(kod1, kod2))
        return {};
    QByteArray wynik;
    int n = 0;
    // Entries have varying lengths, so the walk starts at the bucket's beginning each time and
    // passes over i words.
    slowaKubelka((kod1 - Pierwszy) * Kodow + kod2 - Pierwszy, [&](std::uint32_t offset, int) {
        if (n++ < i)
            return true;
        wynik = wSlowie(offset).toByteArray();
        return false;
    });
    return wynik;
}

std::size_t SlownikPisowni::pamiec() const
{
    std::size_t bajty = std::size_t(m_arena.capacity()) + m_hash.capacity() * sizeof(std::uint32_t);
    for (const auto &k : m_dodane)
        bajty += k.capacity() * sizeof(std::uint32_t);
    return bajty;
}

QList<TSlowo> SlownikPisowni::sugestie(QByteArrayView slowo, double prog) const
{
    QList<TSlowo> lista;
    const int n = int(slowo.size());
    QByteArray wielka = slowo.toByteArray();
    if (!wielka.isEmpty())
        wielka[0] = uppercaseISO(wielka.left(1))[0];
    const auto *w = reinterpret_cast<const unsigned char *>(slowo.data());
    const char *arena = m_arena.constData();
    for (int k = 0; k < Kubelkow; ++k) {
        slowaKubelka(k, [&](std::uint32_t offset, int m) {
            const QByteArrayView d(arena + offset, m);
            // Stands before the length filter, so a word of one or two letters can still be
            // offered with its capital.
            if (m == n && d == QByteArrayView(wielka)) {
                dolacz(lista, d, OcenaWielkiej);
                return false;  // the rest of this bucket is skipped
            }
            const int roznica = m > n ? m - n : n - m;
            if (roznica > 3 || m <= 2)
                return true;
            // A length difference lowers the score: "kot" against "krot" has 3 hits over 3 + 1, so
            // 0.75. The divisor is never 0, because with n = 0 only words of 3 letters get here.
            const double ocena = double(trafienia(w, n, reinterpret_cast<const unsigned char *>(d.data()), m))
                                 / (n + roznica);
            if (ocena >= prog)
                dolacz(lista, d, ocena);
            return true;
        });
    }
    // Best score first. A swap can carry an entry past its equals: scores a 1, b 1, c 2 become c,
    // b, a.
    for (qsizetype p = 0; p + 1 < lista.size(); ++p)
        for (qsizetype q = p + 1; q < lista.size(); ++q)
            if (lista[q].Ocena > lista[p].Ocena)
                std::swap(lista[p], lista[q]);
    return lista;
}

}  // namespace tools
