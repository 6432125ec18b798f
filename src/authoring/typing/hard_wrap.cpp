#include "authoring/typing/hard_wrap.h"

#include <QList>
#include <algorithm>

namespace authoring {

namespace {

bool dalszyBajt(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte index of each character start of the line, one a column; UTF-8 or one byte each.
QList<qsizetype> poczatkiZnakow(QByteArrayView linia, bool utf8)
{
    QList<qsizetype> poczatki;
    poczatki.reserve(linia.size());
    for (qsizetype i = 0; i < linia.size(); ++i)
        if (!utf8 || !dalszyBajt(linia[i]))
            poczatki.append(i);
    return poczatki;
}

}  // namespace

std::optional<Zawiniecie> zawinLinie(QByteArrayView linia, int margines, int kolumnaKursora, bool utf8)
{
    const QList<qsizetype> poczatki = poczatkiZnakow(linia, utf8);
    const qsizetype znaki = poczatki.size();
    if (margines < 0 || znaki <= margines)
        return std::nullopt;
    // A blank or control character is one byte, never a part of a UTF-8 sequence.
    for (qsizetype k = std::min<qsizetype>(margines, znaki - 1); k >= 0; --k) {
        const qsizetype i = poczatki[k];
        if (static_cast<unsigned char>(linia[i]) > 32)
            continue;
        Zawiniecie z;
        z.przed = linia.first(i).toByteArray();
        z.po = linia.sliced(i + 1).toByteArray();
        z.podzial = int(k) + 1;
        z.kursorNaNowej = kolumnaKursora > z.podzial;
        z.kolumnaKursora = z.kursorNaNowej ? kolumnaKursora - z.podzial : kolumnaKursora;
        return z;
    }
    return std::nullopt;
}

}  // namespace authoring
