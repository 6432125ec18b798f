// The signals that ask a program to end (SIGTERM from a logout or `kill`, SIGHUP from a closed
// terminal or a dropped remote session, SIGINT, SIGQUIT) turned into a Qt signal on the main
// thread, so the program can keep its user's work before it ends.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

class TerminationSignal : public QObject {
    Q_OBJECT
public:
    // One at a time: the handlers are installed while the object lives.
    explicit TerminationSignal(QObject *parent = nullptr);
    ~TerminationSignal() override;

    // True once one of them has come; safe to ask from code that holds the main thread.
    static bool arrived();

signals:
    void requested();

private:
    QSocketNotifier *m_notifier = nullptr;
};

}  // namespace platform
