// A stand-in xdg-email first on PATH that records its arguments and answers the exit code it
// is told to, for the tests of mailing.
#pragma once

#include "support/test_environment.h"

#include <QFile>
#include <QStringList>

namespace vtest {

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

// A folder with a stand-in xdg-email first on PATH for the scope's length.
class FakeXdgEmail {
public:
    explicit FakeXdgEmail(const vtest::TestEnvironment &env, int exitCode = 0)
            : m_log(env.file("xdg-email.log")), m_path(qgetenv("PATH"))
    {
        const QString script = env.write("bin/xdg-email",
                                         "#!/bin/sh\n"
                                         "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$XDG_EMAIL_LOG\"; done\n"
                                         "exit "
                                             + QByteArray::number(exitCode) + "\n");
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_EMAIL_LOG", m_log.toLocal8Bit());
        qputenv("PATH", (env.file("bin") + ":").toLocal8Bit() + m_path);
    }
    ~FakeXdgEmail() { qputenv("PATH", m_path); }

    // The arguments of every call so far, one after another.
    QStringList arguments() const
    {
        QByteArray log = readAll(m_log);
        if (log == "missing")
            return {};
        if (log.endsWith('\0'))
            log.chop(1);
        QStringList args;
        for (const QByteArray &arg : log.split('\0'))
            args << QString::fromUtf8(arg);
        return args;
    }

private:
    QString m_log;
    QByteArray m_path;
};

}  // namespace vtest
