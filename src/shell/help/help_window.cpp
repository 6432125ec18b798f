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

bool pokazPomoc(const QString &slowo)
{
    const OtwieraniePomocy o = otwieranie();  // a copy: showing may set another
    return o && o(slowo);
}

OtwieraniePomocy ustawOtwieraniePomocy(OtwieraniePomocy nowe) { return std::exchange(otwieranie(), std::move(nowe)); }

}  // namespace shell
