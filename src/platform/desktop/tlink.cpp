/*
 * Writes one desktop entry text into the folders whose flags are set. CreateLink checks the two
 * names, asks the desktop service for the icon and the folders, builds the text once through entry
 * and stores it under fileName. After that check the work is best effort: a failed icon, folder or
 * file is passed over and the caller is not told.
 */
#include "platform/desktop/tlink.h"

#include "platform/desktop/desktop_entry.h"
#include "platform/desktop/desktop_integration.h"
#include "platform/services/dialogs.h"
#include "platform/services/errors.h"
#include "platform/text/text_lines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace platform::desktop {

namespace {

const QString kSuffix = QStringLiteral(".desktop");

}  // namespace

QString TLink::fileName() const
{
    // Only an ending equal to the suffix counts: "Edit.DESKTOP" stays as it is, while "my.app"
    // becomes "my.app.desktop".
    const qsizetype dot = LinkName.lastIndexOf(u'.');
    const bool has = dot >= 0 && LinkName.mid(dot).toUpper() == kSuffix.toUpper();
    return has ? LinkName : LinkName + kSuffix;
}

QByteArray TLink::entry(const QString &icon) const
{
    // fileName ends in the suffix in every case, so cutting by length leaves the visible name even
    // when the ending is in capitals.
    const QString name = fileName().left(fileName().size() - kSuffix.size());
    QList<QByteArray> lines = {"[Desktop Entry]", "Type=Application", entryLine(QStringLiteral("Name"), name)};
    if (!icon.isEmpty())
        lines << entryLine(QStringLiteral("Icon"), icon);
    // The arguments are split first and then quoted one by one for Exec, so a part such as "b c"
    // in double quotes stays one argument.
    lines << entryLine(QStringLiteral("Exec"), execCommand(FileName, QProcess::splitCommand(Arguments)))
          << entryLine(QStringLiteral("Path"), QFileInfo(FileName).absolutePath()) << "Terminal=false";
    return joinLines(lines, "\n");
}

void TLink::CreateLink(QWidget *parent) const
{
    if (FileName.isEmpty() || LinkName.isEmpty()) {
        dialogs().show(parent, desktopTexts().linkCaption, desktopTexts().linkMissing, MessageKind::Error);
        return;
    }
    DesktopIntegration &service = desktop();
    QString icon;
    try {
        icon = service.programIcon();
    } catch (...) {
        logIgnoredException();  // a shortcut works without its icon
    }
    const QByteArray text = entry(icon);
    const std::pair<bool, ShortcutFolder> flags[] = {
        {_Desktop, ShortcutFolder::Desktop},   {_SendTo, ShortcutFolder::SendTo},
        {_Programs, ShortcutFolder::Programs}, {_MenuStart, ShortcutFolder::StartMenu},
        {_StartUp, ShortcutFolder::StartUp},   {_Favorites, ShortcutFolder::Favorites},
    };
    for (const auto &[on, kind] : flags) {
        // Two flags may lead to the same folder, as Programs and StartMenu do with the XDG
        // backend; the second write then replaces the file with the same bytes.
        const QString folder = on ? service.shortcutFolder(kind) : QString();
        if (folder.isEmpty() || !QDir().mkpath(folder))
            continue;
        const QString path = folder + u'/' + fileName();
        if (!writeBytes(path, text))
            continue;
        if (kind == ShortcutFolder::Desktop)  // desktops run only executable entries there
            QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    }
}

}  // namespace platform::desktop
