/*
 * Compares each pair's text with the bytes just before the caret and returns the first whole-word
 * match.
 */
#include "shell/autocorrect/autocorrect_match.h"

namespace shell {

namespace {

char znakKolumny(QByteArrayView linia, int kolumna)
{
    return kolumna >= 1 && kolumna <= linia.size() ? linia[kolumna - 1] : ' ';
}

}  // namespace

std::optional<TrafienieKorekty> znajdzKorekte(QByteArrayView linia, int kolumnaKursora, const QList<ParaKorekty> &pary,
                                              const QByteArray &ostatnia, bool cofnieto)
{
    for (int j = 0; j < pary.size(); ++j) {
        const QByteArray &wzorzec = pary[j].Wzorzec;
        const int n = int(wzorzec.size());
        // With the caret at column 5, "teh " has 4 bytes and must start at column 1.
        const int start = kolumnaKursora - n;
        if (n == 0 || start < 1)
            continue;
        bool rowne = true;
        for (int i = 0; i < n && rowne; ++i)
            rowne = znakKolumny(linia, start + i) == wzorzec[i];
        if (!rowne)
            continue;
        // The cast matters where char is signed: Windows-1250 letters above 127 would turn
        // negative and pass for blanks.
        if (start > 1 && static_cast<unsigned char>(znakKolumny(linia, start - 1)) >= 33)
            continue;
        // The search stops here, so no later pair is tried in place of the one taken back.
        if (cofnieto && wzorzec == ostatnia)
            return std::nullopt;
        return TrafienieKorekty{j, start};
    }
    return std::nullopt;
}

}  // namespace shell
