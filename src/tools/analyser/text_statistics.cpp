#include "tools/analyser/text_statistics.h"

#include "tools/analyser/analysis_result.h"

namespace tools {

std::optional<Statystyki> policzStatystyki(QByteArrayView tekst, const shell::codepages::ZbiorZnakow &znaki,
                                           const std::atomic_bool &stop)
{
    Statystyki s;
    unsigned char poprzedni = 0;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if ((i & 0xFFFF) == 0 && stop.load(std::memory_order_relaxed))
            return std::nullopt;
        const auto c = static_cast<unsigned char>(tekst[i]);
        if (znaki.test(c)) {
            ++s.litery;
            if (i == 0 || poprzedni <= 32)
                ++s.slowa;
        }
        if (c == '.' || (c == ';' && poprzedni != '.'))
            ++s.zdania;
        poprzedni = c;
    }
    return s;
}

}  // namespace tools
