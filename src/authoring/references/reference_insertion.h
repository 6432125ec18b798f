// What an entry of the reference list inserts, and the help page it names.
#pragma once

#include "authoring/references/reference_lists.h"

#include <QByteArray>
#include <QString>

namespace authoring {

// The caret (at a 1-based byte column of its line) stands inside a tag: scanning back to the
// line's start meets "<" before ">", or scanning on to its end meets ">" before "<".
bool wewnatrzZnacznika(const QByteArray &linia, int kolumna);

struct WstawienieReferencji {
    QByteArray tekst;  // Windows-1250; empty: nothing goes in
    bool wielkoscZnacznikow = false;  // through KodZnacznik (the tag case)
    int cofnij = 0;  // columns the caret goes back afterwards
};

// An entry's insertion by its kind; rodzic: the tag of an attribute. Groups insert nothing.
WstawienieReferencji wstawienieReferencji(RodzajReferencji rodzaj, const QString &tekst, const QString &rodzic,
                                          bool wZnaczniku);

// A PHP prototype's function for its help page: the text before "(", after its first blank
// up to the next one, lower case, every "_" made "-" ("int str_pad(...)" -> "str-pad").
QString funkcjaPomocy(const QString &prototyp);

// The help window's keyword of an entry ("<a/HREF>", "<e/TABLE>", "str-pad"), and the page
// below the program folder whose presence enables the help item; empty for none.
QString tematReferencji(RodzajReferencji rodzaj, const QString &tekst);
QString stronaReferencji(RodzajReferencji rodzaj, const QString &tekst);

}  // namespace authoring
