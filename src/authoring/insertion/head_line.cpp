/*
 * Looks for the first head start tag line by line, puts the text after it as one undo step and
 * then shifts the caret by the lines added above it. The whole tag has to stand on one line to be
 * found. Without a tag the text replaces the selection or goes in at the caret.
 */
#include "authoring/insertion/head_line.h"

#include "authoring/insertion/insertion_target.h"
#include "authoring/insertion/tag_case.h"
#include "platform/editor/synedit.h"

namespace authoring {

namespace {

// Column (from 1) just after the ">" of a head start tag in line, or 0.
int poZnacznikuHead(const QByteArray &line)
{
    for (qsizetype i = line.indexOf('<'); i >= 0; i = line.indexOf('<', i + 1)) {
        // A match needs "<", four letters and one more character. If they do not fit here, they
        // fit after no later "<" either.
        if (i + 5 >= line.size())
            return 0;
        bool head = true;
        for (int k = 0; k < 4 && head; ++k)
            head = NaMalaLitere(line[i + 1 + k]) == "head"[k];
        const char po = line[i + 5];
        if (!head || !(po == '>' || po == ' ' || po == '\t' || po == '/'))
            continue;
        // The search starts at the character after the name, which may be the ">" itself: in
        // "<head>" at the line's start it is at index 5, giving column 7.
        const qsizetype koniec = line.indexOf('>', i + 5);
        return koniec < 0 ? 0 : int(koniec) + 2;
    }
    return 0;
}

// A CR LF pair counts once, at its LF: "a\r\nb\rc\n" gives 3.
int koncowLinii(const QByteArray &text)
{
    int ile = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++ile;
    }
    return ile;
}

// The line end the document uses, from its first line.
QByteArray koniecLinii(const QByteArray &text)
{
    const qsizetype i = text.indexOf('\n');
    const qsizetype cr = text.indexOf('\r');
    // Whichever of CR and LF comes first decides; a CR directly before that LF means CR LF. Text
    // without a line end also gets CR LF.
    if (cr >= 0 && (i < 0 || cr < i))
        return cr + 1 == i ? QByteArray("\r\n") : QByteArray("\r");
    return i >= 0 ? QByteArray("\n") : QByteArray("\r\n");
}

}  // namespace

bool wstawHead(TEdytor *dokument, const QByteArray &text)
{
    TSynEdit *edytor = edytorDoWstawiania(dokument);
    if (!edytor)
        return false;
    const BufferCoord kursor = edytor->caretXY();
    const TSynEditLines linie = edytor->lines();
    const int ile = linie.count();
    int liniaHead = 0;
    int kolumna = 0;
    for (int i = 1; i <= ile && kolumna == 0; ++i) {
        kolumna = poZnacznikuHead(linie.line(i));
        liniaHead = i;
    }
    if (kolumna == 0) {
        edytor->setSelText(text);
        // The caret goes back to where it was, so it stands before the new text when nothing was
        // selected.
        edytor->setCaretXY(kursor);
        return true;
    }
    const QByteArray linia = linie.line(liniaHead);
    const QByteArray eol = koniecLinii(edytor->text());
    // Blanks after the tag count as nothing. The line's own end then closes the new line, so one
    // line end is added instead of two.
    const bool naKoncu = linia.mid(kolumna - 1).trimmed().isEmpty();
    // Line ends added before the caret's line, and where the rest of the tag's line goes.
    const int dodane = koncowLinii(text) + (naKoncu ? 1 : 2);
    edytor->beginUndoBlock();
    BufferCoord nowy = kursor;
    if (naKoncu) {
        edytor->setCaretXY({liniaHead, int(linia.size()) + 1});
        edytor->setSelText(eol + text);
        if (kursor.line > liniaHead)
            nowy.line += dodane;
    } else {
        // With "<head><title>" and text without line ends, a caret at column 10 moves two lines
        // down to column 4 (10 - 7 + 1). A caret before column 7 stays.
        edytor->setCaretXY({liniaHead, kolumna});
        edytor->setSelText(eol + text + eol);
        if (kursor.line > liniaHead)
            nowy.line += dodane;
        else if (kursor.line == liniaHead && kursor.column >= kolumna)
            nowy = {kursor.line + dodane, kursor.column - kolumna + 1};
    }
    edytor->setCaretXY(nowy);
    edytor->endUndoBlock();
    return true;
}

}  // namespace authoring
