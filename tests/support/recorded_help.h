// The help window's keywords recorded instead of shown, for the life of a scope (set it after
// the main window, which sets its own), and help pages written into the user's program folder.
#pragma once

#include "shell/help/help_window.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace vtest {

class RecordedHelp {
public:
    RecordedHelp()
            : m_before(shell::ustawOtwieraniePomocy([this](const QString &keyword, bool) {
                  keywords << keyword;
                  return true;
              }))
    {
    }
    ~RecordedHelp() { shell::ustawOtwieraniePomocy(m_before); }
    RecordedHelp(const RecordedHelp &) = delete;
    RecordedHelp &operator=(const RecordedHelp &) = delete;

    QStringList keywords;

private:
    shell::OtwieraniePomocy m_before;
};

// Writes bytes to the user's layer of the program folder; false when it could not.
inline bool writeUserFile(const TestEnvironment &env, const QString &relative, const QByteArray &bytes = {})
{
    const QString path = env.userFolder() + u'/' + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace vtest
