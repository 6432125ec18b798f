/*
 * Answers an assistive tool's questions about the editor by translating between its character
 * offsets and the control's byte positions. An incoming offset goes through positionOfCharacter(),
 * the work is done in bytes with control messages, and results return through characterOffsetOf().
 * The queries for text at, before and after an offset share boundaries(), which finds a byte
 * range, and pieceAt(), which turns that range into text and offsets. No text or selection is
 * cached here, so each answer reflects the control at that moment. install() must run before Qt
 * first builds an interface for an editor, or that editor gets another one.
 */
#include "platform/editor/synedit_accessible.h"

#include "platform/editor/synedit.h"

#include <QAccessible>

using Sci = QsciScintillaBase;

namespace {

// Qt asks with the object's own class name and then with those of its base classes, so a class
// derived from TSynEdit is matched as well. A null result leaves the object to the other
// factories.
QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TSynEdit") && object && object->isWidgetType())
        return new TSynEditAccessible(static_cast<TSynEdit *>(object));
    return nullptr;
}

}  // namespace

TSynEditAccessible::TSynEditAccessible(TSynEdit *editor) : QAccessibleWidget(editor, QAccessible::EditableText) {}

void TSynEditAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

TSynEdit *TSynEditAccessible::editor() const { return static_cast<TSynEdit *>(widget()); }

void *TSynEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters because the text interface is a second base class: its address differs from
    // that of the object, and the caller turns the void pointer straight back into a
    // QAccessibleTextInterface.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TSynEditAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !editor()->readOnly();
    s.readOnly = editor()->readOnly();
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

QString TSynEditAccessible::text(QAccessible::Text type) const
{
    // The whole text is read through the text interface, piece by piece.
    return type == QAccessible::Value ? QString() : QAccessibleWidget::text(type);
}

// The control reports the lower end as the start whichever way the user selected, so the direction
// is lost here. An index other than 0 or an empty selection gives 0, 0.
void TSynEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    TSynEdit *e = editor();
    const long from = e->SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long to = e->SendScintilla(Sci::SCI_GETSELECTIONEND);
    if (selectionIndex != 0 || from == to)
        return;
    *startOffset = int(e->characterOffsetOf(from));
    *endOffset = int(e->characterOffsetOf(to));
}

int TSynEditAccessible::selectionCount() const
{
    TSynEdit *e = editor();
    return e->SendScintilla(Sci::SCI_GETSELECTIONSTART) != e->SendScintilla(Sci::SCI_GETSELECTIONEND) ? 1 : 0;
}

// There is at most one selection for these methods, so adding one replaces the current one.
void TSynEditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void TSynEditAccessible::removeSelection(int selectionIndex)
{
    // The selection collapses onto the caret, which therefore stays where it was.
    if (selectionIndex == 0)
        editor()->SendScintilla(Sci::SCI_SETEMPTYSELECTION, editor()->SendScintilla(Sci::SCI_GETCURRENTPOS));
}

void TSynEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    TSynEdit *e = editor();
    // The message takes the caret first and the anchor second, hence the swapped order: the caret
    // lands at endOffset.
    e->SendScintilla(Sci::SCI_SETSELECTION, e->positionOfCharacter(endOffset), e->positionOfCharacter(startOffset));
}

int TSynEditAccessible::cursorPosition() const
{
    return int(editor()->characterOffsetOf(editor()->SendScintilla(Sci::SCI_GETCURRENTPOS)));
}

void TSynEditAccessible::setCursorPosition(int position)
{
    // Going to a position also drops the selection and scrolls the caret into view.
    editor()->SendScintilla(Sci::SCI_GOTOPOS, editor()->positionOfCharacter(position));
}

QString TSynEditAccessible::text(int startOffset, int endOffset) const
{
    TSynEdit *e = editor();
    const long from = e->positionOfCharacter(startOffset);
    const long to = e->positionOfCharacter(endOffset);
    if (to <= from)
        return {};
    // The pointer leads into the control's own buffer and holds only until the next change or
    // call, so the text is copied out at once. The length is in bytes, not characters.
    const auto *p = reinterpret_cast<const char *>(e->SendScintilla(Sci::SCI_GETRANGEPOINTER, from, to - from));
    return QString::fromUtf8(p, to - from);
}

// On false, start and end may already have been overwritten with an empty range, so callers that
// go on must reset them.
bool TSynEditAccessible::boundaries(long position, QAccessible::TextBoundaryType type, long &start, long &end) const
{
    TSynEdit *e = editor();
    const long length = e->SendScintilla(Sci::SCI_GETLENGTH);
    switch (type) {
    case QAccessible::CharBoundary:
        // No character follows the end of the text, so there is no piece there.
        if (position >= length)
            return false;
        start = position;
        end = e->SendScintilla(Sci::SCI_POSITIONAFTER, position);
        return true;
    case QAccessible::WordBoundary:
        // The 1 limits the search to word characters. In "ab  cd", positions 0 to 2 give 0..2, the
        // place just behind the word included, while position 3 between the blanks gives an empty
        // range and so false.
        start = e->SendScintilla(Sci::SCI_WORDSTARTPOSITION, position, 1L);
        end = e->SendScintilla(Sci::SCI_WORDENDPOSITION, position, 1L);
        return end > start;
    // Sentences and paragraphs are answered as lines. The range includes the line end characters.
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary: {
        const long line = e->SendScintilla(Sci::SCI_LINEFROMPOSITION, position);
        start = e->SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
        // For the last line, line + 1 equals the line count, and the control then answers with the
        // end of the text. An empty last line thus gives false.
        end = e->SendScintilla(Sci::SCI_POSITIONFROMLINE, line + 1);
        return end > start;
    }
    case QAccessible::NoBoundary:
        start = 0;
        end = length;
        return true;
    }
    return false;
}

// Offsets of -1 with an empty string mean that there is no such piece; they are replaced only once
// a range is found.
QString TSynEditAccessible::pieceAt(long position, QAccessible::TextBoundaryType type, int *startOffset,
                                    int *endOffset) const
{
    *startOffset = *endOffset = -1;
    long start = 0;
    long end = 0;
    if (position < 0 || !boundaries(position, type, start, end))
        return {};
    TSynEdit *e = editor();
    *startOffset = int(e->characterOffsetOf(start));
    *endOffset = int(e->characterOffsetOf(end));
    const auto *p = reinterpret_cast<const char *>(e->SendScintilla(Sci::SCI_GETRANGEPOINTER, start, end - start));
    return QString::fromUtf8(p, end - start);
}

QString TSynEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                         int *endOffset) const
{
    // A negative offset stands for the end of the text.
    const long position = offset < 0 ? editor()->SendScintilla(Sci::SCI_GETLENGTH)
                                     : editor()->positionOfCharacter(offset);
    return pieceAt(position, boundaryType, startOffset, endOffset);
}

QString TSynEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                             int *endOffset) const
{
    *startOffset = *endOffset = -1;
    TSynEdit *e = editor();
    const long position = offset < 0 ? e->SendScintilla(Sci::SCI_GETLENGTH) : e->positionOfCharacter(offset);
    long start = position;
    long end = position;
    // With no piece at the position itself, the search starts from the position. At the end of the
    // text this makes the character before it the last one.
    if (!boundaries(position, boundaryType, start, end))
        start = position;
    if (start <= 0)
        return {};
    // One step back from the start of a line lands on the previous line, so pieceAt() then finds
    // that whole line.
    long before = e->SendScintilla(Sci::SCI_POSITIONBEFORE, start);
    // The piece before a word is the previous word, past the blanks between them.
    if (boundaryType == QAccessible::WordBoundary)
        before = e->SendScintilla(Sci::SCI_WORDSTARTPOSITION, e->SendScintilla(Sci::SCI_WORDSTARTPOSITION, start, 0L),
                                  1L);
    return pieceAt(std::max(before, 0L), boundaryType, startOffset, endOffset);
}

QString TSynEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                            int *endOffset) const
{
    *startOffset = *endOffset = -1;
    TSynEdit *e = editor();
    const long length = e->SendScintilla(Sci::SCI_GETLENGTH);
    const long position = offset < 0 ? length : e->positionOfCharacter(offset);
    long start = position;
    long end = position;
    if (!boundaries(position, boundaryType, start, end))
        end = position;
    // The 0 lets the search run over characters of one kind, here the blanks after the word. In
    // "ab cd" from position 0, end goes from 2 to 3, and pieceAt() finds "cd" at 3..5.
    if (boundaryType == QAccessible::WordBoundary)
        end = e->SendScintilla(Sci::SCI_WORDENDPOSITION, end, 0L);
    if (end >= length)
        return {};
    return pieceAt(end, boundaryType, startOffset, endOffset);
}

int TSynEditAccessible::characterCount() const { return int(editor()->characterCount()); }

QRect TSynEditAccessible::characterRect(int offset) const
{
    TSynEdit *e = editor();
    const long position = e->positionOfCharacter(offset);
    const int x = int(e->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, position));
    const int y = int(e->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, position));
    // The width is the distance to the next character's left edge. At a line end the next position
    // is on another line and the difference can be negative, and at the end of the text it is 0;
    // the minimum of 1 keeps the rectangle usable.
    const int width = int(e->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL,
                                           e->SendScintilla(Sci::SCI_POSITIONAFTER, position)))
                      - x;
    QRect rect(x, y, std::max(width, 1), e->lineHeight());
    rect.moveTo(e->viewport()->mapToGlobal(rect.topLeft()));
    return rect;
}

int TSynEditAccessible::offsetAtPoint(const QPoint &point) const
{
    TSynEdit *e = editor();
    const QPoint p = e->viewport()->mapFromGlobal(point);
    // This form of the message gives -1 when no character is near the point, and that is passed on
    // as "no offset".
    const long position = e->SendScintilla(Sci::SCI_POSITIONFROMPOINTCLOSE, p.x(), p.y());
    return position < 0 ? -1 : int(e->characterOffsetOf(position));
}

void TSynEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    TSynEdit *e = editor();
    // The second argument is the end the control favours when the range does not fit the window,
    // so the start of the substring stays visible.
    e->SendScintilla(Sci::SCI_SCROLLRANGE, e->positionOfCharacter(endIndex), e->positionOfCharacter(startIndex));
}

// Formatting is not reported: the answer is an empty list over a run of one character.
QString TSynEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = offset;
    *endOffset = offset + 1;
    return {};
}
