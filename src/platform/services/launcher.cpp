#include "platform/services/launcher.h"

#include "platform/services/service_slot.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <signal.h>
#include <unistd.h>

namespace platform {

namespace {

ServiceSlot<Launcher, ProcessLauncher> &slot()
{
    static ServiceSlot<Launcher, ProcessLauncher> s;
    return s;
}

}  // namespace

Launcher &launcher() { return slot().get(); }

std::shared_ptr<Launcher> setLauncher(std::shared_ptr<Launcher> launcher) { return slot().set(std::move(launcher)); }

QUrl openTarget(const QString &fileOrUrl)
{
    // A scheme of two letters or more ("http:", "mailto:", "file:") makes an address;
    // anything else is a path, relative ones taken from the current folder.
    const QUrl url(fileOrUrl, QUrl::StrictMode);
    if (url.isValid() && url.scheme().size() > 1 && !fileOrUrl.startsWith(u'/'))
        return url;
    return QUrl::fromLocalFile(QFileInfo(fileOrUrl).absoluteFilePath());
}

namespace {

QProcessEnvironment withEntries(const QStringList &entries)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &entry : entries) {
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

bool endProcessGroup(qint64 groupId)
{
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

RunResult ProcessLauncher::run(const QString &program, const QStringList &arguments, const QString &workingFolder,
                               const RunOptions &options)
{
    RunResult result;
    QProcess process;
    process.setProcessChannelMode(options.mergeErrors ? QProcess::MergedChannels : QProcess::SeparateChannels);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    if (!options.environment.isEmpty())
        process.setProcessEnvironment(withEntries(options.environment));
    // Its own group, so that whatever it starts can be ended with it.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(program, arguments);
    if (!process.waitForStarted(options.timeoutMs < 0 ? 30000 : options.timeoutMs))
        return result;
    result.started = true;
    const qint64 group = process.processId();
    if (options.onStarted)
        options.onStarted(group);
    if (!options.input.isEmpty())
        process.write(options.input);
    process.closeWriteChannel();

    const auto take = [&] {
        const QByteArray chunk = process.readAllStandardOutput();
        if (!chunk.isEmpty()) {
            if (options.onOutput)
                options.onOutput(chunk);
            result.output += chunk;
        }
        if (!options.mergeErrors)
            result.errors += process.readAllStandardError();
    };
    QElapsedTimer clock;
    clock.start();
    bool endGroup = false;
    for (;;) {
        const bool done = process.waitForFinished(options.keepResponsive ? 20 : 50);
        take();
        if (done || process.state() == QProcess::NotRunning) {
            result.finished = true;
            break;
        }
        if (options.timeoutMs >= 0 && clock.elapsed() >= options.timeoutMs) {
            endGroup = true;
            break;
        }
        if (options.keepResponsive)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (options.shouldStop && options.shouldStop()) {
            result.stopped = true;
            endGroup = true;
            break;
        }
    }
    if (endGroup) {
        endProcessGroup(group);
        process.waitForFinished(-1);
        take();
        result.finished = false;
    }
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

RunResult RecordingLauncher::run(const QString &program, const QStringList &arguments, const QString &workingFolder,
                                 const RunOptions &options)
{
    calls.append({QStringLiteral("run"), program, arguments, workingFolder, options.environment});
    if (options.onStarted && runResult.started)
        options.onStarted(0);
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
