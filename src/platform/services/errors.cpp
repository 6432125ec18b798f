/*
 * Carries failures to two process-wide hooks, one for errors and one for the log, each replaced by
 * stderr while unset. Application::notify() and logIgnoredException() turn the exception being
 * handled into text with exceptionMessage() and pass it on. One mutex guards both hooks and the
 * list of messages kept for an error hook still to come. OperationCode stands apart: it leaves a
 * trace of which operation an exception came out of.
 */
#include "platform/services/errors.h"

#include <QMutex>
#include <cstdio>
#include <utility>

namespace platform {

namespace {

QMutex &hookMutex()
{
    static QMutex mutex;
    return mutex;
}

ErrorHook &hook()
{
    static ErrorHook h;
    return h;
}

QStringList &unreported()
{
    static QStringList messages;
    return messages;
}

}  // namespace

Error::Error(const QString &message) : std::runtime_error(message.toStdString()) {}

QString Error::message() const { return QString::fromStdString(what()); }

QString exceptionMessage(const std::exception_ptr &e)
{
    if (!e)
        return QString();
    try {
        std::rethrow_exception(e);
    } catch (const std::exception &ex) {
        return QString::fromUtf8(ex.what());
    } catch (...) {
        return QStringLiteral("Unknown exception");
    }
}

void setErrorHook(ErrorHook h)
{
    QMutexLocker locker(&hookMutex());
    hook() = std::move(h);
}

namespace {

ErrorHook &logHook()
{
    static ErrorHook h;
    return h;
}

// Passes a message to one of the hooks, or to stderr when it is not set. A failing hook is
// ignored: it is the last resort.
void passTo(ErrorHook &(*which)(), const QString &message)
{
    // The hook is copied under the lock and called without it. The mutex is not recursive, so a
    // hook that itself reports an error or sets a hook would otherwise deadlock.
    ErrorHook h;
    {
        QMutexLocker locker(&hookMutex());
        h = which();
    }
    if (!h) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    try {
        h(message);
    } catch (...) {
        // Nothing is left to report a failing hook to.
    }
}

}  // namespace

void reportError(const QString &message)
{
    {
        QMutexLocker locker(&hookMutex());
        if (!hook())
            unreported() << message;
    }
    passTo(hook, message);
}

QStringList takeUnreportedErrors()
{
    QMutexLocker locker(&hookMutex());
    return std::exchange(unreported(), {});
}

void setLogHook(ErrorHook h)
{
    QMutexLocker locker(&hookMutex());
    logHook() = std::move(h);
}

void logIgnoredException() { passTo(logHook, exceptionMessage(std::current_exception())); }

void logFailure(const QString &message) { passTo(logHook, message); }

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportError(exceptionMessage(std::current_exception()));
        return false;
    }
}

// Keeping the count of exceptions in flight, not just whether there is one, lets a guard built
// during unwinding still restore. With code 3 and own 7, a normal exit puts 3 back; an exception
// leaves 7, and the outer guards it passes leave it too.
OperationCode::OperationCode(int &code, int own) : m_code(code), m_saved(code), m_exceptions(std::uncaught_exceptions())
{
    m_code = own;
}

OperationCode::~OperationCode()
{
    if (std::uncaught_exceptions() <= m_exceptions)
        m_code = m_saved;
}

}  // namespace platform
