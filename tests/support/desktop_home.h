// HOME, XDG_CONFIG_HOME and XDG_DATA_HOME in a scratch folder for one test, so nothing reaches
// the real home's desktop, autostart or mimeapps.list.
#pragma once

#include <QDir>
#include <QTemporaryDir>

namespace vtest {

class DesktopHome {
public:
    DesktopHome()
    {
        for (int i = 0; i < 3; ++i)
            m_saved[i] = qgetenv(kNames[i]);
        qputenv("HOME", (m_dir.path() + "/home").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (m_dir.path() + "/home/.config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_dir.path() + "/home/.local/share").toLocal8Bit());
        QDir().mkpath(m_dir.path() + "/home");
    }
    ~DesktopHome()
    {
        for (int i = 0; i < 3; ++i)
            qputenv(kNames[i], m_saved[i]);
    }
    QString path(const QString &relative) const { return m_dir.path() + "/home/" + relative; }

private:
    static constexpr const char *kNames[3] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
    QTemporaryDir m_dir;
    QByteArray m_saved[3];
};

}  // namespace vtest
