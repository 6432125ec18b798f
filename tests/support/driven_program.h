// The real program as a separate process for the tests of how a run ends: started as the
// "driven_program" helper (the program's own entry, driven by lines on its standard input, its
// boxes written to its output), on the offscreen platform or on a display of its own.
#pragma once

#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace vtest {

// An X server of the test's own (Xvfb), for what needs a real display connection.
class VirtualDisplay {
public:
    explicit VirtualDisplay(QSize screen = QSize(1280, 1024));
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;
    bool running() const;
    QString name() const { return m_name; }  // ":N"; empty when it did not start
    void kill();  // as a crashed server or a dropped remote session goes

private:
    QProcess m_server;
    QString m_name;
};

// A window manager (openbox) on a display, as a desktop runs one: it frames, places and
// maximises the windows there.
class WindowManager {
public:
    explicit WindowManager(const QString &display, const QString &home);
    ~WindowManager();
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;
    bool running() const { return m_manager.state() == QProcess::Running; }

private:
    QProcess m_manager;
};

class DrivenProgram {
public:
    // How long a run may take to get somewhere: a minute, for a loaded machine or the sanitizers.
    static constexpr int kWait = 60000;

    // arguments: the command line; answers: VORNIK_TEST_ANSWERS; display: run there (xcb)
    // instead of offscreen. The working folder is `folder`.
    DrivenProgram(const QString &folder, const QStringList &arguments, const QString &answers = {},
                  const QString &display = {});
    ~DrivenProgram();
    DrivenProgram(const DrivenProgram &) = delete;
    DrivenProgram &operator=(const DrivenProgram &) = delete;

    QProcess &process() { return m_process; }
    qint64 pid() const { return m_process.processId(); }
    void send(const QString &command);
    // Waits for an output line (since the start) that contains `text`; true when it came.
    bool saw(const QString &text, int ms = kWait);
    // Sends "ping" and waits for its answer: the event loop is answering.
    bool answers(int ms = kWait);
    QStringList lines() const { return m_lines; }
    QStringList linesStarting(const QString &prefix) const;
    // Waits until the process has ended.
    bool ended(int ms = kWait);

private:
    void readOutput();

    QProcess m_process;
    QByteArray m_pending;
    QStringList m_lines;
};

// Waits, looking every 50 ms, until `done` answers true; false after ms.
bool waitFor(const std::function<bool()> &done, int ms = DrivenProgram::kWait);

}  // namespace vtest
