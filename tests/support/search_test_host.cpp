/*
 * Answers the search host's two requests from designPageShows and the program's own conversion,
 * listing both in one sequence.
 */
#include "support/search_test_host.h"

#include "platform/text/cp1250.h"
#include "shell/code_pages/code_page_conversion.h"

namespace vtest {

bool SearchTestHost::naStronieProjektu(int polecenie)
{
    requests << QStringLiteral("naStronieProjektu(%1)").arg(polecenie);
    return designPageShows;
}

QByteArray SearchTestHost::konwertuj(int zrodlo, int cel, const QByteArray &tekst)
{
    // Converted first, since the entry shows the result, not the input.
    const QByteArray wynik = shell::codepages::Konwertuj(zrodlo, cel, tekst);
    // Written as the Windows-1250 text it becomes.
    requests << QStringLiteral("konwertuj(%1, %2, %3)").arg(zrodlo).arg(cel).arg(platform::cp1250::decode(wynik));
    return wynik;
}

}  // namespace vtest
