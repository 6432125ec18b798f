#include "platform/editor/synedit.h"

#include "platform/editor/virtual_keys.h"
#include "platform/text/cp1250.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {

// Ctrl and Alt combinations with these keys stay bound: they move the caret or edit plainly.
bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Insert:
        return true;
    default:
        return false;
    }
}

bool keepsBinding(int binding)
{
    const int mods = binding & int(Qt::KeyboardModifierMask);
    const int key = binding & ~int(Qt::KeyboardModifierMask);
    if (!(mods & (Qt::CTRL | Qt::ALT | Qt::META)))
        return true;
    if (isNavigationKey(key))
        return true;
    if (mods == int(Qt::CTRL)) {
        switch (key) {
        case Qt::Key_Z:
        case Qt::Key_Y:
        case Qt::Key_C:
        case Qt::Key_X:
        case Qt::Key_V:
        case Qt::Key_A:
            return true;
        default:
            break;
        }
    }
    return false;
}

}  // namespace

// ---- keys ----

void TSynEdit::removeCollidingKeys()
{
    for (QsciCommand *command : standardCommands()->commands()) {
        if (command->key() && !keepsBinding(command->key()))
            command->setKey(0);
        if (command->alternateKey() && !keepsBinding(command->alternateKey()))
            command->setAlternateKey(0);
    }
}

void TSynEdit::addKeystroke(QKeyCombination keys, int command) { m_keystrokes.insert(keys, command); }

void TSynEdit::removeKeystroke(QKeyCombination keys) { m_keystrokes.remove(keys); }

void TSynEdit::keyPressEvent(QKeyEvent *event)
{
    ChangeScope scope(this);
    int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    m_keyVirtualKey = platform::virtualKey(*event);
    m_keyAutoRepeat = event->isAutoRepeat();
    emit keyDown(key, mods);
    if (key == 0) {
        event->accept();
        return;
    }
    const auto command = m_keystrokes.constFind(QKeyCombination(mods, Qt::Key(event->key())));
    if (command != m_keystrokes.constEnd()) {
        event->accept();
        executeCommand(*command);
        return;
    }
    if (event->key() == Qt::Key_Tab && !(mods & Qt::ControlModifier) && !(m_options & WantTabs)) {
        QWidget::focusNextPrevChild(true);
        return;
    }
    if (extendSelectionByKey(event)) {
        event->accept();
        checkStatus();
        return;
    }

    const QString typed = event->text();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    if (ctrl == alt && ((typed.size() == 1 && typeCharacter(typed[0], event)) || typeUnicode(typed))) {
        event->accept();
        checkStatus();
        return;
    }
    QsciScintilla::keyPressEvent(event);
    applyOwnUndoSteps();  // the key may have been the control's undo or redo
    if (!(m_options & GroupUndo)) {
        // An empty undo step ends the current one, so each key is undone on its own.
        beginUndoBlock();
        endUndoBlock();
    }
    checkStatus();
}

// A typed character goes to keyPressed() as its Windows-1250 byte and the byte the hook leaves
// is stored. False when the character is not typed text (the key then goes its usual way).
bool TSynEdit::typeCharacter(QChar typed, QKeyEvent *event)
{
    const bool control = typed.unicode() < 0x80 && QByteArrayView("\r\b\t\x1b").contains(char(typed.unicode()));
    if (!typed.isPrint() && !control)
        return false;
    bool ok = false;
    const char byte = char(platform::cp1250::fromUnicode(typed, &ok));
    if (!ok) {
        typeUnicode(QString(typed));  // a character no 8-bit document can hold: UTF-8 only
        return true;
    }
    char ch = byte;
    emit keyPressed(ch);
    if (ch != 0)
        insertTypedByte(ch, ch == byte ? event : nullptr);
    return true;
}

// Characters beyond Windows-1250 (a pair of surrogates among them) typed into UTF-8 text: the
// control types them as they stand. False for anything else.
bool TSynEdit::typeUnicode(const QString &typed)
{
    if (m_byteForm != ByteForm::Utf8 || typed.isEmpty())
        return false;
    for (const QChar ch : typed) {
        bool ok = false;
        platform::cp1250::fromUnicode(ch, &ok);
        if (ok || (!ch.isPrint() && !ch.isSurrogate()))
            return false;
    }
    ChangeScope scope(this);
    // The control types no surrogates itself: the text replaces the selection, or in overwrite
    // mode the character after the caret on its line.
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    if (overwriteMode() && SendScintilla(SCI_GETSELECTIONEMPTY) && caret < lineEnd(caretY()))
        SendScintilla(SCI_SETSEL, caret, SendScintilla(SCI_POSITIONAFTER, caret));
    SendScintilla(SCI_REPLACESEL, typed.toUtf8().constData());
    SendScintilla(SCI_SCROLLCARET);
    if (!(m_options & GroupUndo)) {
        beginUndoBlock();
        endUndoBlock();
    }
    return true;
}

// Inserts as the control types: overwrite mode, line ends and the caret move as for a key.
// With the key that typed the byte unchanged, the key itself goes to the control.
void TSynEdit::insertTypedByte(char ch, QKeyEvent *event)
{
    ChangeScope scope(this);
    const QChar character = platform::cp1250::toUnicode(static_cast<unsigned char>(ch));
    if (event) {
        QsciScintilla::keyPressEvent(event);
    } else if (ch == '\r') {
        SendScintilla(SCI_NEWLINE);
    } else if (ch == '\t') {
        SendScintilla(SCI_TAB);
    } else if (ch == '\b') {
        SendScintilla(SCI_DELETEBACK);
    } else if (character.isPrint()) {
        QKeyEvent typedKey(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QsciScintilla::keyPressEvent(&typedKey);
    } else if (ch != '\x1b') {
        setSelText(QByteArray(1, ch));
    }
    if (!(m_options & GroupUndo)) {
        beginUndoBlock();
        endUndoBlock();
    }
}

// An input method's commit is typed character by character, as keys are: the hook sees each
// one and the document gets the byte it leaves. The composition shown meanwhile is the control's.
void TSynEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->commitString().isEmpty() && event->replacementLength() == 0) {
        QsciScintilla::inputMethodEvent(event);
        return;
    }
    ChangeScope scope(this);
    QInputMethodEvent endComposition;
    QsciScintilla::inputMethodEvent(&endComposition);
    if (event->replacementLength() > 0 && !isReadOnly()) {
        const long caret = SendScintilla(SCI_GETCURRENTPOS);
        const long from = SendScintilla(SCI_POSITIONRELATIVE, caret, long(event->replacementStart()));
        const long to = SendScintilla(SCI_POSITIONRELATIVE, from, long(event->replacementLength()));
        if (to > from) {
            SendScintilla(SCI_SETSEL, from, to);
            SendScintilla(SCI_REPLACESEL, "");
        }
    }
    const QString commit = event->commitString();
    for (qsizetype i = 0; i < commit.size(); ++i) {
        // A pair of surrogates is one character.
        if (commit[i].isHighSurrogate() && i + 1 < commit.size() && commit[i + 1].isLowSurrogate()) {
            typeUnicode(commit.mid(i, 2));
            ++i;
            continue;
        }
        typeCharacter(commit[i], nullptr);
    }
    if (!event->preeditString().isEmpty()) {
        QInputMethodEvent composition(event->preeditString(), event->attributes());
        QsciScintilla::inputMethodEvent(&composition);
    }
    event->accept();
    checkStatus();
}

// Input methods see the caret's line as the text around the caret (the control's own answer
// reads the whole paragraph, which in a page without blank lines is the whole text).
QVariant TSynEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
    case Qt::ImSurroundingText:
    case Qt::ImTextBeforeCursor:
    case Qt::ImTextAfterCursor:
        break;
    default:
        return QsciScintilla::inputMethodQuery(query);
    }
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const int line = int(SendScintilla(SCI_LINEFROMPOSITION, caret)) + 1;
    const long start = lineStart(line);
    const long end = lineEnd(line);
    const auto lineText = [&](long from, long to) { return QString::fromUtf8(rangeUtf8(from, to)); };
    switch (query) {
    case Qt::ImCursorPosition:
        return int(SendScintilla(SCI_COUNTCHARACTERS, start, caret));
    case Qt::ImAnchorPosition: {
        const long anchor = std::clamp(long(SendScintilla(SCI_GETANCHOR)), start, end);
        return int(SendScintilla(SCI_COUNTCHARACTERS, start, anchor));
    }
    case Qt::ImSurroundingText:
        return lineText(start, end);
    case Qt::ImTextBeforeCursor:
        return lineText(start, caret);
    default:
        return lineText(caret, end);
    }
}

// Shift with the arrows, Home, End and the page keys selects in the selection mode: a column
// block in Column mode, whole lines in Line mode. Normal mode leaves them to the control.
bool TSynEdit::extendSelectionByKey(QKeyEvent *event)
{
    if (m_selectionMode == SelectionMode::Normal)
        return false;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (!(mods & Qt::ShiftModifier) || (mods & (Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const bool ctrl = mods & Qt::ControlModifier;
    struct Move {
        int key;
        int plain;  // the caret's move without Shift
        int withCtrl;  // the same with Ctrl (0: left to the control)
        int column;  // the control's own column-block move
    };
    static constexpr Move moves[] = {
        {Qt::Key_Left, SCI_CHARLEFT, SCI_WORDLEFT, SCI_CHARLEFTRECTEXTEND},
        {Qt::Key_Right, SCI_CHARRIGHT, SCI_WORDRIGHT, SCI_CHARRIGHTRECTEXTEND},
        {Qt::Key_Up, SCI_LINEUP, 0, SCI_LINEUPRECTEXTEND},
        {Qt::Key_Down, SCI_LINEDOWN, 0, SCI_LINEDOWNRECTEXTEND},
        {Qt::Key_Home, SCI_VCHOME, SCI_DOCUMENTSTART, SCI_VCHOMERECTEXTEND},
        {Qt::Key_End, SCI_LINEEND, SCI_DOCUMENTEND, SCI_LINEENDRECTEXTEND},
        {Qt::Key_PageUp, SCI_PAGEUP, 0, SCI_PAGEUPRECTEXTEND},
        {Qt::Key_PageDown, SCI_PAGEDOWN, 0, SCI_PAGEDOWNRECTEXTEND},
    };
    const Move *move = nullptr;
    for (const Move &m : moves)
        if (m.key == event->key())
            move = &m;
    if (!move || (ctrl && !move->withCtrl))
        return false;
    const int plain = ctrl ? move->withCtrl : move->plain;

    if (m_selectionMode == SelectionMode::Column) {
        if (!ctrl) {
            SendScintilla(move->column);
            return true;
        }
        // No column move of the control's own: move a plain caret and span the block to it.
        const bool block = SendScintilla(SCI_SELECTIONISRECTANGLE);
        const long main = SendScintilla(SCI_GETMAINSELECTION);
        const long anchor = block ? SendScintilla(SCI_GETRECTANGULARSELECTIONANCHOR) : SendScintilla(SCI_GETCURRENTPOS);
        const long anchorVirtual = block ? SendScintilla(SCI_GETRECTANGULARSELECTIONANCHORVIRTUALSPACE)
                                         : SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, main);
        const long from = block ? SendScintilla(SCI_GETRECTANGULARSELECTIONCARET) : anchor;
        SendScintilla(SCI_SETEMPTYSELECTION, from);
        SendScintilla(plain);
        const long to = SendScintilla(SCI_GETCURRENTPOS);
        SendScintilla(SCI_SETRECTANGULARSELECTIONANCHOR, anchor);
        SendScintilla(SCI_SETRECTANGULARSELECTIONCARET, to);
        SendScintilla(SCI_SETRECTANGULARSELECTIONANCHORVIRTUALSPACE, anchorVirtual);
        SendScintilla(SCI_SCROLLCARET);
        return true;
    }

    // Line mode: a logical caret moves as without Shift; the lines from the anchor's to its
    // are selected, the control's caret at the end the logical caret went to.
    LineSelection &ls = m_lineSelection;
    if (ls.selAnchor != SendScintilla(SCI_GETANCHOR) || ls.selCaret != SendScintilla(SCI_GETCURRENTPOS)
        || !selAvail()) {
        ls.anchorLine = caretY();
        ls.caret = caretXY();
    }
    setCaretXY(ls.caret);
    SendScintilla(plain);
    ls.caret = caretXY();
    const int lineTotal = int(SendScintilla(SCI_GETLINECOUNT));
    const int first = std::min(ls.anchorLine, ls.caret.line);
    const int last = std::max(ls.anchorLine, ls.caret.line);
    const long top = lineStart(first);
    const long bottom = last < lineTotal ? lineStart(last + 1) : docLength();
    const bool upwards = ls.caret.line < ls.anchorLine;
    ls.selAnchor = upwards ? bottom : top;
    ls.selCaret = upwards ? top : bottom;
    SendScintilla(SCI_SETSELECTION, ls.selCaret, ls.selAnchor);
    SendScintilla(SCI_SCROLLCARET);
    return true;
}

// A stream selection made with the mouse in Line mode becomes the whole lines it touches.
void TSynEdit::snapToLines()
{
    if (m_selectionMode != SelectionMode::Line || !selAvail() || SendScintilla(SCI_SELECTIONISRECTANGLE))
        return;
    const int anchorLine = int(SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETANCHOR))) + 1;
    const int caretLine = caretY();
    m_lineSelection = {};
    const auto [s, e] = std::minmax(anchorLine, caretLine);
    const int lineTotal = int(SendScintilla(SCI_GETLINECOUNT));
    const long top = lineStart(s);
    const long bottom = e < lineTotal ? lineStart(e + 1) : docLength();
    if (caretLine < anchorLine)
        SendScintilla(SCI_SETSELECTION, top, bottom);
    else
        SendScintilla(SCI_SETSELECTION, bottom, top);
}

void TSynEdit::keyReleaseEvent(QKeyEvent *event)
{
    int key = event->key();
    m_keyVirtualKey = platform::virtualKey(*event);
    m_keyAutoRepeat = event->isAutoRepeat();
    emit keyUp(key, event->modifiers() & ~Qt::KeypadModifier);
    if (key == 0) {
        event->accept();
        return;
    }
    QsciScintilla::keyReleaseEvent(event);
}

// ---- mouse ----

namespace {

// Column mode selects with the mouse as Alt would; without AltSetsColumnMode, Alt selects as usual.
std::unique_ptr<QMouseEvent> withModifiers(QMouseEvent *event, Qt::KeyboardModifiers mods)
{
    return std::make_unique<QMouseEvent>(event->type(), event->position(), event->scenePosition(),
                                         event->globalPosition(), event->button(), event->buttons(), mods,
                                         event->pointingDevice());
}

}  // namespace

void TSynEdit::mousePressEvent(QMouseEvent *event)
{
    ChangeScope scope(this);
    m_mouseMoved = false;
    emit mouseDown(event->button(), event->modifiers(), event->position().toPoint());
    Qt::KeyboardModifiers mods = event->modifiers();
    if (m_selectionMode == SelectionMode::Column)
        mods |= Qt::AltModifier;
    else if (!(m_options & AltSetsColumnMode))
        mods &= ~Qt::AltModifier;
    if (mods != event->modifiers()) {
        auto changed = withModifiers(event, mods);
        QsciScintilla::mousePressEvent(changed.get());
    } else {
        QsciScintilla::mousePressEvent(event);
    }
}

void TSynEdit::mouseMoveEvent(QMouseEvent *event)
{
    ChangeScope scope(this);
    if (event->buttons())
        m_mouseMoved = true;
    emit mouseMoved(event->modifiers(), event->position().toPoint());
    QsciScintilla::mouseMoveEvent(event);
}

void TSynEdit::mouseReleaseEvent(QMouseEvent *event)
{
    ChangeScope scope(this);
    QsciScintilla::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && m_mouseMoved)
        snapToLines();
    emit mouseUp(event->button(), event->modifiers(), event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void TSynEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    QsciScintilla::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void TSynEdit::dropEvent(QDropEvent *event)
{
    if (dropFiles(event))
        return;
    ChangeScope scope(this);
    QsciScintilla::dropEvent(event);
}

// The owner hears of the menu before it shows, with the place clicked; the mouse release that
// follows goes to the menu, not to the editor.
void TSynEdit::contextMenuEvent(QContextMenuEvent *event)
{
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    const QPoint pos = byMouse ? event->pos() : caretPixelPos();
    emit popupMenuRequested(pos);
    if (!m_popupMenu) {
        QsciScintilla::contextMenuEvent(event);
        return;
    }
    event->accept();
    m_popupMenu->popup(byMouse ? event->globalPos() : viewport()->mapToGlobal(pos + QPoint(0, lineHeight())));
}
