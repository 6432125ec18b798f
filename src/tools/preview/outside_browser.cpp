/*
 * Splits an outside preview into two steps: the first function only works out the call, the second
 * hands it to the launcher. An empty argument list is the sign that nothing is to run.
 */
#include "tools/preview/outside_browser.h"

#include "platform/services/launcher.h"

#include <QUrl>

namespace tools {

WywolaniePrzegladarki wywolaniePrzegladarki(int tag, const QUrl &adres, const std::array<QString, 3> &programy)
{
    WywolaniePrzegladarki w;
    if (adres.isEmpty())
        return w;
    const QString tekst = adres.toString(QUrl::FullyEncoded);
    switch (tag) {
    case PrzegladarkaNetscape:
    case PrzegladarkaOpera:
    case PrzegladarkaMozilla: {
        const QString &program = programy[tag == PrzegladarkaNetscape ? 0 : tag == PrzegladarkaOpera ? 1 : 2];
        if (!program.isEmpty()) {
            w.program = program;
            w.argumenty = {tekst};
        }
        break;
    }
    // The default browser, Tag 1 and unknown Tags all land here, so they need no program path.
    default:
        w.domyslna = true;
        w.argumenty = {tekst};
        break;
    }
    return w;
}

bool uruchomPrzegladarke(const WywolaniePrzegladarki &wywolanie)
{
    if (wywolanie.argumenty.isEmpty())
        return false;
    if (wywolanie.domyslna)
        return platform::launcher().open(wywolanie.argumenty.first());
    // An unset program normally leaves the arguments empty too; this catches a call filled in by
    // hand.
    if (wywolanie.program.isEmpty())
        return false;
    return platform::launcher().start(wywolanie.program, wywolanie.argumenty, QString());
}

}  // namespace tools
