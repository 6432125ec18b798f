/*
 * Sets both signals to SIG_IGN for the whole process; programs it starts inherit this.
 */
#include "platform/system/write_signals.h"

#include <csignal>

namespace platform {

void ignoreWriteSignals()
{
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGXFSZ, &action, nullptr);
    ::sigaction(SIGPIPE, &action, nullptr);
}

}  // namespace platform
