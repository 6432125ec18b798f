// What the text before the caret says about hints: inside a tag or not, the word before the
// caret, and the part of it a list entry completes.
#pragma once

#include <QByteArray>

namespace authoring {

struct KontekstPodpowiedzi {
    bool wZnaczniku = false;  // a "<" before the caret, with no ">" between
    bool zamkniety = false;  // and a ">" after the caret before any "<"
    bool nawias = false;  // the character at the caret is "(" or ")"
    bool pusty = false;  // no text before the caret
    bool komentarz = false;  // the caret stands in a comment begun on its line
    bool otwartyNawias = false;  // a "(" before the caret on its line is not closed yet
    QByteArray slowo;  // the word before the caret
    QByteArray segment;  // its part after the last "$", "." or ">", without quotes
    // The word asks for automatic hints: it holds ".", "$", "->" or "(", outside a comment.
    bool automatyczne() const;
};

// caretX from 1; a caret past the line's end counts from the line's end.
KontekstPodpowiedzi kontekstPodpowiedzi(const QByteArray &linia, int caretX);

}  // namespace authoring
