#include "shell/help/help_window.h"

#include <utility>

namespace shell {

namespace {

OtwieraniePomocy &otwieranie()
{
    static OtwieraniePomocy o;
    return o;
}

}  // namespace

bool pokazPomoc(const QString &slowo, bool podpis)
{
    const OtwieraniePomocy o = otwieranie();  // a copy: showing may set another
    return o && o(slowo, podpis);
}

OtwieraniePomocy ustawOtwieraniePomocy(OtwieraniePomocy nowe) { return std::exchange(otwieranie(), std::move(nowe)); }

}  // namespace shell
