// The spelling checker's word table, one per program run, shared by the checker window and the
// editor's context menu: 36 x 36 buckets addressed by the two codes of KodZnak, each keeping
// its words in the order they came, over one byte arena; a hash of the words answers whether a
// word is known. Words are ISO 8859-2 text. The dictionary file's words lie in the arena bucket
// after bucket, so that the walk of the suggestions reads it in order; words added later follow
// them, each bucket listing its own.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace tools {

// One suggestion: the dictionary's word (ISO 8859-2) and its score.
struct TSlowo {
    QByteArray Slowo;
    double Ocena = 0;
};

inline constexpr int MaksSugestii = 200;
inline constexpr double ProgOkna = 0.79;  // the checker window
inline constexpr double ProgMenu = 0.77;  // the context menu
inline constexpr double OcenaWielkiej = 999;  // the word with a capital first letter

class SlownikPisowni {
public:
    // Words read from the word files: 0 not loaded yet, -1 no dictionary file.
    int IloscSlow = 0;

    void wyczysc();  // every bucket empty; IloscSlow kept
    // Takes the ".dic" file's bytes as the arena and stores each of its words; every 2000
    // words postep gets IloscSlow. Adds the records to IloscSlow.
    void wczytajRekordy(QByteArray bufor, const std::function<void(int)> &postep = {});
    // One word into its bucket (codes 65 to 100; KodZnak gives those for any word).
    void dodaj(QByteArrayView slowo);
    bool zawiera(QByteArrayView slowo) const;
    // Known as it stands, or with its first letter made small (lowercaseISO).
    bool znane(QByteArrayView slowo) const;

    int iloscWKubelku(int kod1, int kod2) const;
    QByteArray slowo(int kod1, int kod2, int i) const;  // i from 0
    qsizetype slowWTabeli() const { return m_ile; }
    std::size_t pamiec() const;  // bytes held

    // The suggestions for an unknown word: every bucket in order; the word with a capital
    // first letter scores 999 (and ends its bucket), another word of a length at most 3 away
    // (and above 2) scores its matches over n + |m - n|, kept from prog on. At most 200 (a
    // further one takes the 200th place), sorted by the exchange of strictly higher scores.
    QList<TSlowo> sugestie(QByteArrayView slowo, double prog) const;

private:
    static constexpr int Kubelkow = 36 * 36;
    QByteArrayView wSlowie(std::uint32_t offset) const
    {
        return {m_arena.constData() + offset, static_cast<unsigned char>(m_arena.constData()[offset - 1])};
    }
    // Each word of bucket k in order: naSlowo(offset of its letters, length); false stops.
    template <typename NaSlowo>
    void slowaKubelka(int k, NaSlowo naSlowo) const;
    void wstawDoHasha(std::uint32_t offset);
    void powiekszHash(std::size_t minimum);

    QByteArray m_arena;  // records [length][letters]; offsets point at the letters
    std::array<std::uint32_t, Kubelkow + 1> m_zakres{};  // the file's words of bucket k: [k], [k + 1)
    std::array<std::uint32_t, Kubelkow> m_ilePlikowych{};
    std::array<std::vector<std::uint32_t>, Kubelkow> m_dodane;  // words added after the file
    std::vector<std::uint32_t> m_hash;  // offsets (0: free), a power of two long
    qsizetype m_ile = 0;  // words in the buckets
    qsizetype m_wHashu = 0;
};

}  // namespace tools
