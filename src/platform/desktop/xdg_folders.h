// The user's folders as the XDG base-directory and user-dirs conventions name them.
#pragma once

#include <QString>

namespace platform::desktop {

// $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config.
QString configHome();
// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share.
QString dataHome();
// A folder of configHome()/user-dirs.dirs ("DESKTOP" reads XDG_DESKTOP_DIR): "$HOME/..." or an
// absolute path. Without the line, $HOME/fallback; a line naming $HOME itself counts as none.
QString userDir(const QString &name, const QString &fallback);

}  // namespace platform::desktop
