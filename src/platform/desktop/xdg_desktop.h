// The XDG backend: autostart through "$XDG_CONFIG_HOME/autostart/vornik.desktop", associations
// as the defaults of "$XDG_CONFIG_HOME/mimeapps.list" naming our desktop entry, which lists the
// associated types; the shipped desktop entry, MIME package and icons installed into
// $XDG_DATA_HOME on the way.
#pragma once

#include "platform/desktop/desktop_integration.h"

#include <QByteArray>
#include <QList>

namespace platform::desktop {

class XdgDesktop : public DesktopIntegration {
public:
    // program: the file the entries start (the running program's by default).
    explicit XdgDesktop(QString program = QString());

    bool autostartIsOn() const override;
    bool setAutostart(bool on) override;
    bool isAssociated(const QString &extension) const override;
    void associate(const QString &extension, int icon) override;
    void restore(const QString &extension) override;
    QString shortcutFolder(ShortcutFolder folder) const override;
    QString programIcon() override;

    QString program() const { return m_program; }
    // The Exec value of the autostart entry when on ("/min") and off ("/none").
    QString autostartCommand(bool on) const;

    // The files it keeps.
    static QString autostartFile();  // $XDG_CONFIG_HOME/autostart/vornik.desktop
    static QString mimeappsFile();  // $XDG_CONFIG_HOME/mimeapps.list
    static QString backupFile();  // $XDG_CONFIG_HOME/vornik/mimeapps-backup.list
    static QString entryFile();  // $XDG_DATA_HOME/applications/vornik-files.desktop
    static QString entryId();  // "vornik-files.desktop"

private:
    // The icons, the MIME package (with update-mime-database when it changed) and our entry
    // for this program, its MimeType kept. Throws platform::Error.
    void install();
    // Our entry's MimeType with the type added or removed. Throws platform::Error.
    void listType(const QString &type, bool listed);

    QString m_program;
};

}  // namespace platform::desktop
