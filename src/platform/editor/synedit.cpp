/*
 * Sets up the control and turns its low-level notices into two signals, changed() and
 * statusChanged(). Notices sent before an edit mark a change as pending. The outermost ChangeScope
 * then flushes it when it closes, or a queued call does when no scope is open. A flush finishes
 * the editor's own undo steps, reports to screen readers, resizes the gutter and emits changed()
 * last. Caret, selection, scrolling and mode changes take another path: checkStatus() compares the
 * current state with the m_last fields and emits the differences as flags.
 */
#include "platform/editor/synedit.h"

#include "platform/editor/synedit_accessible.h"
#include "platform/editor/synedit_internal.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QScrollBar>
#include <QToolTip>

using namespace synedit;

// ---- construction ----

TSynEdit::TSynEdit(QWidget *parent) : QsciScintilla(parent)
{
    TSynEditAccessible::install();
    setUtf8(true);
    setEolMode(EolWindows);
    SendScintilla(SCI_SETMODEVENTMASK, kModificationNotices);
    // characterOffsetOf(), positionOfCharacter() and characterCount() query this index, so it has
    // to be allocated before any of them is used.
    SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF32);
    SendScintilla(SCI_SETRECTANGULARSELECTIONMODIFIER, SCMOD_ALT);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
    SendScintilla(SCI_SETMULTIPLESELECTION, 0L);
    m_font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_gutter.font = m_font;
    setMarginsBackgroundColor(m_gutter.color);
    removeCollidingKeys();

    // Bookmark n uses marker number n and is drawn as its own digit: marker 3 gets the character
    // '0' + 3, which is "3".
    for (int n = 0; n < BookmarkCount; ++n)
        SendScintilla(SCI_MARKERDEFINE, n, SC_MARK_CHARACTER + '0' + n);
    SendScintilla(SCI_INDICSETSTYLE, kForegroundIndicator, INDIC_TEXTFORE);
    // The text colour comes from the value stored with each indicator range, so one indicator can
    // serve any number of line colours.
    SendScintilla(SCI_INDICSETFLAGS, kForegroundIndicator, SC_INDICFLAG_VALUEBEFORE);
    setMarginSensitivity(kNumberMargin, true);
    setMarginSensitivity(kBookmarkMargin, true);
    setMarginWidth(2, 0);

    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length, int, int, int, int, int token, int) {
                // Container notices carry the token of an undo step the editor added itself; they
                // hold no text change and go to ownUndoStep().
                if (type & SC_MOD_CONTAINER)
                    ownUndoStep(token, type & SC_PERFORMED_UNDO);
                else
                    textAboutToChange(position, type, length);
            });
    // The control counts lines from 0, the signal from 1.
    connect(this, &QsciScintilla::marginClicked, this,
            [this](int, int line, Qt::KeyboardModifiers) { emit gutterClicked(line + 1); });
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) { checkStatus(); });
    connect(this, &QsciScintilla::modificationChanged, this, [this](bool) { checkStatus(); });
    connect(verticalScrollBar(), &QScrollBar::sliderMoved, this, &TSynEdit::showScrollHint);
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, [] { QToolTip::hideText(); });

    addKeystroke(QKeyCombination(Qt::ControlModifier, Qt::Key_E), ecAutoCompletion);
    setOptions(m_options);
    setMaxLeftChar(m_maxLeftChar);
    applyPlainStyles();
    applyCaretShape();
}

TSynEdit::~TSynEdit() = default;

// ---- change notices ----

TSynEdit::ChangeScope::ChangeScope(const TSynEdit *editor) : m_editor(const_cast<TSynEdit *>(editor))
{
    ++m_editor->m_changeDepth;
}

TSynEdit::ChangeScope::~ChangeScope()
{
    if (--m_editor->m_changeDepth == 0 && m_editor->m_changePending)
        m_editor->flushChanges();
}

// Comes before each insertion and deletion. Outside an operation of ours (a command of the
// control run by someone else) the notice goes out once the event loop runs again.
void TSynEdit::textAboutToChange(long position, int type, long length)
{
    if (!(type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)))
        return;
    ++m_changeCount;
    m_changePending = true;
    if (QAccessible::isActive()) {
        // The previous insertion is in the text by now and the coming change is not, so its
        // recorded position still holds. One notice later it might not.
        takePendingInsertion();
        AccessibleChange change;
        change.insert = type & SC_MOD_BEFOREINSERT;
        change.offset = characterOffsetOf(position);
        change.position = position;
        change.length = length;
        // Deleted text has to be read here, as it is gone once the change is made. Inserted text
        // is left null until it can be read.
        if (!change.insert)
            change.text = QString::fromUtf8(rangeUtf8(position, position + length));
        m_accessibleChanges.append(change);
    }
    queueFlush();
}

void TSynEdit::queueFlush()
{
    // Inside a scope nothing is queued, because the scope's destructor flushes. The flag keeps a
    // burst of outside edits down to one queued call, and so to one changed().
    if (m_changeDepth == 0 && !m_flushQueued) {
        m_flushQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_flushQueued = false;
                // By the time this runs, a scope may have flushed the change already, or one may
                // be open and will flush it on closing.
                if (m_changeDepth == 0 && m_changePending)
                    flushChanges();
            },
            Qt::QueuedConnection);
    }
}

// An insertion's text can be read once it is in, that is at the next notice or at the end.
void TSynEdit::takePendingInsertion()
{
    if (m_accessibleChanges.isEmpty())
        return;
    AccessibleChange &last = m_accessibleChanges.last();
    if (last.insert && last.text.isNull())
        last.text = QString::fromUtf8(rangeUtf8(last.position, last.position + last.length));
}

void TSynEdit::flushChanges()
{
    // Runs before the pending flag is cleared and the list is taken, so edits it makes are
    // reported by this same flush.
    applyOwnUndoSteps();
    m_changePending = false;
    takePendingInsertion();
    // The list is emptied before any event goes out, so a change recorded by an event's receiver
    // lands in a fresh list and not in the one being walked.
    const QList<AccessibleChange> changes = std::exchange(m_accessibleChanges, {});
    for (const AccessibleChange &change : changes) {
        if (change.insert) {
            QAccessibleTextInsertEvent event(this, int(change.offset), change.text);
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextRemoveEvent event(this, int(change.offset), change.text);
            QAccessible::updateAccessibility(&event);
        }
    }
    updateGutterWidth();
    emit changed();
}

void TSynEdit::notifyAccessibleCaret()
{
    if (!QAccessible::isActive())
        return;
    const qint64 offset = characterOffsetOf(SendScintilla(SCI_GETCURRENTPOS));
    if (offset == m_accessibleCaret)
        return;
    m_accessibleCaret = offset;
    QAccessibleTextCursorEvent event(this, int(offset));
    QAccessible::updateAccessibility(&event);
}

void TSynEdit::undo()
{
    ChangeScope scope(this);
    QsciScintilla::undo();
    // The control does not accept edits from inside its modification notices, so steps noted
    // during the undo are put back after it returns. The scope is still open, which keeps both
    // under one changed().
    applyOwnUndoSteps();
}

void TSynEdit::redo()
{
    ChangeScope scope(this);
    QsciScintilla::redo();
    applyOwnUndoSteps();
}

void TSynEdit::cut()
{
    ChangeScope scope(this);
    QsciScintilla::cut();
}

void TSynEdit::paste()
{
    ChangeScope scope(this);
    QsciScintilla::paste();
}

// ---- character offsets ----

qint64 TSynEdit::characterOffsetOf(long position) const
{
    position = std::clamp(position, 0L, docLength());
    const long line = SendScintilla(SCI_LINEFROMPOSITION, position);
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    // Characters before the line plus those within it. In "ab\r\ncd", position 5 is on the second
    // line, which starts at character 4, and one more character gives 5.
    return qint64(SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF32))
           + SendScintilla(SCI_COUNTCHARACTERS, start, position);
}

long TSynEdit::positionOfCharacter(qint64 offset) const
{
    if (offset <= 0)
        return 0;
    if (offset >= characterCount())
        return docLength();
    const long line = SendScintilla(SCI_LINEFROMINDEXPOSITION, long(offset), SC_LINECHARACTERINDEX_UTF32);
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    const qint64 first = SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF32);
    // The reverse way: for offset 5 in "ab\r\ncd" the line starts at character 4, so the result
    // lies one character past its start. Counting from the line start keeps multi-byte characters
    // whole.
    return SendScintilla(SCI_POSITIONRELATIVE, start, long(offset - first));
}

qint64 TSynEdit::characterCount() const
{
    const long lastLine = SendScintilla(SCI_GETLINECOUNT) - 1;
    const long start = SendScintilla(SCI_POSITIONFROMLINE, lastLine);
    return qint64(SendScintilla(SCI_INDEXPOSITIONFROMLINE, lastLine, SC_LINECHARACTERINDEX_UTF32))
           + SendScintilla(SCI_COUNTCHARACTERS, start, docLength());
}

// ---- undo and repainting ----

void TSynEdit::beginUndoBlock()
{
    ++m_undoDepth;
    SendScintilla(SCI_BEGINUNDOACTION);
}

void TSynEdit::endUndoBlock()
{
    m_undoDepth = std::max(m_undoDepth - 1, 0);
    SendScintilla(SCI_ENDUNDOACTION);
}

bool TSynEdit::canPaste() const { return SendScintilla(SCI_CANPASTE) != 0; }

void TSynEdit::clearUndo()
{
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    // With the control's history emptied, no undo step can bring these tokens back, so the stored
    // runs are dropped too.
    m_ownUndo.clear();
}

void TSynEdit::beginUpdate()
{
    if (m_updateDepth++ == 0)
        viewport()->setUpdatesEnabled(false);
}

void TSynEdit::endUpdate()
{
    if (m_updateDepth == 0)
        return;
    if (--m_updateDepth == 0) {
        viewport()->setUpdatesEnabled(true);
        viewport()->update();
    }
}

// ---- flags ----

bool TSynEdit::modified() const { return m_forcedModified || SendScintilla(SCI_GETMODIFY) != 0; }

void TSynEdit::setModified(bool on)
{
    // The forced flag reports the text as modified even at the save point. Clearing it must also
    // set the save point, or modified() would stay true.
    m_forcedModified = on;
    if (!on)
        SendScintilla(SCI_SETSAVEPOINT);
    checkStatus();
}

void TSynEdit::setReadOnly(bool on)
{
    QsciScintilla::setReadOnly(on);
    checkStatus();
}

void TSynEdit::setInsertMode(bool on)
{
    setOverwriteMode(!on);
    checkStatus();
}

void TSynEdit::checkStatus()
{
    StatusChanges changes;
    const BufferCoord caret = caretXY();
    const long main = SendScintilla(SCI_GETMAINSELECTION);
    // Virtual space is part of the comparison, so an anchor moving past a line's end counts as a
    // selection change.
    const BufferCoord anchor = coordOf(SendScintilla(SCI_GETSELECTIONNANCHOR, main),
                                       SendScintilla(SCI_GETSELECTIONNANCHORVIRTUALSPACE, main));
    if (caret != m_lastCaret) {
        changes |= CaretMoved;
        notifyAccessibleCaret();
    }
    if (caret != m_lastCaret || anchor != m_lastAnchor)
        changes |= SelectionChanged;
    if (topLine() != m_lastTopLine)
        changes |= TopLineChanged;
    if (modified() != m_lastModified)
        changes |= ModifiedChanged;
    if (insertMode() != m_lastInsertMode) {
        changes |= InsertModeChanged;
        applyCaretShape();
    }
    if (readOnly() != m_lastReadOnly)
        changes |= ReadOnlyChanged;
    // Stored before the signal goes out, so a slot that leads back here compares against the new
    // state and does not report the same change again.
    m_lastCaret = caret;
    m_lastAnchor = anchor;
    m_lastTopLine = topLine();
    m_lastModified = modified();
    m_lastInsertMode = insertMode();
    m_lastReadOnly = readOnly();
    if (changes)
        emit statusChanged(changes);
}
