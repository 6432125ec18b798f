/*
 * Builds and counts the records that odkodujRekordy decodes; XOR with the same key twice gives the
 * letter back.
 */
#include "tools/spelling/dictionary_records.h"

namespace tools {

QByteArray rekordSlowa(QByteArrayView slowo, unsigned char klucz)
{
    const qsizetype dlugosc = slowo.size() < 255 ? slowo.size() : 255;
    QByteArray r(2 + dlugosc, Qt::Uninitialized);
    r[0] = static_cast<char>(klucz);
    r[1] = static_cast<char>(dlugosc);
    for (qsizetype i = 0; i < dlugosc; ++i)
        r[2 + i] = static_cast<char>(static_cast<unsigned char>(slowo[i]) ^ klucz);
    return r;
}

// Must step as odkodujRekordy does. With n = 7 and lengths 2 and 3, the second record would end at
// 9, so the answer is 1.
qsizetype iloscRekordow(const char *d, qsizetype n)
{
    qsizetype ile = 0;
    qsizetype i = 0;
    while (i + 2 <= n) {
        const qsizetype dlugosc = static_cast<unsigned char>(d[i + 1]);
        if (i + 2 + dlugosc > n)
            break;
        ++ile;
        i += 2 + dlugosc;
    }
    return ile;
}

}  // namespace tools
