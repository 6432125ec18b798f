/*
 * Waits for the end of a process by its id and calls a function once. The constructor picks the
 * way: a pidfd notifier, an immediate queued finish when the process is already gone, or a timer
 * that polls gone(). All three lead to finish(), which stops the source and schedules the object's
 * deletion.
 */
#include "platform/services/process_end_watch.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

ProcessEndWatch::ProcessEndWatch(qint64 pid, std::function<void()> ended, QObject *parent)
        : QObject(parent), m_pid(pid), m_ended(std::move(ended))
{
#ifdef SYS_pidfd_open
    m_fd = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
#endif
    if (m_fd >= 0) {
        // Readable once the process has exited, whoever reaps it.
        m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &ProcessEndWatch::finish);
        return;
    }
    if (errno == ESRCH) {
        QTimer::singleShot(0, this, &ProcessEndWatch::finish);
        return;
    }
    m_timer = new QTimer(this);
    m_timer->setInterval(500);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (gone())
            finish();
    });
    m_timer->start();
}

ProcessEndWatch::~ProcessEndWatch()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ProcessEndWatch::gone() const
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(m_pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.read(4096);
    // The program name stands in parentheses and may contain ')' itself, so the last one counts:
    // in "12 (a) b) S 1" the state is S. A zombie (Z) has ended and only waits to be reaped.
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) == "Z" || line.mid(close + 2, 1) == "X";
}

void ProcessEndWatch::finish()
{
    if (m_notifier)
        m_notifier->setEnabled(false);
    if (m_timer)
        m_timer->stop();
    // Held in a local, the function survives even if it destroys this object through its parent.
    const std::function<void()> ended = std::move(m_ended);
    m_ended = nullptr;
    deleteLater();
    if (ended)
        ended();
}

}  // namespace platform
