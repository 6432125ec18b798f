// Hard wrap of a loaded text, done on its bytes before they go into the editor.
#pragma once

#include <QByteArray>

namespace shell {

// Each line longer than margines is broken at the last character of code 32 or below at or
// before column margines + 1: that character goes, the rest becomes the next line (examined in
// turn) with CR LF between. A line without such a character stays whole. Other line ends stay.
QByteArray ZawinTwardo(const QByteArray &tekst, int margines);

// The length of the longest line in bytes.
int NajdluzszaLinia(const QByteArray &tekst);

}  // namespace shell
