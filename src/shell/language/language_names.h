// How a language file names its language: the menu caption from the file name, and the
// language name from the caption.
#pragma once

#include <QString>

namespace shell {

// "english.lng" gives "English": the first character upper case, the rest lower case,
// without the four-character extension.
QString podpisJezyka(const QString &fileName);
// The caption in lower case with every "&" removed ("&English" gives "english").
QString nazwaJezyka(const QString &caption);

}  // namespace shell
