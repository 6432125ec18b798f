/*
 * Finds a toolbar's table entry by a case-sensitive comparison of its object name.
 */
#include "shell/toolbars/toolbar_table.h"

#include <cstring>

namespace shell {

const PasekNarzedzi *pasekNarzedzi(const char *nazwa)
{
    for (const PasekNarzedzi &p : kPaskiNarzedzi)
        if (std::strcmp(p.nazwa, nazwa) == 0)
            return &p;
    return nullptr;
}

}  // namespace shell
