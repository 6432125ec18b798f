/*
 * Carries a signal out of its handler through a socket pair: the handler sets a flag and writes a
 * byte, and the event loop then wakes the notifier, which emits requested().
 */
#include "platform/system/termination_signal.h"

#include <QSocketNotifier>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

int g_pipe[2] = {-1, -1};
std::atomic<bool> g_arrived{false};
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

void onSignal(int)
{
    // write() may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    g_arrived.store(true, std::memory_order_relaxed);
    const char byte = 1;
    // The socket does not block; if it is full, waiting bytes already wake the notifier.
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[0], &byte, 1);
    errno = saved;
}

}  // namespace

bool TerminationSignal::arrived() { return g_arrived.load(std::memory_order_relaxed); }

TerminationSignal::TerminationSignal(QObject *parent) : QObject(parent)
{
    // A second object while one lives gets no notifier, and its destructor then leaves the first
    // one's handlers alone.
    if (g_pipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0)
        return;
    g_arrived = false;
    m_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(g_pipe[1], bytes, sizeof bytes) > 0) {
        }
        emit requested();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kSignals)
        ::sigaction(number, &action, nullptr);
}

TerminationSignal::~TerminationSignal()
{
    if (!m_notifier)
        return;
    // Handlers go first, so none writes to a closed descriptor.
    for (const int number : kSignals)
        ::signal(number, SIG_DFL);
    delete m_notifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

}  // namespace platform
