// Tells when a process that is not our child has ended: a pidfd read notifier where the kernel
// offers one, else a look at /proc every half second.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;
class QTimer;

namespace platform {

class ProcessEndWatch : public QObject {
    Q_OBJECT
public:
    // Calls `ended` once, from the event loop, when process `pid` has ended, then deletes itself.
    // It goes with its parent, calling nothing.
    ProcessEndWatch(qint64 pid, std::function<void()> ended, QObject *parent);
    ~ProcessEndWatch() override;

private:
    void finish();
    bool gone() const;

    qint64 m_pid;
    std::function<void()> m_ended;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_timer = nullptr;
};

}  // namespace platform
