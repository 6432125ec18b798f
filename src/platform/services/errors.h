// The program's exception type, the application object that catches what escapes an event
// handler, and the guard of the main window's operation code.
#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <stdexcept>

namespace platform {

class Error : public std::runtime_error {
public:
    explicit Error(const QString &message);
    QString message() const;
};

// Text of any exception for the error log.
QString exceptionMessage(const std::exception_ptr &e);

using ErrorHook = std::function<void(const QString &message)>;
void setErrorHook(ErrorHook hook);
// Passes a message to the hook (or to stderr when none is set, keeping it for the hook to come).
// A failing hook is ignored.
void reportError(const QString &message);
// The messages reported while no hook was set, oldest first; the list is emptied.
QStringList takeUnreportedErrors();

// The error log alone, without a message: for failures a handler goes on after.
void setLogHook(ErrorHook hook);
// Inside a catch block: writes the exception being handled to the log hook (or stderr).
void logIgnoredException();
// A failure the program goes on after, worth no message: to the log hook (or stderr).
void logFailure(const QString &message);

// notify() catches every exception escaping an event handler and hands it to the error hook;
// the event loop goes on.
class Application : public QApplication {
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Stores a method's own operation number in `code` and restores the saved one on normal
// exit only: after an exception the number stays, so the log names the innermost method.
class OperationCode {
public:
    OperationCode(int &code, int own);
    ~OperationCode();
    OperationCode(const OperationCode &) = delete;
    OperationCode &operator=(const OperationCode &) = delete;

private:
    int &m_code;
    int m_saved;
    int m_exceptions;
};

}  // namespace platform
