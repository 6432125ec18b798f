// The ".dic" word file: records with no header, each a key byte K, the word's length L and its
// L letters each stored as (letter XOR K), the next record following at once.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace tools {

inline constexpr int MaksLiterSlowa = 50;  // a longer word is cut

// One record of the word under key klucz (at most 255 letters; the rest is dropped).
QByteArray rekordSlowa(QByteArrayView slowo, unsigned char klucz);

// Walks the records of d[0, n), decoding each word in place: its first 50 letters lose the key.
// naSlowo(offset, length) gets the offset of the letters and the cut length.
// A last record that the buffer cuts short is dropped. Answers the bytes of whole records.
template <typename NaSlowo>
qsizetype odkodujRekordy(char *d, qsizetype n, NaSlowo naSlowo)
{
    qsizetype i = 0;
    while (i + 2 <= n) {
        const auto klucz = static_cast<unsigned char>(d[i]);
        const qsizetype dlugosc = static_cast<unsigned char>(d[i + 1]);
        if (i + 2 + dlugosc > n)
            break;
        const qsizetype cut = dlugosc < MaksLiterSlowa ? dlugosc : MaksLiterSlowa;
        char *litery = d + i + 2;
        for (qsizetype j = 0; j < cut; ++j)
            litery[j] = static_cast<char>(static_cast<unsigned char>(litery[j]) ^ klucz);
        naSlowo(i + 2, int(cut));
        i += 2 + dlugosc;
    }
    return i;
}

// The number of whole records in d[0, n).
qsizetype iloscRekordow(const char *d, qsizetype n);

}  // namespace tools
