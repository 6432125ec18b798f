// TLink: shortcuts to a program as desktop entries (".desktop" in place of ".lnk") in the
// folders its flags name. Send To and favourites have no form on a Linux desktop: those flags
// write nothing.
#pragma once

#include <QString>

class QWidget;

namespace platform::desktop {

class TLink {
public:
    QString FileName;  // the program the shortcut starts
    QString LinkName;  // the file name; ".desktop" is added unless it ends so in any case
    QString Arguments;  // its command-line arguments, split as a shell would
    bool _Desktop = false;
    bool _Programs = false;  // the applications menu
    bool _MenuStart = false;  // the applications menu as well
    bool _SendTo = false;  // no Linux form
    bool _StartUp = false;  // started at log-on
    bool _Favorites = false;  // no Linux form

    // Writes the shortcuts the flags ask for, each replacing a file of its name; a folder that
    // is missing (the desktop) or a file that cannot be written is skipped. Without a program
    // or a name it shows "TLink - Błąd" and writes nothing.
    void CreateLink(QWidget *parent = nullptr) const;

    // The shortcut file's name for LinkName.
    QString fileName() const;
    // The entry's text for FileName and Arguments.
    QByteArray entry(const QString &icon) const;
};

}  // namespace platform::desktop
