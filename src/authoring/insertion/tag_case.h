// The tag case of generated markup: tag names, parameter names and unquoted values change
// case; quoted values, the text between tags, comments, server scripts ("<?...?>",
// "<%...%>"), "<!...>" declarations and the contents of script and style elements keep theirs.
// ASCII letters only: Polish letters of any code page keep their case.
#pragma once

#include <QByteArray>

namespace authoring {

enum class WielkoscLiter { Bez, Wielkie, Male };  // keep, upper, lower

// "Konf_ZNC_Wielkie" (0 keep, 1 upper, 2 lower, anything else keep) with XHTML mode, which
// always gives lower case.
WielkoscLiter wielkoscZnacznikow(int konfZncWielkie, bool xhtml);

// "A" to "Z" + 32, every other byte unchanged.
char NaMalaLitere(char c);
char NaWielkaLitere(char c);  // "a" to "z" - 32
char zmienLitere(char c, WielkoscLiter wielkosc);

// The text with the tag case applied, in one pass.
QByteArray zastosujWielkosc(const QByteArray &text, WielkoscLiter wielkosc);

}  // namespace authoring
