// TBrowseForFolder: the folder dialog of the dialog service with a caption, a status text and
// a root. Named roots with an XDG folder start there; those Linux has no folder for (printers,
// control panel, recycle bin, network) start at the file system's root.
#pragma once

#include <QString>

class QWidget;

namespace platform {

enum TBrowseFlag : unsigned {
    bf_BrowseForComputer = 1u << 0,
    bf_BrowseForPrinter = 1u << 1,
    bf_DontGoBelowDomain = 1u << 2,
    bf_statustext = 1u << 3,
    bf_ReturnFSanceStors = 1u << 4,
    bf_ReturnOnlyFSDIRS = 1u << 5,
    bf_EditBox = 1u << 6,
};

enum class TBrowseLocation {
    bl_STANDART,
    bl_CUSTOM,
    bl_DESKTOP,
    bl_PROGRAMS,
    bl_CONTROLS,
    bl_PRINTERS,
    bl_PERSONAL,
    bl_FAVORITES,
    bl_STARTUP,
    bl_RECENT,
    bl_SENDTO,
    bl_BITBUCKET,
    bl_STARTMENU,
    bl_DESKTOPDIRECTORY,
    bl_DRIVES,
    bl_NETWORK,
    bl_NETHOOD,
    bl_FONTS,
    bl_TEMPLATES,
    bl_COMMON_STARTMENU,
    bl_COMMON_PROGRAMS,
    bl_COMMON_STARTUP,
    bl_COMMON_DESKTOPDIRECTORY,
    bl_APPDATA,
    bl_PRINTHOOD,
};

// The folder a root starts at; empty for bl_STANDART and bl_CUSTOM (no root).
QString folderOfRoot(TBrowseLocation root);

class TBrowseForFolder {
public:
    QString FolderName = QStringLiteral("/");
    QString DisplayName;
    QString StatusText = QStringLiteral("Plase select folder");
    QString Caption = QStringLiteral("Select Folder");
    unsigned Flags = 0;
    TBrowseLocation Root = TBrowseLocation::bl_STANDART;

    // True when a folder was chosen: FolderName is its path (with no closing "/") and
    // DisplayName its name; both stay on cancel.
    bool Execute(QWidget *owner);
};

}  // namespace platform
