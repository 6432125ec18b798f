/*
 * Decides which elements the search for an open one passes over, by looking names up in two fixed
 * lists. The comparison is exact, so names must come in lower-cased.
 */
#include "authoring/typing/element_tables.h"

namespace authoring {

bool elementPusty(QByteArrayView nazwa)
{
    for (const char *pusty : ZnacznikiPuste)
        if (nazwa == QByteArrayView(pusty))
            return true;
    return false;
}

int elementOpcjonalny(QByteArrayView nazwa)
{
    for (int n = 0; n < kIloscOpcjonalnych; ++n)
        if (nazwa == QByteArrayView(ZnacznikiOpcjonalne[n]))
            return n + 1;
    return 0;
}

bool elementPomijany(QByteArrayView nazwa, const UstawieniaPisania &u)
{
    const bool litera = !nazwa.isEmpty()
                        && ((nazwa[0] >= 'a' && nazwa[0] <= 'z') || (nazwa[0] >= 'A' && nazwa[0] <= 'Z'));
    if (!litera || elementPusty(nazwa))
        return true;
    const int n = elementOpcjonalny(nazwa);
    // Element numbers start at 1 and switches at 0: li is number 5, so its switch has index 4.
    return n > 0 && !u.zamykaneOpcjonalne[n - 1] && !u.xhtml;
}

}  // namespace authoring
