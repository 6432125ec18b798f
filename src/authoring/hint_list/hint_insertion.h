// What taking an entry of the hint list does to the caret line: the three producers' ways of
// inserting. Each works on the line and the caret column (from 1) and gives them back.
#pragma once

#include <QByteArray>

namespace authoring {

struct WynikWpisu {
    QByteArray linia;
    int kursor = 1;
    bool wstawiono = false;
};

// On-demand list ("INLINE"): the word around the caret (letters, digits, "_", "." and a "<"
// before or ">" after) is replaced by the entry, already in its tag case. The caret goes
// between quotes, between brackets, or before the ">" of a tag entry.
WynikWpisu wstawWpisNaZadanie(const QByteArray &linia, int kursor, const QByteArray &wpis);

// Member list ("JS"): the partly typed member after the nearest "$", "." or ">" before the
// caret is replaced; "obiekt:Klasa" becomes "obiekt->"; two adjacent blanks in an entry mark
// where the caret goes and are dropped.
WynikWpisu wstawCzlonek(const QByteArray &linia, int kursor, QByteArray wpis);

// Attribute list ("HTML"): the entry, already in its case, goes into the tag at the caret as
// an attribute name or value; `prefiks` is the typed part it completes (its length before
// the caret is replaced). Nothing happens with the caret on "=".
WynikWpisu wstawAtrybutWpisu(const QByteArray &linia, int kursor, QByteArray wpis, int prefiks);

}  // namespace authoring
