/*
 * Scales are clamped after the step: 300 doubles to 400, and 40 halves to 25.
 */
#include "shell/printing/print_zoom.h"

#include <algorithm>

namespace shell::printing {

int skalaPoKliknieciu(int skala, bool calaStrona, bool lewy)
{
    if (lewy)
        return calaStrona ? 100 : std::min(skala * 2, NajwiekszaSkala);
    return std::max(skala / 2, NajmniejszaSkala);
}

}  // namespace shell::printing
