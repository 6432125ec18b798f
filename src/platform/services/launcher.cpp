/*
 * Starts programs detached, runs them to their end with captured output, and opens files or
 * addresses, through one replaceable process-wide launcher. ProcessLauncher::run() does most of
 * the work: it puts the program in its own process group, then loops between collecting output and
 * asking whether to go on. The output comes either through QProcess, where the run ends with the
 * program, or through pipes owned here, where it ends once every writer has closed them. A time
 * limit or a stop kills the whole group. RecordingLauncher starts nothing; it notes the calls and
 * gives preset results.
 */
#include "platform/services/launcher.h"

#include "platform/services/process_end_watch.h"
#include "platform/services/service_slot.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

namespace platform {

namespace {

ServiceSlot<Launcher, ProcessLauncher> &launcherSlot()
{
    static ServiceSlot<Launcher, ProcessLauncher> s;
    return s;
}

}  // namespace

Launcher &launcher() { return launcherSlot().get(); }

// A reference obtained earlier from launcher() stays valid only while something holds the replaced
// launcher, so the returned pointer should be kept as long as such a reference is in use.
std::shared_ptr<Launcher> setLauncher(std::shared_ptr<Launcher> launcher)
{
    return launcherSlot().set(std::move(launcher));
}

QUrl openTarget(const QString &fileOrUrl)
{
    // A scheme of two letters or more ("http:", "mailto:", "file:") makes an address;
    // anything else is a path, relative ones taken from the current folder.
    const QUrl url(fileOrUrl, QUrl::StrictMode);
    // "C:/x" parses with the one-letter scheme "c" and is therefore taken as a path, and so is
    // "notes.txt", which has no scheme.
    if (url.isValid() && url.scheme().size() > 1 && !fileOrUrl.startsWith(u'/'))
        return url;
    return QUrl::fromLocalFile(QFileInfo(fileOrUrl).absoluteFilePath());
}

namespace {

QProcessEnvironment withEntries(const QStringList &entries)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &entry : entries) {
        // Only the first '=' splits, so "A=b=c" sets A to "b=c". An entry without '=' or without a
        // name before it is skipped, and an inherited variable of the same name is replaced.
        const qsizetype equals = entry.indexOf(u'=');
        if (equals > 0)
            environment.insert(entry.left(equals), entry.mid(equals + 1));
    }
    return environment;
}

}  // namespace

bool ProcessLauncher::start(const QString &program, const QStringList &arguments, const QString &workingFolder,
                            const QStringList &environment)
{
    if (environment.isEmpty())
        return QProcess::startDetached(program, arguments, workingFolder);
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setProcessEnvironment(withEntries(environment));
    return process.startDetached();
}

bool ProcessLauncher::startWatched(const QString &program, const QStringList &arguments, const QString &workingFolder,
                                   QObject *context, std::function<void()> ended)
{
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, workingFolder, &pid))
        return false;
    // The watch is a child of the context, which is what cancels `ended` when the context goes.
    // Without a context the program still starts, but nobody is told of its end.
    if (context && pid > 0)
        new ProcessEndWatch(pid, std::move(ended), context);
    return true;
}

bool endProcessGroup(qint64 groupId)
{
    // kill() gives special meaning to these values: -1 addresses every process we may signal, and
    // 0 our own group. Only a real group id may get past here.
    if (groupId <= 1)
        return false;
    return ::kill(-static_cast<pid_t>(groupId), SIGKILL) == 0;
}

RunResult Launcher::run(const QString &program, const QStringList &arguments, const QString &workingFolder,
                        const QByteArray &input, int timeoutMs)
{
    RunOptions options;
    options.input = input;
    options.timeoutMs = timeoutMs;
    return run(program, arguments, workingFolder, options);
}

namespace {

// A pipe for a program's output, read here until every process holding its write end has
// closed it. Both ends close on exec; the child takes the write end as its output.
class OutputPipe {
public:
    OutputPipe() = default;
    OutputPipe(const OutputPipe &) = delete;
    OutputPipe &operator=(const OutputPipe &) = delete;
    ~OutputPipe()
    {
        closeEnd(m_read);
        closeEnd(m_write);
    }
    bool create()
    {
        int ends[2];
        // Close-on-exec keeps these descriptors out of the programs started. The copies dup2()
        // makes in the child do not inherit the flag, so they survive as its output.
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return false;
        m_read = ends[0];
        m_write = ends[1];
        // Non-blocking, because take() reads until nothing is left and would otherwise hang on a
        // pipe that is empty but still open.
        return ::fcntl(m_read, F_SETFL, ::fcntl(m_read, F_GETFL) | O_NONBLOCK) == 0;
    }
    int writeEnd() const { return m_write; }
    int readEnd() const { return m_read; }
    bool isOpen() const { return m_read >= 0; }
    void closeWriteEnd() { closeEnd(m_write); }
    // What the pipe holds now; the read end closes at its end.
    QByteArray take()
    {
        QByteArray bytes;
        char buffer[4096];
        // EAGAIN means empty for now and keeps the pipe open. End of file, or any other error but
        // an interruption, closes the read end, which is how isOpen() tells run() that the stream
        // is over.
        while (m_read >= 0) {
            const ssize_t got = ::read(m_read, buffer, sizeof buffer);
            if (got > 0)
                bytes.append(buffer, got);
            else if (got < 0 && errno == EINTR)
                continue;
            else if (got < 0 && errno == EAGAIN)
                break;
            else
                closeEnd(m_read);
        }
        return bytes;
    }

private:
    static void closeEnd(int &end)
    {
        if (end >= 0)
            ::close(end);
        // The -1 makes a repeated close do nothing, so the destructor can follow closeWriteEnd()
        // without closing a descriptor number that has since been reused.
        end = -1;
    }
    int m_read = -1;
    int m_write = -1;
};

// Waits up to ms for either open pipe to have something (or its end).
void waitForOutput(const OutputPipe &output, const OutputPipe &errors, int ms)
{
    pollfd ends[2];
    nfds_t count = 0;
    for (const OutputPipe *pipe : {&output, &errors})
        if (pipe->isOpen())
            ends[count++] = {pipe->readEnd(), POLLIN, 0};
    // The result is not needed: after a timeout or an interruption take() simply finds nothing to
    // read.
    if (count > 0)
        ::poll(ends, count, ms);
}

}  // namespace

RunResult ProcessLauncher::run(const QString &program, const QStringList &arguments, const QString &workingFolder,
                               const RunOptions &options)
{
    RunResult result;
    const bool ownOutput = options.finalWaitMs >= 0;
    OutputPipe outputPipe, errorPipe;
    QProcess process;
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    if (!options.environment.isEmpty())
        process.setProcessEnvironment(withEntries(options.environment));
    if (ownOutput) {
        // QProcess stops reading when the program ends; what it started may still write.
        if (!outputPipe.create() || (!options.mergeErrors && !errorPipe.create()))
            return result;
        // Forwarding keeps QProcess from making output pipes of its own. The child modifier runs
        // after QProcess has set up the streams, so its dup2() calls have the last word.
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        const int output = outputPipe.writeEnd();
        const int errors = options.mergeErrors ? output : errorPipe.writeEnd();
        // This runs in the child between fork and exec, where only async-signal-safe calls are
        // allowed; hence plain descriptors captured by value. setpgid(0, 0) makes the group id
        // equal to the process id, which the later endProcessGroup(group) relies on.
        process.setChildProcessModifier([output, errors] {
            ::setpgid(0, 0);
            ::dup2(output, STDOUT_FILENO);
            ::dup2(errors, STDERR_FILENO);
        });
    } else {
        process.setProcessChannelMode(options.mergeErrors ? QProcess::MergedChannels : QProcess::SeparateChannels);
        // Its own group, so that whatever it starts can be ended with it.
        process.setChildProcessModifier([] { ::setpgid(0, 0); });
    }
    process.start(program, arguments);
    // Our copies of the write ends must go once the child has its own, or the pipes would never
    // reach their end and the loop below would not see them close.
    outputPipe.closeWriteEnd();
    errorPipe.closeWriteEnd();
    // The wait for the start is capped at 30 seconds: a limit of 5000 waits 5000 ms, while 60000
    // or no limit waits 30000.
    if (!process.waitForStarted(options.timeoutMs < 0 ? 30000 : int(qMin<qint64>(options.timeoutMs, 30000))))
        return result;
    result.started = true;
    // Taken now because processId() returns 0 once the process has ended, while the group may
    // still have to be killed then.
    const qint64 group = process.processId();
    if (options.onStarted)
        options.onStarted(group);
    if (!options.input.isEmpty())
        process.write(options.input);
    // Gives the program the end of its input; one that reads to the end would otherwise wait
    // forever, even when there is no input at all.
    process.closeWriteChannel();

    // What may still be kept of a stream, the rest dropped and noted.
    qint64 keptOutput = 0;
    qint64 keptErrors = 0;
    // With a limit of 10 and 8 bytes kept, a chunk of 5 is cut to 2 and the count becomes 10;
    // later chunks shrink to nothing. A stream of exactly 10 bytes is not marked as cut.
    const auto kept = [&](QByteArray chunk, qint64 &count) {
        if (options.keepLimit >= 0 && count + chunk.size() > options.keepLimit) {
            chunk.truncate(qMax<qint64>(0, options.keepLimit - count));
            result.cut = true;
        }
        count += chunk.size();
        return chunk;
    };
    const auto take = [&] {
        const QByteArray chunk = kept(ownOutput ? outputPipe.take() : process.readAllStandardOutput(), keptOutput);
        if (!chunk.isEmpty()) {
            if (options.onOutput)
                options.onOutput(chunk);
            result.output += chunk;
        }
        if (!options.mergeErrors)
            result.errors += kept(ownOutput ? errorPipe.take() : process.readAllStandardError(), keptErrors);
    };
    const int step = options.keepResponsive ? 20 : 50;
    QElapsedTimer clock;
    clock.start();
    // False when the run is to end here: the time limit, or a stop.
    const auto goOn = [&] {
        // The limit is checked before the stop, so a run that is out of time does not count as
        // stopped. Events are handled before shouldStop is asked, so a stop requested by one of
        // them takes effect in the same round. Their handlers run in the middle of this call.
        if (options.timeoutMs >= 0 && clock.elapsed() >= options.timeoutMs)
            return false;
        if (options.keepResponsive)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (options.shouldStop && options.shouldStop()) {
            result.stopped = true;
            return false;
        }
        return true;
    };
    bool endGroup = false;
    for (;;) {
        bool done;
        if (ownOutput) {
            waitForOutput(outputPipe, errorPipe, step);
            take();
            // With merged errors the error pipe was never created and counts as closed. The
            // program itself may still be running at this point.
            done = !outputPipe.isOpen() && !errorPipe.isOpen();
        } else {
            done = process.waitForFinished(step);
            take();
            // waitForFinished() also returns false when the process is no longer running, as when
            // its end was noticed during processEvents(). Without the state check the loop would
            // not end.
            done = done || process.state() == QProcess::NotRunning;
        }
        if (done) {
            result.finished = true;
            break;
        }
        if (!goOn()) {
            endGroup = true;
            break;
        }
    }
    if (ownOutput && result.finished) {
        // The output is closed: the program has finalWaitMs to end, else its group is ended.
        QElapsedTimer wait;
        wait.start();
        // The overall time limit and a stop still apply here. Even with finalWaitMs 0 the program
        // gets one step, 20 or 50 ms, before its group is killed.
        while (process.state() != QProcess::NotRunning && !process.waitForFinished(step)) {
            if (wait.elapsed() >= options.finalWaitMs || !goOn()) {
                endGroup = true;
                break;
            }
        }
    }
    if (endGroup) {
        endProcessGroup(group);
        // Reaps the killed program. The take() after it collects what was written before the kill,
        // and `finished` is reset because the loop may have set it when the output closed.
        process.waitForFinished(-1);
        take();
        result.finished = false;
    } else if (options.endGroupAtEnd) {
        endProcessGroup(group);  // what the program started and left behind
    }
    // A program ended by a signal keeps the exit code -1, though it can still count as finished.
    if (result.finished && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    return result;
}

bool ProcessLauncher::open(const QString &fileOrUrl) { return QDesktopServices::openUrl(openTarget(fileOrUrl)); }

bool RecordingLauncher::start(const QString &program, const QStringList &arguments, const QString &workingFolder,
                              const QStringList &environment)
{
    calls.append({QStringLiteral("start"), program, arguments, workingFolder, environment});
    return startResult;
}

bool RecordingLauncher::startWatched(const QString &program, const QStringList &arguments, const QString &workingFolder,
                                     QObject *context, std::function<void()> ended)
{
    calls.append({QStringLiteral("start"), program, arguments, workingFolder, {}});
    // Queued, so `ended` runs after this call has returned, as with a real process, and not at all
    // if the context is destroyed first.
    if (startResult && context)
        QTimer::singleShot(0, context, std::move(ended));
    return startResult;
}

RunResult RecordingLauncher::run(const QString &program, const QStringList &arguments, const QString &workingFolder,
                                 const RunOptions &options)
{
    calls.append({QStringLiteral("run"), program, arguments, workingFolder, options.environment});
    // There is no process, so the id is 0, which endProcessGroup() refuses.
    if (options.onStarted && runResult.started)
        options.onStarted(0);
    // The preset output arrives in one piece; keepLimit and shouldStop play no part here.
    if (options.onOutput && !runResult.output.isEmpty())
        options.onOutput(runResult.output);
    return runResult;
}

bool RecordingLauncher::open(const QString &fileOrUrl)
{
    calls.append({QStringLiteral("open"), fileOrUrl, {}, {}, {}});
    return openResult;
}

}  // namespace platform
