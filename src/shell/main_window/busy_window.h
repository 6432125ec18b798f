// Holds the main window busy for a command's length: hand-overs that arrive while a dialog of
// the command runs the event loop wait until it is over.
#pragma once

#include "shell/main_window/tmglowny.h"

namespace shell {

class ZajeteOkno {
public:
    explicit ZajeteOkno(TMGlowny &okno) : m_okno(okno) { m_okno.zajecie(+1); }
    ~ZajeteOkno() { m_okno.zajecie(-1); }
    ZajeteOkno(const ZajeteOkno &) = delete;
    ZajeteOkno &operator=(const ZajeteOkno &) = delete;

private:
    TMGlowny &m_okno;
};

}  // namespace shell
