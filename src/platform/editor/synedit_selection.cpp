/*
 * Translates between the editor's coordinates, 1-based lines and columns counted in characters,
 * and the control's 0-based byte positions, and builds caret, selection, word, pixel and bracket
 * handling on that. positionOf and coordOf are the two directions; columns beyond a line's end
 * travel beside the position as virtual space, which callers must pass on or deliberately drop.
 * Selections are read back from the control through selectionBounds, in order, while
 * m_selectionMode decides how setSelection lays down a new one. Edits work from positions taken
 * just before each change, since a change shifts all positions after it.
 */
#include "platform/editor/synedit.h"

#include "platform/editor/synedit_internal.h"

#include <cstring>

using namespace synedit;

// ---- positions ----

long TSynEdit::docLength() const { return SendScintilla(SCI_GETLENGTH); }

// Lines outside the text are clamped: 0 gives the first line and a number past the last gives the
// last, so callers need no check of their own.
long TSynEdit::lineStart(int line) const
{
    const int n = int(SendScintilla(SCI_GETLINECOUNT));
    return SendScintilla(SCI_POSITIONFROMLINE, std::clamp(line, 1, n) - 1);
}

long TSynEdit::lineEnd(int line) const
{
    const int n = int(SendScintilla(SCI_GETLINECOUNT));
    return SendScintilla(SCI_GETLINEENDPOSITION, std::clamp(line, 1, n) - 1);
}

// A column past the line's end yields the end, with the excess in *virtualSpace. For a line "abc"
// starting at 10, column 6 wants 5 characters on; the end is 13, so the answer is 13 with 2
// virtual columns.
long TSynEdit::positionOf(const BufferCoord &pos, long *virtualSpace) const
{
    if (virtualSpace)
        *virtualSpace = 0;
    const long start = lineStart(pos.line);
    const long end = lineEnd(pos.line);
    const long want = std::max(pos.column, 1) - 1;
    if (want == 0)
        return start;
    const long p = SendScintilla(SCI_POSITIONRELATIVE, start, want);
    // The control answers 0 when the count runs out of the document. As at least one character is
    // wanted here, 0 can't be a real place; a result beyond end has run into the next line.
    if (p > 0 && p <= end)
        return p;
    if (virtualSpace)
        *virtualSpace = want - SendScintilla(SCI_COUNTCHARACTERS, start, end);
    return end;
}

// The column comes from counting characters from the line's start, so its cost grows with the
// distance into the line.
BufferCoord TSynEdit::coordOf(long position, long virtualSpace) const
{
    const int line = int(SendScintilla(SCI_LINEFROMPOSITION, position));
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    return {line + 1, int(SendScintilla(SCI_COUNTCHARACTERS, start, position) + virtualSpace + 1)};
}

void TSynEdit::setCaretPosition(long position, long virtualSpace)
{
    SendScintilla(SCI_SETEMPTYSELECTION, position);
    // Anchor and caret get the same virtual space, otherwise the blank columns between them would
    // count as a selection. Index 0 is right because the empty selection just set is the only one.
    if (virtualSpace > 0 && (m_options & ScrollPastEol)) {
        SendScintilla(SCI_SETSELECTIONNCARETVIRTUALSPACE, 0UL, virtualSpace);
        SendScintilla(SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0UL, virtualSpace);
    }
    // The column is remembered as the one that moving up and down aims for.
    SendScintilla(SCI_CHOOSECARETX);
    SendScintilla(SCI_SCROLLCARET);
}

// Virtual columns count as one byte each. In UTF-8, "éa" has 3 bytes, so column 2 gives index 2,
// and column 5 gives 3 + 2 = 5.
int TSynEdit::byteIndexOf(const BufferCoord &pos) const
{
    if (m_byteForm != ByteForm::Utf8)
        return std::max(pos.column, 1) - 1;
    long virt = 0;
    const long p = positionOf(pos, &virt);
    return int(p - lineStart(pos.line) + virt);
}

// The reverse of byteIndexOf, with bytes past the line's end taken as one column each: index 5 on
// "éa" gives 2 + (5 - 3) + 1 = column 5.
int TSynEdit::columnOfByte(int line, int index) const
{
    if (m_byteForm != ByteForm::Utf8)
        return std::max(index, 0) + 1;
    const long start = lineStart(line);
    const long end = lineEnd(line);
    const long want = start + std::max(index, 0);
    if (want > end)
        return int(SendScintilla(SCI_COUNTCHARACTERS, start, end) + (want - end) + 1);
    return int(SendScintilla(SCI_COUNTCHARACTERS, start, want) + 1);
}

// ---- caret and selection ----

BufferCoord TSynEdit::caretXY() const
{
    const long main = SendScintilla(SCI_GETMAINSELECTION);
    return coordOf(SendScintilla(SCI_GETCURRENTPOS), SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, main));
}

int TSynEdit::caretX() const { return caretXY().column; }

int TSynEdit::caretY() const { return int(SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS))) + 1; }

void TSynEdit::setCaretX(int column) { setCaretXY({caretY(), column}); }

// The column is kept even when the new line is shorter: the caret then stands in virtual space if
// ScrollPastEol is set, else at the line's end.
void TSynEdit::setCaretY(int line) { setCaretXY({line, caretX()}); }

void TSynEdit::setCaretXY(const BufferCoord &pos)
{
    long virt = 0;
    const long p = positionOf(pos, &virt);
    setCaretPosition(p, virt);
}

std::pair<BufferCoord, BufferCoord> TSynEdit::selectionBounds() const
{
    if (SendScintilla(SCI_SELECTIONISRECTANGLE)) {
        const BufferCoord a = coordOf(SendScintilla(SCI_GETRECTANGULARSELECTIONANCHOR),
                                      SendScintilla(SCI_GETRECTANGULARSELECTIONANCHORVIRTUALSPACE));
        const BufferCoord c = coordOf(SendScintilla(SCI_GETRECTANGULARSELECTIONCARET),
                                      SendScintilla(SCI_GETRECTANGULARSELECTIONCARETVIRTUALSPACE));
        // Lines and columns are ordered separately, giving the top left and bottom right corners
        // whichever way the block was drawn: anchor (2, 8) and caret (5, 3) become (2, 3) and (5,
        // 8).
        return {{std::min(a.line, c.line), std::min(a.column, c.column)},
                {std::max(a.line, c.line), std::max(a.column, c.column)}};
    }
    const long main = SendScintilla(SCI_GETMAINSELECTION);
    const BufferCoord a = coordOf(SendScintilla(SCI_GETSELECTIONNANCHOR, main),
                                  SendScintilla(SCI_GETSELECTIONNANCHORVIRTUALSPACE, main));
    const BufferCoord c = coordOf(SendScintilla(SCI_GETSELECTIONNCARET, main),
                                  SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, main));
    const bool anchorFirst = a.line < c.line || (a.line == c.line && a.column <= c.column);
    return anchorFirst ? std::pair{a, c} : std::pair{c, a};
}

BufferCoord TSynEdit::selStart() const { return selectionBounds().first; }

BufferCoord TSynEdit::selEnd() const { return selectionBounds().second; }

void TSynEdit::setSelStart(const BufferCoord &pos)
{
    // The block keeps its end while that lies behind the new start; otherwise it begins empty
    // there, so that the end set next is taken from this start.
    const BufferCoord end = selEnd();
    const bool endBehind = end.line > pos.line || (end.line == pos.line && end.column > pos.column);
    setSelection(pos, endBehind ? end : pos);
}

// An end before the present start is allowed: the caret then lies before the anchor, and selStart
// reports the new place.
void TSynEdit::setSelEnd(const BufferCoord &pos) { setSelection(selStart(), pos); }

void TSynEdit::setSelection(const BufferCoord &start, const BufferCoord &end)
{
    long va = 0;
    long vc = 0;
    switch (m_selectionMode) {
    case SelectionMode::Normal: {
        const long a = positionOf(start, &va);
        const long c = positionOf(end, &vc);
        // The control takes the caret first, then the anchor, so the caret ends up at end.
        SendScintilla(SCI_SETSELECTION, c, a);
        if (m_options & ScrollPastEol) {
            SendScintilla(SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0UL, va);
            SendScintilla(SCI_SETSELECTIONNCARETVIRTUALSPACE, 0UL, vc);
        }
        break;
    }
    case SelectionMode::Line: {
        const int n = int(SendScintilla(SCI_GETLINECOUNT));
        const int last = std::max(start.line, end.line);
        SendScintilla(SCI_SETSELECTION, last < n ? lineStart(last + 1) : docLength(),
                      lineStart(std::min(start.line, end.line)));
        break;
    }
    case SelectionMode::Column: {
        const long a = positionOf(start, &va);
        const long c = positionOf(end, &vc);
        SendScintilla(SCI_SETRECTANGULARSELECTIONANCHOR, a);
        SendScintilla(SCI_SETRECTANGULARSELECTIONCARET, c);
        // Virtual space follows the positions because setting a position clears it. It is set
        // whatever ScrollPastEol says, so a corner may lie beyond a short line.
        SendScintilla(SCI_SETRECTANGULARSELECTIONANCHORVIRTUALSPACE, va);
        SendScintilla(SCI_SETRECTANGULARSELECTIONCARETVIRTUALSPACE, vc);
        break;
    }
    }
    SendScintilla(SCI_SCROLLCARET);
}

bool TSynEdit::selAvail() const
{
    if (SendScintilla(SCI_SELECTIONISRECTANGLE)) {
        const BufferCoord s = selStart();
        const BufferCoord e = selEnd();
        // A block of no width selects nothing, however many lines it spans.
        return s.column != e.column;
    }
    // Positions only: the columns would be counted along the line at every timer tick.
    const long main = SendScintilla(SCI_GETMAINSELECTION);
    return SendScintilla(SCI_GETSELECTIONNANCHOR, main) != SendScintilla(SCI_GETSELECTIONNCARET, main)
           || SendScintilla(SCI_GETSELECTIONNANCHORVIRTUALSPACE, main)
                  != SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, main);
}

QByteArray TSynEdit::selText() const
{
    const auto [s, e] = selectionBounds();
    if (!SendScintilla(SCI_SELECTIONISRECTANGLE))
        return range(positionOf(s), positionOf(e));
    QByteArray out;
    for (int line = s.line; line <= e.line; ++line) {
        if (line > s.line)
            out += "\r\n";
        // Virtual space is dropped, so a line too short for the block gives only the text it has,
        // or an empty piece; no padding is added.
        out += range(positionOf({line, s.column}), positionOf({line, e.column}));
    }
    return out;
}

void TSynEdit::setSelText(const QByteArray &text)
{
    if (SendScintilla(SCI_SELECTIONISRECTANGLE)) {
        replaceColumnBlock(text);
        return;
    }
    const long main = SendScintilla(SCI_GETMAINSELECTION);
    const long from = SendScintilla(SCI_GETSELECTIONNSTART, main);
    const long to = SendScintilla(SCI_GETSELECTIONNEND, main);
    QByteArray utf8 = toControl(text);
    ChangeScope scope(this);
    if (from == to) {
        // Inserting nothing must not turn the caret's virtual space into real blanks.
        if (utf8.isEmpty())
            return;
        const long virt = SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, main);
        // The caret stands past the line's end: spaces fill the gap so that the text lands in the
        // column shown.
        if (virt > 0)
            utf8.prepend(QByteArray(virt, ' '));
    }
    beginUndoBlock();
    replaceRange(from, to, utf8);
    endUndoBlock();
    setCaretPosition(from + utf8.size(), 0);
}

// Empties the block first, then inserts the pieces downwards from its top line, all at its left
// column. There may be more or fewer pieces than block lines; with none, the caret goes to the top
// left corner.
void TSynEdit::replaceColumnBlock(const QByteArray &text)
{
    const auto [s, e] = selectionBounds();
    const QList<QByteArray> pieces = TSynEditLines::split(text);
    ChangeScope scope(this);
    beginUndoBlock();
    for (int line = s.line; line <= e.line; ++line) {
        const long a = positionOf({line, s.column});
        const long b = positionOf({line, e.column});
        if (b > a)
            replaceRange(a, b, {});
    }
    BufferCoord caret = s;
    for (int k = 0; k < pieces.size(); ++k) {
        const int line = s.line + k;
        // Pieces go down one line at a time, so at most one line is lacking and a single line end
        // supplies it.
        if (line > int(SendScintilla(SCI_GETLINECOUNT)))
            replaceRange(docLength(), docLength(), eol());
        long virt = 0;
        const long at = positionOf({line, s.column}, &virt);
        QByteArray utf8 = toControl(pieces[k]);
        // Short lines are padded to the block's column only when there is text to put there, so
        // empty pieces leave no trailing blanks.
        if (!utf8.isEmpty() && virt > 0)
            utf8.prepend(QByteArray(virt, ' '));
        replaceRange(at, at, utf8);
        caret = {line, s.column + characters(pieces[k])};
    }
    endUndoBlock();
    setCaretXY(caret);
}

void TSynEdit::setSelectionMode(SelectionMode mode)
{
    if (mode == m_selectionMode)
        return;
    // Taken before the mode changes and laid down again under the new one. The bounds are in
    // order, so a selection made backwards comes back with its caret at the end.
    const auto [s, e] = selectionBounds();
    const bool had = selAvail();
    m_selectionMode = mode;
    if (had)
        setSelection(s, e);
}

QByteArray TSynEdit::wordAtRowCol(const BufferCoord &pos) const
{
    long virt = 0;
    const long p = positionOf(pos, &virt);
    if (virt > 0)
        return {};
    // The 1 limits both searches to word characters. Just behind a word the start search still
    // finds it: column 4 of "abc def" gives "abc". With no word character on either side the
    // result is empty.
    return range(SendScintilla(SCI_WORDSTARTPOSITION, p, 1), SendScintilla(SCI_WORDENDPOSITION, p, 1));
}

BufferCoord TSynEdit::wordStartAt(const BufferCoord &pos) const
{
    long virt = 0;
    const long p = positionOf(pos, &virt);
    return virt > 0 ? pos : coordOf(SendScintilla(SCI_WORDSTARTPOSITION, p, 1));
}

QPoint TSynEdit::pixelPosOf(const BufferCoord &pos) const
{
    long virt = 0;
    const long p = positionOf(pos, &virt);
    const int space = int(SendScintilla(SCI_TEXTWIDTH, STYLE_DEFAULT, " "));
    // Nothing is laid out past the line's end, so virtual columns are measured as spaces of the
    // default style.
    return {int(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, p) + virt * space),
            int(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, p))};
}

QPoint TSynEdit::caretPixelPos() const { return pixelPosOf(caretXY()); }

BufferCoord TSynEdit::coordAtPixel(const QPoint &point) const
{
    return coordOf(SendScintilla(SCI_POSITIONFROMPOINT, point.x(), point.y()));
}

int TSynEdit::lineHeight() const { return int(SendScintilla(SCI_TEXTHEIGHT, 0L)); }

int TSynEdit::topLine() const
{
    // The control scrolls by display lines, which differ from document lines once lines are
    // wrapped or hidden, hence the conversion here and in setTopLine.
    return int(SendScintilla(SCI_DOCLINEFROMVISIBLE, SendScintilla(SCI_GETFIRSTVISIBLELINE))) + 1;
}

void TSynEdit::setTopLine(int line)
{
    SendScintilla(SCI_SETFIRSTVISIBLELINE, SendScintilla(SCI_VISIBLEFROMDOCLINE, std::max(line, 1) - 1));
}

int TSynEdit::linesInWindow() const { return int(SendScintilla(SCI_LINESONSCREEN)); }

void TSynEdit::invalidateLine(int line)
{
    // From the display lines, not from a position: that would lay the whole line out first,
    // which on a line of megabytes costs seconds.
    const long shown = SendScintilla(SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(std::max(line - 1, 0)));
    const long y = (shown - long(SendScintilla(SCI_GETFIRSTVISIBLELINE))) * lineHeight();
    if (y >= -lineHeight() && y <= viewport()->height())
        viewport()->update(0, int(y), viewport()->width(), lineHeight());
}

// A positive maxDistance bounds the search to that many bytes either way; zero or less leaves the
// whole text to the control. No bracket at pos, or no partner found, gives nullopt.
std::optional<BufferCoord> TSynEdit::matchingBracket(const BufferCoord &pos, long maxDistance) const
{
    long virt = 0;
    const long p = positionOf(pos, &virt);
    if (virt > 0 || p >= docLength())
        return std::nullopt;
    if (maxDistance <= 0) {
        const long m = SendScintilla(SCI_BRACEMATCH, p, 0L);
        return m < 0 ? std::nullopt : std::optional<BufferCoord>(coordOf(m));
    }
    // Brackets are single bytes in UTF-8, so the bytes can be scanned as they are.
    const char open = char(SendScintilla(SCI_GETCHARAT, p));
    static constexpr char pairs[] = "()[]{}";
    const char *at = std::strchr(pairs, open);
    // strchr also finds the terminating zero of pairs, so a NUL character in the text needs its
    // own test.
    if (!at || open == 0)
        return std::nullopt;
    const qsizetype index = at - pairs;
    // Partners sit side by side, so flipping the lowest bit swaps them: '[' at 2 and ']' at 3.
    // Even places are opening brackets and search forward, odd ones backward.
    const char partner = pairs[index ^ 1];
    const int step = index % 2 == 0 ? 1 : -1;
    const long from = std::max(0L, p - maxDistance);
    const long to = std::min(docLength(), p + maxDistance + 1);
    const auto *text = reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, from, to - from));
    const long style = SendScintilla(SCI_GETSTYLEAT, p);
    int depth = 0;
    for (long q = p + step; q >= from && q < to; q += step) {
        const char c = text[q - from];
        // Brackets in another style, such as those in a comment beside code, don't count towards
        // the nesting.
        if ((c != open && c != partner) || SendScintilla(SCI_GETSTYLEAT, q) != style)
            continue;
        // The starting bracket isn't counted, so its partner is the one that takes depth below
        // zero: in "(a(b)c)" from the first, depth goes 1, 0, then -1 at the last.
        depth += c == open ? 1 : -1;
        if (depth < 0)
            return coordOf(q);
    }
    return std::nullopt;
}
