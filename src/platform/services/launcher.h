// Starting programs (always with an argument list, never a shell string), running one hidden
// with its output captured, and opening a file or address with the desktop's handler.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QObject;
class QUrl;

namespace platform {

struct RunResult {
    bool started = false;
    bool finished = false;  // false when the time limit ran out or the run was stopped (its group is ended)
    bool stopped = false;  // ended because `RunOptions::shouldStop` said so
    bool cut = false;  // output or errors past `RunOptions::keepLimit` were read and dropped
    int exitCode = -1;
    QByteArray output;  // standard output, with the errors interleaved when they are merged
    QByteArray errors;  // standard error, when kept apart
};

// How a hidden run goes. The program starts its own process group; a time limit or a stop ends
// the whole group.
struct RunOptions {
    QByteArray input;
    qint64 timeoutMs = -1;  // -1: no limit
    bool mergeErrors = true;
    QStringList environment;  // "NAME=value", added to the inherited environment
    bool keepResponsive = false;  // the event loop runs while waiting (the window repaints)
    std::function<void(const QByteArray &)> onOutput;  // standard output as it comes
    std::function<bool()> shouldStop;  // asked while waiting
    std::function<void(qint64)> onStarted;  // the process id, which is also its group id
    // -1: the run ends with the program. Otherwise the output is read until every process
    // holding it has closed it, and the program then has this long to end; one still running
    // is ended with its group (the run then counts as not finished).
    int finalWaitMs = -1;
    // The most bytes of the output, and of the errors, that are kept and handed to onOutput;
    // what follows is still read, so the program is not held up, but dropped. -1: all.
    qint64 keepLimit = -1;
    // The program's group is ended when the run is over, so nothing it started and left
    // running (holding the output or not) outlives the run.
    bool endGroupAtEnd = false;
};

struct LaunchCall {
    QString kind;  // "start", "run", "open"
    QString program;
    QStringList arguments;
    QString workingFolder;
    QStringList environment;
};

class Launcher {
public:
    virtual ~Launcher() = default;
    // Detached start, with "NAME=value" entries added to the inherited environment. False when
    // the program could not be started.
    bool start(const QString &program, const QStringList &arguments, const QString &workingFolder)
    {
        return start(program, arguments, workingFolder, QStringList());
    }
    virtual bool start(const QString &program, const QStringList &arguments, const QString &workingFolder,
                       const QStringList &environment) = 0;
    // Detached start as above; `ended` then runs on the main thread once the program has ended,
    // unless `context` is gone by then. False (and no call) when it could not be started.
    virtual bool startWatched(const QString &program, const QStringList &arguments, const QString &workingFolder,
                              QObject *context, std::function<void()> ended) = 0;
    // Runs hidden and waits, feeding `input` to its standard input; output and errors merged.
    RunResult run(const QString &program, const QStringList &arguments, const QString &workingFolder,
                  const QByteArray &input, int timeoutMs);
    virtual RunResult run(const QString &program, const QStringList &arguments, const QString &workingFolder,
                          const RunOptions &options) = 0;
    // A file path or URL, opened by the desktop's handler.
    virtual bool open(const QString &fileOrUrl) = 0;
};

Launcher &launcher();
// What open() hands the desktop: an address as it is, a path (relative to the current folder) as a file URL.
QUrl openTarget(const QString &fileOrUrl);
std::shared_ptr<Launcher> setLauncher(std::shared_ptr<Launcher> launcher);
// Ends every process of the group (SIGKILL). False when none was left.
bool endProcessGroup(qint64 groupId);

class ProcessLauncher : public Launcher {
public:
    using Launcher::run;
    using Launcher::start;
    bool start(const QString &program, const QStringList &arguments, const QString &workingFolder,
               const QStringList &environment) override;
    bool startWatched(const QString &program, const QStringList &arguments, const QString &workingFolder,
                      QObject *context, std::function<void()> ended) override;
    RunResult run(const QString &program, const QStringList &arguments, const QString &workingFolder,
                  const RunOptions &options) override;
    bool open(const QString &fileOrUrl) override;
};

// Records calls; answers `startResult`, `runResult` and `openResult`. A watched start is
// recorded as "start" and reports its end at once (queued).
class RecordingLauncher : public Launcher {
public:
    QList<LaunchCall> calls;
    bool startResult = true;
    RunResult runResult;
    bool openResult = true;

    using Launcher::run;
    using Launcher::start;
    bool start(const QString &program, const QStringList &arguments, const QString &workingFolder,
               const QStringList &environment) override;
    bool startWatched(const QString &program, const QStringList &arguments, const QString &workingFolder,
                      QObject *context, std::function<void()> ended) override;
    RunResult run(const QString &program, const QStringList &arguments, const QString &workingFolder,
                  const RunOptions &options) override;
    bool open(const QString &fileOrUrl) override;
};

}  // namespace platform
