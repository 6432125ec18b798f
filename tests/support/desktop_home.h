// A desktop of the test's own in a scratch folder: HOME and the XDG user folders, and unless the
// real system folders are asked for, system folders of its own too (XDG_DATA_DIRS, XDG_CONFIG_DIRS)
// that hold only the system's MIME types, so that no installed program's entries, MIME caches or
// defaults answer for the test. xdg-mime and its like take the generic desktop's rules whatever
// desktop the machine runs.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace vtest {

class DesktopHome {
public:
    enum class SystemFolders { Own, Real };

    explicit DesktopHome(SystemFolders system = SystemFolders::Own);
    ~DesktopHome();
    DesktopHome(const DesktopHome &) = delete;
    DesktopHome &operator=(const DesktopHome &) = delete;

    QString path(const QString &relative) const;  // below the home folder
    // A program that exists, for entries whose Exec line other programs check before they
    // trust the entry.
    QString program() const;

private:
    static constexpr int kCount = 11;
    QTemporaryDir m_dir;
    QByteArray m_saved[kCount];
    bool m_had[kCount];
};

}  // namespace vtest
