/*
 * Filters lists of lines, keeping the order of those that remain; the editor is not involved.
 */
#include "shell/text_blocks/line_removal.h"

#include <QSet>

namespace shell {

QList<QByteArray> bezDuplikatow(const QList<QByteArray> &linie, int pierwszaLinia,
                                const std::function<void(int procent)> &postep)
{
    QList<QByteArray> wynik;
    wynik.reserve(linie.size());
    QSet<QByteArray> widziane;
    widziane.reserve(std::min<qsizetype>(linie.size(), MaksZapamietanychLinii));
    const qsizetype wszystkie = linie.size();
    for (qsizetype i = 0; i < wszystkie; ++i) {
        // The walk stands where the kept lines end: deleted lines move the rest up.
        if (postep && (pierwszaLinia + wynik.size()) % 1000 == 0)
            postep(int(i * 100 / wszystkie));
        const QByteArray &linia = linie[i];
        // Compares exact bytes, so case and trailing blanks make lines differ.
        if (widziane.contains(linia))
            continue;
        // Caps the memory used. Once the set is full, new lines are still kept but not remembered,
        // so their later repeats stay too.
        if (widziane.size() < MaksZapamietanychLinii)
            widziane.insert(linia);
        wynik.append(linia);
    }
    return wynik;
}

QList<QByteArray> bezPustych(const QList<QByteArray> &linie)
{
    QList<QByteArray> wynik;
    wynik.reserve(linie.size());
    // A line holding only blanks is not empty and stays.
    for (const QByteArray &linia : linie)
        if (!linia.isEmpty())
            wynik.append(linia);
    return wynik;
}

}  // namespace shell
