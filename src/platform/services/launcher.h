// Starting programs (always with an argument list, never a shell string), running one hidden
// with its output captured, and opening a file or address with the desktop's handler.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QUrl;

namespace platform {

struct RunResult {
    bool started = false;
    bool finished = false;  // false when the time limit ran out (the program is then killed)
    int exitCode = -1;
    QByteArray output;  // standard output and error, interleaved
};

struct LaunchCall {
    QString kind;  // "start", "run", "open"
    QString program;
    QStringList arguments;
    QString workingFolder;
};

class Launcher {
public:
    virtual ~Launcher() = default;
    // Detached start. False when the program could not be started.
    virtual bool start(const QString &program, const QStringList &arguments, const QString &workingFolder) = 0;
    // Runs hidden and waits, feeding `input` to its standard input.
    virtual RunResult run(const QString &program, const QStringList &arguments, const QString &workingFolder,
                          const QByteArray &input, int timeoutMs) = 0;
    // A file path or URL, opened by the desktop's handler.
    virtual bool open(const QString &fileOrUrl) = 0;
};

Launcher &launcher();
// What open() hands the desktop: an address as it is, a path (relative to the current folder) as a file URL.
QUrl openTarget(const QString &fileOrUrl);
std::shared_ptr<Launcher> setLauncher(std::shared_ptr<Launcher> launcher);

class ProcessLauncher : public Launcher {
public:
    bool start(const QString &program, const QStringList &arguments, const QString &workingFolder) override;
    RunResult run(const QString &program, const QStringList &arguments, const QString &workingFolder,
                  const QByteArray &input, int timeoutMs) override;
    bool open(const QString &fileOrUrl) override;
};

// Records calls; answers `startResult`, `runResult` and `openResult`.
class RecordingLauncher : public Launcher {
public:
    QList<LaunchCall> calls;
    bool startResult = true;
    RunResult runResult;
    bool openResult = true;

    bool start(const QString &program, const QStringList &arguments, const QString &workingFolder) override;
    RunResult run(const QString &program, const QStringList &arguments, const QString &workingFolder,
                  const QByteArray &input, int timeoutMs) override;
    bool open(const QString &fileOrUrl) override;
};

}  // namespace platform
