#include "platform/services/launcher.h"

#include "platform/services/service_slot.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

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

bool ProcessLauncher::start(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}

RunResult ProcessLauncher::run(const QString &program, const QStringList &arguments, const QString &workingFolder,
                               const QByteArray &input, int timeoutMs)
{
    RunResult result;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs < 0 ? 30000 : timeoutMs))
        return result;
    result.started = true;
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    result.finished = process.waitForFinished(timeoutMs < 0 ? -1 : timeoutMs);
    if (!result.finished) {
        process.kill();
        process.waitForFinished(-1);
    }
    result.output = process.readAll();
    if (result.finished && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    return result;
}

bool ProcessLauncher::open(const QString &fileOrUrl) { return QDesktopServices::openUrl(openTarget(fileOrUrl)); }

bool RecordingLauncher::start(const QString &program, const QStringList &arguments, const QString &workingFolder)
{
    calls.append({QStringLiteral("start"), program, arguments, workingFolder});
    return startResult;
}

RunResult RecordingLauncher::run(const QString &program, const QStringList &arguments, const QString &workingFolder,
                                 const QByteArray &, int)
{
    calls.append({QStringLiteral("run"), program, arguments, workingFolder});
    return runResult;
}

bool RecordingLauncher::open(const QString &fileOrUrl)
{
    calls.append({QStringLiteral("open"), fileOrUrl, {}, {}});
    return openResult;
}

}  // namespace platform
