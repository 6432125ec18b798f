// Qt's own texts (the buttons of message boxes, file dialogs) in the interface language:
// Polish from the translations Debian ships with Qt, English built in.
#pragma once

#include <QString>

namespace shell {

// The Qt locale name of a language name ("polski" gives "pl"); empty when Qt's English is used.
QString lokalizacjaQt(const QString &nazwaJezyka);
// Installs Qt's translation for the language, replacing the one installed before. False when
// the language needs one that cannot be loaded (Qt's English texts are used then).
bool ustawTlumaczenieQt(const QString &nazwaJezyka);

}  // namespace shell
