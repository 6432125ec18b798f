// The context menu's look-up of one word in the spelling word table.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace tools {

class SlownikPisowni;

struct PisowniaMenu {
    bool znane = false;
    QStringList sugestie;  // best first, at most 200
};

// slowo is the word as it stands, male the same with "A" to "Z" small; their code page is
// told by their letters (Windows-1250 for the text of a UTF-8 document). Known when either
// is in the table, the capital rule applying; otherwise the suggestions of male, from 0.77.
PisowniaMenu sprawdzWMenu(const SlownikPisowni &slownik, const QByteArray &slowo, const QByteArray &male, bool utf8);

}  // namespace tools
