#include "authoring/typing/hard_wrap.h"

#include <algorithm>

namespace authoring {

std::optional<Zawiniecie> zawinLinie(QByteArrayView linia, int margines, int kolumnaKursora)
{
    if (margines < 0 || linia.size() <= margines)
        return std::nullopt;
    for (qsizetype i = std::min<qsizetype>(margines, linia.size() - 1); i >= 0; --i) {
        if (static_cast<unsigned char>(linia[i]) > 32)
            continue;
        Zawiniecie z;
        z.przed = linia.first(i).toByteArray();
        z.po = linia.sliced(i + 1).toByteArray();
        z.podzial = int(i) + 1;
        z.kursorNaNowej = kolumnaKursora > z.podzial;
        z.kolumnaKursora = z.kursorNaNowej ? kolumnaKursora - z.podzial : kolumnaKursora;
        return z;
    }
    return std::nullopt;
}

}  // namespace authoring
