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

std::uint32_t skrot(QByteArrayView s)
{
    std::uint32_t h = 2166136261u;
    for (char c : s)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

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
    if (lista.size() < MaksSugestii)
        lista.append({slowo.toByteArray(), ocena});
    else
        lista.last() = {slowo.toByteArray(), ocena};
}

}  // namespace

void SlownikPisowni::wyczysc()
{
    for (auto &k : m_kubelki)
        std::vector<std::uint32_t>().swap(k);
    m_arena.clear();
    m_hash.clear();
    m_ile = 0;
    m_wHashu = 0;
}

void SlownikPisowni::wczytajRekordy(QByteArray bufor, const std::function<void(int)> &postep)
{
    // Offsets are 32-bit: a file beyond that is read up to it.
    constexpr qsizetype granica = std::numeric_limits<std::uint32_t>::max() - 1024;
    if (bufor.size() + m_arena.size() > granica)
        bufor.truncate(std::max<qsizetype>(0, granica - m_arena.size()));
    powiekszHash(std::size_t(m_wHashu + iloscRekordow(bufor.constData(), bufor.size())));
    const qsizetype przesuniecie = m_arena.size();
    if (m_arena.isEmpty())
        m_arena = std::move(bufor);
    else
        m_arena.append(bufor);
    // Decoded in place, each record stands as [key][length][letters] in the arena.
    const qsizetype cale = odkodujRekordy(m_arena.data() + przesuniecie, m_arena.size() - przesuniecie,
                                          [&](qsizetype offset, int) {
                                              dodajDoKubelka(std::uint32_t(przesuniecie + offset));
                                              ++IloscSlow;
                                              if (postep && IloscSlow % 2000 == 0)
                                                  postep(IloscSlow);
                                          });
    m_arena.truncate(przesuniecie + cale);  // a record cut short at the end is no word
    for (auto &k : m_kubelki)
        k.shrink_to_fit();
}

void SlownikPisowni::dodaj(QByteArrayView slowo)
{
    const qsizetype dlugosc = std::min<qsizetype>(slowo.size(), MaksLiterSlowa);
    if (m_arena.size() + dlugosc + 2 > qsizetype(std::numeric_limits<std::uint32_t>::max()))
        return;
    m_arena.append('\0');
    m_arena.append(static_cast<char>(dlugosc));
    const std::uint32_t offset = std::uint32_t(m_arena.size());
    m_arena.append(slowo.first(dlugosc));
    powiekszHash(std::size_t(m_wHashu + 1));
    dodajDoKubelka(offset);
}

void SlownikPisowni::dodajDoKubelka(std::uint32_t offset)
{
    const int k = kubelek(wSlowie(offset));
    if (k < 0)
        return;
    m_kubelki[std::size_t(k)].push_back(offset);
    ++m_ile;
    wstawDoHasha(offset);
}

void SlownikPisowni::wstawDoHasha(std::uint32_t offset)
{
    const QByteArrayView s = wSlowie(offset);
    const std::size_t maska = m_hash.size() - 1;
    for (std::size_t h = skrot(s) & maska;; h = (h + 1) & maska) {
        const std::uint32_t w = m_hash[h];
        if (w == 0) {
            m_hash[h] = offset;
            ++m_wHashu;
            return;
        }
        if (wSlowie(w) == s)
            return;  // the word twice: the bucket keeps both, the hash one
    }
}

void SlownikPisowni::powiekszHash(std::size_t minimum)
{
    std::size_t rozmiar = m_hash.empty() ? 1024 : m_hash.size();
    while (rozmiar * 7 / 10 < minimum)
        rozmiar *= 2;
    if (rozmiar == m_hash.size())
        return;
    std::vector<std::uint32_t> stary(rozmiar, 0);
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
    QByteArray male = slowo.toByteArray();
    male[0] = lowercaseISO(male.left(1))[0];
    return male[0] != slowo[0] && zawiera(male);
}

int SlownikPisowni::iloscWKubelku(int kod1, int kod2) const
{
    if (kod1 < Pierwszy || kod1 >= Pierwszy + Kodow || kod2 < Pierwszy || kod2 >= Pierwszy + Kodow)
        return 0;
    return int(m_kubelki[std::size_t((kod1 - Pierwszy) * Kodow + kod2 - Pierwszy)].size());
}

QByteArray SlownikPisowni::slowo(int kod1, int kod2, int i) const
{
    if (i < 0 || i >= iloscWKubelku(kod1, kod2))
        return {};
    return wSlowie(m_kubelki[std::size_t((kod1 - Pierwszy) * Kodow + kod2 - Pierwszy)][std::size_t(i)]).toByteArray();
}

std::size_t SlownikPisowni::pamiec() const
{
    std::size_t bajty = std::size_t(m_arena.capacity()) + m_hash.capacity() * sizeof(std::uint32_t);
    for (const auto &k : m_kubelki)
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
    for (const auto &k : m_kubelki) {
        for (std::uint32_t offset : k) {
            const int m = static_cast<unsigned char>(arena[offset - 1]);
            const QByteArrayView d(arena + offset, m);
            if (m == n && d == QByteArrayView(wielka)) {
                dolacz(lista, d, OcenaWielkiej);
                break;
            }
            const int roznica = m > n ? m - n : n - m;
            if (roznica > 3 || m <= 2)
                continue;
            const int mianownik = n + roznica;
            if (mianownik == 0)
                continue;
            const double ocena =
                double(trafienia(w, n, reinterpret_cast<const unsigned char *>(d.data()), m)) / mianownik;
            if (ocena >= prog)
                dolacz(lista, d, ocena);
        }
    }
    for (qsizetype p = 0; p + 1 < lista.size(); ++p)
        for (qsizetype q = p + 1; q < lista.size(); ++q)
            if (lista[q].Ocena > lista[p].Ocena)
                std::swap(lista[p], lista[q]);
    return lista;
}

}  // namespace tools
