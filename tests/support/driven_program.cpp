/*
 * Runs helper programs as child processes and watches them by polling. waitFor is the shared loop:
 * it tests a condition and processes events in between, which lets a child's output reach
 * readOutput. DrivenProgram writes commands to the child's input, collects complete output lines
 * in m_lines and searches that list. Where a real display is wanted, VirtualDisplay comes first,
 * since the others take its name, and it should outlive them.
 */
#include "support/driven_program.h"

#include "support/test_environment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>
#include <QThread>
#include <csignal>

namespace vtest {

// The condition is tested before the deadline, so it runs at least once even with ms 0, and once
// more after the last sleep.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(50);
    }
    return true;
}

VirtualDisplay::VirtualDisplay(QSize screen)
{
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (server.isEmpty())
        return;
    // -displayfd 1: the server picks a free display and writes its number once it listens.
    m_server.start(server, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height())});
    if (!m_server.waitForStarted())
        return;
    QByteArray number;
    waitFor(
        [&] {
            // The number may arrive in pieces, so it counts only once its newline is there: "12\n"
            // becomes ":12". A server that exits ends the wait early.
            m_server.waitForReadyRead(50);
            number += m_server.readAllStandardOutput();
            return number.contains('\n') || m_server.state() != QProcess::Running;
        },
        30000);
    if (number.contains('\n'))
        m_name = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
}

VirtualDisplay::~VirtualDisplay() { kill(); }

// kill() leaves m_name set, so the process state has to be checked as well.
bool VirtualDisplay::running() const { return !m_name.isEmpty() && m_server.state() == QProcess::Running; }

void VirtualDisplay::kill()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.kill();
    m_server.waitForFinished();
}

WindowManager::WindowManager(const QString &display, const QString &home)
{
    const QString manager = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    // The empty name of a display that did not start ends here, and running() then stays false.
    if (manager.isEmpty() || display.isEmpty())
        return;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.remove(QStringLiteral("XAUTHORITY"));
    m_manager.setProcessEnvironment(environment);
    m_manager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_manager.start(manager, {QStringLiteral("--sm-disable")});
    m_manager.waitForStarted();
}

WindowManager::~WindowManager()
{
    if (m_manager.state() == QProcess::NotRunning)
        return;
    m_manager.terminate();
    if (!m_manager.waitForFinished(5000)) {
        m_manager.kill();
        m_manager.waitForFinished();
    }
}

DrivenProgram::DrivenProgram(const QString &folder, const QStringList &arguments, const QString &answers,
                             const QString &display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The runtime folder is a sibling of the working folder: /t/work gives /t/runtime. It is open
    // to its owner alone, as XDG_RUNTIME_DIR requires.
    const QString runtime = QDir(folder + QStringLiteral("/../runtime")).absolutePath();
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("VORNIK_TEST_ANSWERS"), answers);
    if (display.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.remove(QStringLiteral("XAUTHORITY"));
    }
    m_process.setProcessEnvironment(environment);
    m_process.setWorkingDirectory(folder);
    // Error output stays apart so that it can't mix with the lines the queries search.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setReadChannel(QProcess::StandardOutput);
    // Both handlers are connected before the start, so they are in place for the first output.
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { readOutput(); });
    QObject::connect(&m_process, &QProcess::readyReadStandardError,
                     [this] { qDebug("%s", m_process.readAllStandardError().trimmed().constData()); });
    m_process.start(helperBinary(QStringLiteral("driven_program")), arguments);
    m_process.waitForStarted();
}

DrivenProgram::~DrivenProgram()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(m_process.processId()), SIGCONT);
    m_process.kill();
    // Waiting here matters: the handlers use m_pending and m_lines, which are destroyed before
    // m_process.
    m_process.waitForFinished();
}

void DrivenProgram::readOutput()
{
    // Reads can end anywhere, so an unfinished line stays in m_pending: "pong\nbo" adds "pong" and
    // keeps "bo". Decoding whole lines also keeps multi-byte characters intact.
    m_pending += m_process.readAllStandardOutput();
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        m_lines << QString::fromUtf8(m_pending.left(end));
        m_pending.remove(0, end + 1);
    }
}

void DrivenProgram::send(const QString &command)
{
    m_process.write(command.toUtf8() + '\n');
    // Pushes the bytes out now, without relying on the caller to run the event loop.
    m_process.waitForBytesWritten();
}

bool DrivenProgram::saw(const QString &text, int ms)
{
    const auto found = [&] {
        readOutput();
        for (const QString &line : m_lines)
            if (line.contains(text))
                return true;
        return false;
    };
    // The wait also stops when the process ends, so a crash doesn't cost the full timeout; the
    // search after it takes in the last output and decides the result.
    waitFor([&] { return found() || m_process.state() == QProcess::NotRunning; }, ms);
    return found();
}

bool DrivenProgram::answers(int ms)
{
    // Earlier replies stay in m_lines, so a new one shows only as a higher count: with two seen,
    // the third is awaited.
    const qsizetype before = m_lines.count(QStringLiteral("pong"));
    send(QStringLiteral("ping"));
    return waitFor(
        [&] {
            readOutput();
            return m_lines.count(QStringLiteral("pong")) > before;
        },
        ms);
}

QStringList DrivenProgram::linesStarting(const QString &prefix) const
{
    // Searches only what has been read so far; wait with saw() or ended() first.
    QStringList found;
    for (const QString &line : m_lines)
        if (line.startsWith(prefix))
            found << line;
    return found;
}

bool DrivenProgram::ended(int ms)
{
    return waitFor([&] { return m_process.state() == QProcess::NotRunning; }, ms);
}

}  // namespace vtest
