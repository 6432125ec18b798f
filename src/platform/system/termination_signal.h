// SIGTERM (a logout without a session manager, `kill`) turned into a Qt signal on the main
// thread, so the program can keep its user's work before it ends.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

class TerminationSignal : public QObject {
    Q_OBJECT
public:
    // One at a time: the handler is installed while the object lives.
    explicit TerminationSignal(QObject *parent = nullptr);
    ~TerminationSignal() override;

signals:
    void requested();

private:
    QSocketNotifier *m_notifier = nullptr;
};

}  // namespace platform
