#include "platform/editor/synedit.h"

#include "platform/text/cp1250.h"
#include "platform/text/cp1250_utf8.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexer.h>

#include <QContextMenuEvent>
#include <QCursor>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QScrollBar>
#include <QToolTip>

namespace {

using Sci = QsciScintillaBase;

constexpr int kNumberMargin = 0;
constexpr int kBookmarkMargin = 1;
constexpr int kBookmarkMask = (1 << TSynEdit::BookmarkCount) - 1;
// Markers 11..24 paint the backgrounds asked for by specialLineColors().
constexpr int kFirstBackgroundMarker = 11;
constexpr int kBackgroundMarkerCount = 14;
constexpr int kForegroundIndicator = 8;
// Text goes into the control in pieces of this many bytes, so no second copy of a whole
// document is ever held.
constexpr qsizetype kChunk = 1 << 20;

int sciColour(const QColor &c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// Ctrl and Alt combinations with these keys stay bound: they move the caret or edit plainly.
bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
    case Qt::Key_Backspace: case Qt::Key_Delete: case Qt::Key_Insert:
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
        case Qt::Key_Z: case Qt::Key_Y: case Qt::Key_C: case Qt::Key_X: case Qt::Key_V: case Qt::Key_A:
            return true;
        default:
            break;
        }
    }
    return false;
}

}  // namespace

// ---- lines ----

QList<QByteArray> TSynEditLines::split(const QByteArray &text)
{
    QList<QByteArray> out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        out.append(text.mid(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        out.append(text.mid(start));
    return out;
}

int TSynEditLines::count() const
{
    const long len = m_editor->docLength();
    if (len == 0)
        return 0;
    const int n = int(m_editor->SendScintilla(Sci::SCI_GETLINECOUNT));
    return m_editor->lineStart(n) == len ? n - 1 : n;
}

QByteArray TSynEditLines::line(int i) const
{
    if (i < 1 || i > count())
        return {};
    return m_editor->range(m_editor->lineStart(i), m_editor->lineEnd(i));
}

void TSynEditLines::setLine(int i, const QByteArray &text)
{
    if (i < 1 || i > count())
        return;
    m_editor->beginUndoBlock();
    m_editor->replaceRange(m_editor->lineStart(i), m_editor->lineEnd(i), platform::cp1250::toUtf8(text));
    m_editor->endUndoBlock();
}

void TSynEditLines::add(const QByteArray &text)
{
    const long len = m_editor->docLength();
    const int n = int(m_editor->SendScintilla(Sci::SCI_GETLINECOUNT));
    const QByteArray utf8 = platform::cp1250::toUtf8(text);
    m_editor->beginUndoBlock();
    if (len > 0 && m_editor->lineStart(n) == len)
        m_editor->replaceRange(len, len, utf8 + m_editor->eol());
    else if (len == 0)
        m_editor->replaceRange(0, 0, utf8);
    else
        m_editor->replaceRange(len, len, m_editor->eol() + utf8);
    m_editor->endUndoBlock();
}

void TSynEditLines::insert(int i, const QByteArray &text)
{
    if (i > count()) {
        add(text);
        return;
    }
    const long at = m_editor->lineStart(std::max(i, 1));
    m_editor->beginUndoBlock();
    m_editor->replaceRange(at, at, platform::cp1250::toUtf8(text) + m_editor->eol());
    m_editor->endUndoBlock();
}

void TSynEditLines::remove(int i)
{
    if (i < 1 || i > count())
        return;
    const int n = int(m_editor->SendScintilla(Sci::SCI_GETLINECOUNT));
    m_editor->beginUndoBlock();
    if (i < n)
        m_editor->replaceRange(m_editor->lineStart(i), m_editor->lineStart(i + 1), {});
    else
        m_editor->replaceRange(i > 1 ? m_editor->lineEnd(i - 1) : 0, m_editor->docLength(), {});
    m_editor->endUndoBlock();
}

void TSynEditLines::clear()
{
    m_editor->setText({});
}

QByteArray TSynEditLines::text() const
{
    return m_editor->text();
}

void TSynEditLines::setText(const QByteArray &text)
{
    m_editor->setText(text);
}

bool TSynEditLines::loadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    m_editor->loadText(bytes);
    return true;
}

bool TSynEditLines::saveToFile(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = m_editor->text();
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

// ---- construction ----

TSynEdit::TSynEdit(QWidget *parent)
    : QsciScintilla(parent)
{
    setUtf8(true);
    setEolMode(EolWindows);
    SendScintilla(SCI_SETRECTANGULARSELECTIONMODIFIER, SCMOD_ALT);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
    SendScintilla(SCI_SETMULTIPLESELECTION, 0L);
    m_font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_gutter.font = m_font;
    setMarginsBackgroundColor(m_gutter.color);
    removeCollidingKeys();

    for (int n = 0; n < BookmarkCount; ++n)
        SendScintilla(SCI_MARKERDEFINE, n, SC_MARK_CHARACTER + '0' + n);
    SendScintilla(SCI_INDICSETSTYLE, kForegroundIndicator, INDIC_TEXTFORE);
    SendScintilla(SCI_INDICSETFLAGS, kForegroundIndicator, SC_INDICFLAG_VALUEBEFORE);
    setMarginSensitivity(kNumberMargin, true);
    setMarginSensitivity(kBookmarkMargin, true);
    setMarginWidth(2, 0);

    connect(this, &QsciScintilla::textChanged, this, [this] {
        applyGutter();
        emit changed();
    });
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

void TSynEdit::removeCollidingKeys()
{
    for (QsciCommand *command : standardCommands()->commands()) {
        if (command->key() && !keepsBinding(command->key()))
            command->setKey(0);
        if (command->alternateKey() && !keepsBinding(command->alternateKey()))
            command->setAlternateKey(0);
    }
}

// ---- positions ----

long TSynEdit::docLength() const
{
    return SendScintilla(SCI_GETLENGTH);
}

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
    if (p > 0 && p <= end)
        return p;
    if (virtualSpace)
        *virtualSpace = want - SendScintilla(SCI_COUNTCHARACTERS, start, end);
    return end;
}

BufferCoord TSynEdit::coordOf(long position, long virtualSpace) const
{
    const int line = int(SendScintilla(SCI_LINEFROMPOSITION, position));
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    return {line + 1, int(SendScintilla(SCI_COUNTCHARACTERS, start, position) + virtualSpace + 1)};
}

QByteArray TSynEdit::rangeUtf8(long from, long to) const
{
    if (to <= from)
        return {};
    const auto *p = reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, from, to - from));
    return QByteArray(p, to - from);
}

QByteArray TSynEdit::range(long from, long to) const
{
    QByteArray out;
    if (to <= from)
        return out;
    const auto *p = reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, from, to - from));
    platform::cp1250::appendFromUtf8(p, to - from, out);
    return out;
}

void TSynEdit::replaceRange(long from, long to, const QByteArray &utf8)
{
    SendScintilla(SCI_SETTARGETRANGE, from, to);
    SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(utf8.size()), utf8.constData());
}

// Whole texts go in without modification notices: QScintilla's handling of each notice costs
// time in proportion to the document, so one per piece would make loading quadratic. The one
// change notice follows at the end.
void TSynEdit::appendChunked(const QByteArray &bytes)
{
    SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(docLength() + bytes.size() + bytes.size() / 8 + 1024));
    const long mask = SendScintilla(SCI_GETMODEVENTMASK);
    SendScintilla(SCI_SETMODEVENTMASK, 0L);
    QByteArray piece;
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype n = std::min(kChunk, bytes.size() - at);
        // Keep CR LF pairs whole, so the control never sees half a line end.
        if (at + n < bytes.size() && bytes[at + n - 1] == '\r')
            ++n;
        piece.clear();
        platform::cp1250::appendUtf8(bytes.constData() + at, n, piece);
        SendScintilla(SCI_APPENDTEXT, static_cast<uintptr_t>(piece.size()), piece.constData());
        at += n;
    }
    SendScintilla(SCI_SETMODEVENTMASK, mask);
    applyGutter();
    emit changed();
}

QByteArray TSynEdit::eol() const
{
    switch (eolMode()) {
    case EolUnix: return "\n";
    case EolMac: return "\r";
    default: return "\r\n";
    }
}

void TSynEdit::setCaretPosition(long position, long virtualSpace)
{
    SendScintilla(SCI_SETEMPTYSELECTION, position);
    if (virtualSpace > 0 && (m_options & ScrollPastEol)) {
        SendScintilla(SCI_SETSELECTIONNCARETVIRTUALSPACE, 0UL, virtualSpace);
        SendScintilla(SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0UL, virtualSpace);
    }
    SendScintilla(SCI_CHOOSECARETX);
    SendScintilla(SCI_SCROLLCARET);
}

// ---- text ----

QByteArray TSynEdit::text() const
{
    QByteArray out;
    const long len = docLength();
    const auto *p = reinterpret_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    platform::cp1250::appendFromUtf8(p, len, out);
    return out;
}

void TSynEdit::setText(const QByteArray &text)
{
    beginUndoBlock();
    SendScintilla(SCI_CLEARALL);
    appendChunked(text);
    endUndoBlock();
    SendScintilla(SCI_GOTOPOS, 0L);
}

void TSynEdit::loadText(const QByteArray &text)
{
    SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
    SendScintilla(SCI_CLEARALL);
    appendChunked(text);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_GOTOPOS, 0L);
    setModified(false);
}

QByteArray TSynEdit::lineText() const
{
    return lines().line(caretY());
}

void TSynEdit::setLineText(const QByteArray &text)
{
    if (lines().count() == 0)
        lines().add(text);
    else
        lines().setLine(caretY(), text);
}

// ---- caret and selection ----

BufferCoord TSynEdit::caretXY() const
{
    const long main = SendScintilla(SCI_GETMAINSELECTION);
    return coordOf(SendScintilla(SCI_GETCURRENTPOS), SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, main));
}

int TSynEdit::caretX() const
{
    return caretXY().column;
}

int TSynEdit::caretY() const
{
    return int(SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS))) + 1;
}

void TSynEdit::setCaretX(int column)
{
    setCaretXY({caretY(), column});
}

void TSynEdit::setCaretY(int line)
{
    setCaretXY({line, caretX()});
}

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

BufferCoord TSynEdit::selStart() const
{
    return selectionBounds().first;
}

BufferCoord TSynEdit::selEnd() const
{
    return selectionBounds().second;
}

void TSynEdit::setSelStart(const BufferCoord &pos)
{
    setSelection(pos, selEnd());
}

void TSynEdit::setSelEnd(const BufferCoord &pos)
{
    setSelection(selStart(), pos);
}

void TSynEdit::setSelection(const BufferCoord &start, const BufferCoord &end)
{
    long va = 0;
    long vc = 0;
    switch (m_selectionMode) {
    case SelectionMode::Normal: {
        const long a = positionOf(start, &va);
        const long c = positionOf(end, &vc);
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
        return s.column != e.column;
    }
    return selStart() != selEnd();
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
    QByteArray utf8 = platform::cp1250::toUtf8(text);
    if (from == to) {
        if (utf8.isEmpty())
            return;
        const long virt = SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, main);
        if (virt > 0)
            utf8.prepend(QByteArray(virt, ' '));
    }
    beginUndoBlock();
    replaceRange(from, to, utf8);
    endUndoBlock();
    setCaretPosition(from + utf8.size(), 0);
}

void TSynEdit::replaceColumnBlock(const QByteArray &text)
{
    const auto [s, e] = selectionBounds();
    const QList<QByteArray> pieces = TSynEditLines::split(text);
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
        if (line > int(SendScintilla(SCI_GETLINECOUNT)))
            replaceRange(docLength(), docLength(), eol());
        long virt = 0;
        const long at = positionOf({line, s.column}, &virt);
        QByteArray utf8 = platform::cp1250::toUtf8(pieces[k]);
        if (!utf8.isEmpty() && virt > 0)
            utf8.prepend(QByteArray(virt, ' '));
        replaceRange(at, at, utf8);
        caret = {line, s.column + int(pieces[k].size())};
    }
    endUndoBlock();
    setCaretXY(caret);
}

void TSynEdit::setSelectionMode(SelectionMode mode)
{
    if (mode == m_selectionMode)
        return;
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
    return {int(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, p) + virt * space),
            int(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, p))};
}

QPoint TSynEdit::caretPixelPos() const
{
    return pixelPosOf(caretXY());
}

BufferCoord TSynEdit::coordAtPixel(const QPoint &point) const
{
    return coordOf(SendScintilla(SCI_POSITIONFROMPOINT, point.x(), point.y()));
}

int TSynEdit::lineHeight() const
{
    return int(SendScintilla(SCI_TEXTHEIGHT, 0L));
}

int TSynEdit::topLine() const
{
    return int(SendScintilla(SCI_DOCLINEFROMVISIBLE, SendScintilla(SCI_GETFIRSTVISIBLELINE))) + 1;
}

void TSynEdit::setTopLine(int line)
{
    SendScintilla(SCI_SETFIRSTVISIBLELINE, SendScintilla(SCI_VISIBLEFROMDOCLINE, std::max(line, 1) - 1));
}

int TSynEdit::linesInWindow() const
{
    return int(SendScintilla(SCI_LINESONSCREEN));
}

void TSynEdit::invalidateLine(int line)
{
    const int y = int(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, lineStart(line)));
    viewport()->update(0, y, viewport()->width(), lineHeight());
}

std::optional<BufferCoord> TSynEdit::matchingBracket(const BufferCoord &pos) const
{
    long virt = 0;
    const long p = positionOf(pos, &virt);
    if (virt > 0)
        return std::nullopt;
    const long m = SendScintilla(SCI_BRACEMATCH, p, 0L);
    if (m < 0)
        return std::nullopt;
    return coordOf(m);
}

// ---- undo and repainting ----

void TSynEdit::beginUndoBlock()
{
    SendScintilla(SCI_BEGINUNDOACTION);
}

void TSynEdit::endUndoBlock()
{
    SendScintilla(SCI_ENDUNDOACTION);
}

bool TSynEdit::canPaste() const
{
    return SendScintilla(SCI_CANPASTE) != 0;
}

void TSynEdit::clearUndo()
{
    SendScintilla(SCI_EMPTYUNDOBUFFER);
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

bool TSynEdit::modified() const
{
    return m_forcedModified || SendScintilla(SCI_GETMODIFY) != 0;
}

void TSynEdit::setModified(bool on)
{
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
    const BufferCoord anchor = coordOf(SendScintilla(SCI_GETSELECTIONNANCHOR, main),
                                       SendScintilla(SCI_GETSELECTIONNANCHORVIRTUALSPACE, main));
    if (caret != m_lastCaret)
        changes |= CaretMoved;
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
    m_lastCaret = caret;
    m_lastAnchor = anchor;
    m_lastTopLine = topLine();
    m_lastModified = modified();
    m_lastInsertMode = insertMode();
    m_lastReadOnly = readOnly();
    if (changes)
        emit statusChanged(changes);
}

// ---- appearance ----

void TSynEdit::setStyleFont(int style, const QFont &font)
{
    const QByteArray family = font.family().toUtf8();
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 10.0;
    SendScintilla(SCI_STYLESETFONT, style, family.constData());
    SendScintilla(SCI_STYLESETSIZEFRACTIONAL, style, long(std::lround(points * int(SC_FONT_SIZE_MULTIPLIER))));
    SendScintilla(SCI_STYLESETBOLD, style, long(font.bold()));
    SendScintilla(SCI_STYLESETITALIC, style, long(font.italic()));
}

void TSynEdit::applyPlainStyles()
{
    if (lexer())
        return;
    setStyleFont(STYLE_DEFAULT, m_font);
    SendScintilla(SCI_STYLESETCHARACTERSET, STYLE_DEFAULT, SC_CHARSET_EASTEUROPE);
    SendScintilla(SCI_STYLESETFORE, STYLE_DEFAULT, sciColour(m_fontColor));
    SendScintilla(SCI_STYLESETBACK, STYLE_DEFAULT, sciColour(m_background));
    SendScintilla(SCI_STYLECLEARALL);
    applyGutter();
}

void TSynEdit::setEditorFont(const QFont &font)
{
    m_font = font;
    if (lexer())
        lexer()->setFont(font);
    applyPlainStyles();
}

void TSynEdit::setFontColor(const QColor &colour)
{
    m_fontColor = colour;
    applyPlainStyles();
}

void TSynEdit::setBackgroundColor(const QColor &colour)
{
    m_background = colour;
    if (lexer())
        lexer()->setPaper(colour);
    applyPlainStyles();
}

void TSynEdit::setHighlighter(QsciLexer *highlighter)
{
    if (highlighter)
        highlighter->setFont(m_font);
    setLexer(highlighter);
    applyPlainStyles();
    applyGutter();
}

QString TSynEdit::gutterLineNumber(int line) const
{
    QString number = QString::number(m_gutter.zeroStart ? line - 1 : line);
    if (m_gutter.leadingZeros)
        number = number.rightJustified(m_gutter.digitCount, QLatin1Char('0'));
    return number;
}

void TSynEdit::applyGutter()
{
    setStyleFont(STYLE_LINENUMBER, m_gutter.font);
    SendScintilla(SCI_STYLESETFORE, STYLE_LINENUMBER, sciColour(m_gutter.fontColor));
    const bool numbers = m_gutter.visible && m_gutter.showLineNumbers;
    const bool custom = m_gutter.leadingZeros || m_gutter.zeroStart;
    SendScintilla(SCI_SETMARGINTYPEN, kNumberMargin, custom ? SC_MARGIN_RTEXT : SC_MARGIN_NUMBER);
    const int digits = std::max<int>(m_gutter.digitCount, int(QString::number(lineCount()).size()));
    const QByteArray widest(digits, '9');
    const int width = numbers ? int(SendScintilla(SCI_TEXTWIDTH, STYLE_LINENUMBER, widest.constData())) +
                                    m_gutter.leftOffset + 4
                              : 0;
    if (SendScintilla(SCI_GETMARGINWIDTHN, kNumberMargin) != width)
        SendScintilla(SCI_SETMARGINWIDTHN, kNumberMargin, width);
    SendScintilla(SCI_SETMARGINTYPEN, kBookmarkMargin, SC_MARGIN_SYMBOL);
    SendScintilla(SCI_SETMARGINMASKN, kBookmarkMargin, kBookmarkMask);
    SendScintilla(SCI_SETMARGINMASKN, kNumberMargin, 0L);
    const int bookmarkWidth = m_gutter.visible ? 16 : 0;
    if (SendScintilla(SCI_GETMARGINWIDTHN, kBookmarkMargin) != bookmarkWidth)
        SendScintilla(SCI_SETMARGINWIDTHN, kBookmarkMargin, bookmarkWidth);
}

void TSynEdit::setGutter(const Gutter &gutter)
{
    m_gutter = gutter;
    m_gutter.digitCount = std::max(m_gutter.digitCount, 1);
    m_gutter.leftOffset = std::max(m_gutter.leftOffset, 0);
    setMarginsBackgroundColor(m_gutter.color);
    applyGutter();
    viewport()->update();
}

void TSynEdit::setExtraLineSpacing(int pixels)
{
    SendScintilla(SCI_SETEXTRAASCENT, pixels / 2);
    SendScintilla(SCI_SETEXTRADESCENT, pixels - pixels / 2);
}

void TSynEdit::setInsertCaret(CaretShape shape)
{
    m_insertCaret = shape;
    applyCaretShape();
}

void TSynEdit::setOverwriteCaret(CaretShape shape)
{
    m_overwriteCaret = shape;
    applyCaretShape();
}

// The control draws a line, a block, or (while overwriting) a bar under the character.
void TSynEdit::applyCaretShape()
{
    const CaretShape shape = insertMode() ? m_insertCaret : m_overwriteCaret;
    const bool block = shape == CaretShape::Block || shape == CaretShape::HalfBlock;
    SendScintilla(SCI_SETCARETSTYLE, block ? CARETSTYLE_BLOCK : CARETSTYLE_LINE);
    SendScintilla(SCI_SETCARETWIDTH, shape == CaretShape::HorizontalLine ? 1 : 2);
}

void TSynEdit::setOptions(Options options)
{
    m_options = options;
    SendScintilla(SCI_SETVIRTUALSPACEOPTIONS,
                  SCVS_RECTANGULARSELECTION | ((options & ScrollPastEol) ? SCVS_USERACCESSIBLE : 0));
    viewport()->setAcceptDrops(options & DragDropEditing);
    if (!(options & ScrollHint))
        QToolTip::hideText();
}

void TSynEdit::setRightEdge(int column)
{
    setEdgeMode(column > 0 ? EdgeLine : EdgeNone);
    setEdgeColumn(std::max(column, 0));
}

void TSynEdit::setRightEdgeColor(const QColor &colour)
{
    setEdgeColor(colour);
}

void TSynEdit::setSelectedColors(const QColor &foreground, const QColor &background)
{
    setSelectionForegroundColor(foreground);
    setSelectionBackgroundColor(background);
}

void TSynEdit::setMaxLeftChar(int columns)
{
    m_maxLeftChar = std::max(columns, 1);
    const long width = long(m_maxLeftChar) * SendScintilla(SCI_TEXTWIDTH, STYLE_DEFAULT, "M");
    if (SendScintilla(SCI_GETSCROLLWIDTH) < width)
        SendScintilla(SCI_SETSCROLLWIDTH, width);
}

TSynEdit::Token TSynEdit::tokenAt(const BufferCoord &pos) const
{
    Token token;
    token.start = pos;
    long virt = 0;
    const long p = positionOf(pos, &virt);
    const long start = lineStart(pos.line);
    const long end = lineEnd(pos.line);
    if (virt > 0 || p >= end)
        return token;
    if (lexer() && SendScintilla(SCI_GETENDSTYLED) <= p)
        SendScintilla(SCI_COLOURISE, SendScintilla(SCI_GETENDSTYLED), end);
    const int style = int(SendScintilla(SCI_GETSTYLEAT, p));
    long a = p;
    while (a > start && SendScintilla(SCI_GETSTYLEAT, a - 1) == style)
        --a;
    long b = p;
    while (b < end && SendScintilla(SCI_GETSTYLEAT, b) == style)
        ++b;
    token.text = range(a, b);
    token.start = coordOf(a);
    token.style = style;
    if (QsciLexer *lex = lexer()) {
        token.attribute = lex->description(style);
        token.foreground = lex->color(style);
        token.font = lex->font(style);
    } else {
        token.foreground = m_fontColor;
        token.font = m_font;
    }
    return token;
}

QString TSynEdit::highlighterAttributeAt(const BufferCoord &pos) const
{
    return tokenAt(pos).attribute;
}

// ---- search and replace ----

namespace {

struct CharTables {
    std::array<char, 256> lower{};
    std::array<bool, 256> word{};
};

const CharTables &charTables()
{
    static const CharTables tables = [] {
        CharTables t;
        for (int b = 0; b < 256; ++b) {
            const QChar ch = platform::cp1250::toUnicode(static_cast<unsigned char>(b));
            t.lower[b] = char(platform::cp1250::fromUnicode(ch.toLower()));
            t.word[b] = ch.isLetterOrNumber() || ch == QLatin1Char('_');
        }
        return t;
    }();
    return tables;
}

// Finds a needle in one byte per character text (the scope seen through the Windows-1250
// table), so that case folding covers the Polish letters too.
class ScopeFinder {
public:
    ScopeFinder(QByteArray haystack, QByteArray needle, bool matchCase, bool wholeWord)
        : m_text(std::move(haystack)), m_needle(std::move(needle)), m_wholeWord(wholeWord)
    {
        if (!matchCase) {
            const CharTables &t = charTables();
            for (char &c : m_text)
                c = t.lower[static_cast<unsigned char>(c)];
            for (char &c : m_needle)
                c = t.lower[static_cast<unsigned char>(c)];
        }
    }
    qsizetype size() const { return m_text.size(); }
    qsizetype needleSize() const { return m_needle.size(); }
    // The first match starting at from or later, or (backwards) the last one ending at from or before.
    qsizetype find(qsizetype from, bool backwards) const
    {
        qsizetype at = backwards ? from - m_needle.size() : from;
        while (at >= 0 && at <= m_text.size()) {
            at = backwards ? QByteArrayView(m_text).lastIndexOf(m_needle, at)
                           : QByteArrayView(m_text).indexOf(m_needle, at);
            if (at < 0 || !m_wholeWord || isWhole(at))
                return at;
            at += backwards ? -1 : 1;
        }
        return -1;
    }

private:
    bool isWhole(qsizetype at) const
    {
        const CharTables &t = charTables();
        const qsizetype end = at + m_needle.size();
        return (at == 0 || !t.word[static_cast<unsigned char>(m_text[at - 1])]) &&
               (end >= m_text.size() || !t.word[static_cast<unsigned char>(m_text[end])]);
    }

    QByteArray m_text;
    QByteArray m_needle;
    bool m_wholeWord;
};

}  // namespace

int TSynEdit::searchReplace(const QByteArray &search, const QByteArray &replacement, SearchOptions options)
{
    if (search.isEmpty())
        return 0;
    const QByteArray with = platform::cp1250::toUtf8(replacement);
    const bool backwards = options & Backwards;
    const bool replacing = options & Replace;
    bool replaceAll = options & ReplaceAll;
    bool prompt = options & Prompt;
    const long main = SendScintilla(SCI_GETMAINSELECTION);
    const long selFrom = SendScintilla(SCI_GETSELECTIONNSTART, main);
    const long selTo = SendScintilla(SCI_GETSELECTIONNEND, main);
    const bool inSelection = (options & SelectedOnly) && selFrom != selTo;
    const long lo = inSelection ? selFrom : 0;
    const long hi = inSelection ? selTo : docLength();
    long start = 0;
    if ((options & EntireScope) || inSelection)
        start = backwards ? hi : lo;
    else
        start = std::clamp(backwards ? selFrom : selTo, lo, hi);

    const ScopeFinder finder(range(lo, hi), search, options & MatchCase, options & WholeWord);
    // Text index and document position of one known place; the document may change behind it.
    qsizetype anchorIndex = SendScintilla(SCI_COUNTCHARACTERS, lo, start);
    long anchorPos = start;
    qsizetype at = anchorIndex;
    const auto positionOfIndex = [&](qsizetype index) {
        return index == anchorIndex ? anchorPos : SendScintilla(SCI_POSITIONRELATIVE, anchorPos, long(index - anchorIndex));
    };

    int found = 0;
    int replaced = 0;
    beginUndoBlock();
    for (;;) {
        const qsizetype index = finder.find(at, backwards);
        if (index < 0)
            break;
        const long m = positionOfIndex(index);
        const long mEnd = SendScintilla(SCI_POSITIONRELATIVE, m, long(finder.needleSize()));
        ++found;
        SendScintilla(SCI_SETSELECTION, backwards ? m : mEnd, backwards ? mEnd : m);
        SendScintilla(SCI_SCROLLCARET);
        if (!replacing)
            break;
        ReplaceAction action = ReplaceAction::Replace;
        if (prompt) {
            const BufferCoord where = coordOf(m);
            emit replaceText(range(m, mEnd), replacement, where.line, where.column, action);
        }
        if (action == ReplaceAction::Cancel)
            break;
        if (action == ReplaceAction::Skip) {
            anchorIndex = index;
            anchorPos = m;
            at = backwards ? index : index + finder.needleSize();
            continue;
        }
        if (action == ReplaceAction::ReplaceAll) {
            replaceAll = true;
            prompt = false;
        }
        replaceRange(m, mEnd, with);
        ++replaced;
        setCaretPosition(m + with.size(), 0);
        // Going forward the text after the match keeps its index in the scope copy;
        // going backward only the text before it is searched.
        anchorIndex = backwards ? index : index + finder.needleSize();
        anchorPos = backwards ? m : m + with.size();
        at = backwards ? index : index + finder.needleSize();
        if (!replaceAll)
            break;
    }
    endUndoBlock();
    return replacing ? replaced : (found > 0 ? 1 : 0);
}

// ---- bookmarks ----

void TSynEdit::setBookmark(int number, const BufferCoord &pos)
{
    if (number < 0 || number >= BookmarkCount)
        return;
    bool accept = true;
    emit placeBookmark(number, pos, accept);
    if (!accept)
        return;
    SendScintilla(SCI_MARKERDELETEALL, number);
    SendScintilla(SCI_MARKERADD, std::clamp(pos.line, 1, int(SendScintilla(SCI_GETLINECOUNT))) - 1, number);
    m_bookmarkColumns[number] = std::max(pos.column, 1);
}

void TSynEdit::clearBookmark(int number)
{
    if (number >= 0 && number < BookmarkCount)
        SendScintilla(SCI_MARKERDELETEALL, number);
}

bool TSynEdit::getBookmark(int number, BufferCoord &pos) const
{
    if (number < 0 || number >= BookmarkCount)
        return false;
    const long line = SendScintilla(SCI_MARKERNEXT, 0L, 1L << number);
    if (line < 0)
        return false;
    pos = {int(line) + 1, m_bookmarkColumns[number]};
    return true;
}

bool TSynEdit::gotoBookmark(int number)
{
    BufferCoord pos;
    if (!getBookmark(number, pos))
        return false;
    setCaretXY(pos);
    return true;
}

// ---- keys ----

void TSynEdit::addKeystroke(QKeyCombination keys, int command)
{
    m_keystrokes.insert(keys, command);
}

void TSynEdit::removeKeystroke(QKeyCombination keys)
{
    m_keystrokes.remove(keys);
}

void TSynEdit::keyPressEvent(QKeyEvent *event)
{
    int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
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

    const QString typed = event->text();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    if (typed.size() == 1 && ctrl == alt && (typed[0].isPrint() || QByteArrayView("\r\b\t\x1b").contains(char(typed[0].unicode())))) {
        bool ok = false;
        const char byte = char(platform::cp1250::fromUnicode(typed[0], &ok));
        if (ok) {
            char ch = byte;
            emit keyPressed(ch);
            if (ch == 0) {
                event->accept();
                return;
            }
            if (ch != byte) {
                event->accept();
                const QChar replacement = platform::cp1250::toUnicode(static_cast<unsigned char>(ch));
                if (ch == '\r')
                    SendScintilla(SCI_NEWLINE);
                else if (ch == '\t')
                    SendScintilla(SCI_TAB);
                else if (ch == '\b')
                    SendScintilla(SCI_DELETEBACK);
                else if (replacement.isPrint()) {
                    QKeyEvent changed(QEvent::KeyPress, event->key(), event->modifiers(), QString(replacement));
                    QsciScintilla::keyPressEvent(&changed);
                } else if (ch != '\x1b') {
                    setSelText(QByteArray(1, ch));
                }
                if (!(m_options & GroupUndo)) {
                    beginUndoBlock();
                    endUndoBlock();
                }
                return;
            }
        }
    }
    QsciScintilla::keyPressEvent(event);
    if (!(m_options & GroupUndo)) {
        // An empty undo step ends the current one, so each key is undone on its own.
        beginUndoBlock();
        endUndoBlock();
    }
    checkStatus();
}

void TSynEdit::keyReleaseEvent(QKeyEvent *event)
{
    int key = event->key();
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
    if (event->buttons())
        m_mouseMoved = true;
    emit mouseMoved(event->modifiers(), event->position().toPoint());
    QsciScintilla::mouseMoveEvent(event);
}

void TSynEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QsciScintilla::mouseReleaseEvent(event);
    emit mouseUp(event->button(), event->modifiers(), event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void TSynEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    QsciScintilla::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void TSynEdit::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_popupMenu) {
        QsciScintilla::contextMenuEvent(event);
        return;
    }
    event->accept();
    m_popupMenu->popup(event->globalPos());
}

// ---- painting ----

int TSynEdit::markerForBackground(const QColor &colour)
{
    const QRgb rgb = colour.rgb();
    qsizetype index = m_backgroundMarkers.indexOf(rgb);
    if (index < 0) {
        if (m_backgroundMarkers.size() < kBackgroundMarkerCount) {
            m_backgroundMarkers.append(rgb);
            index = m_backgroundMarkers.size() - 1;
        } else {
            index = kBackgroundMarkerCount - 1;
            m_backgroundMarkers[index] = rgb;
        }
        SendScintilla(SCI_MARKERDEFINE, kFirstBackgroundMarker + index, SC_MARK_BACKGROUND);
        SendScintilla(SCI_MARKERSETBACK, kFirstBackgroundMarker + index, sciColour(colour));
    }
    return kFirstBackgroundMarker + int(index);
}

// Brings the gutter numbers and the special line colours of the lines on screen up to date.
// Only differences are written, so the repaint they cause finds nothing more to do.
void TSynEdit::refreshVisibleLines()
{
    const bool customNumbers = m_gutter.visible && m_gutter.showLineNumbers && (m_gutter.leadingZeros || m_gutter.zeroStart);
    static const QMetaMethod colourSignal = QMetaMethod::fromSignal(&TSynEdit::specialLineColors);
    const bool colours = isSignalConnected(colourSignal);
    if (!customNumbers && !colours && m_backgroundMarkers.isEmpty())
        return;
    const int total = int(SendScintilla(SCI_GETLINECOUNT));
    const int first = topLine();
    const int last = std::min(total, first + linesInWindow() + 1);
    constexpr int poolMask = ((1 << kBackgroundMarkerCount) - 1) << kFirstBackgroundMarker;
    for (int line = first; line <= last; ++line) {
        const long sciLine = line - 1;
        if (customNumbers) {
            const QByteArray want = gutterLineNumber(line).toLatin1();
            QByteArray have(int(SendScintilla(SCI_MARGINGETTEXT, sciLine, static_cast<void *>(nullptr))), '\0');
            if (!have.isEmpty())
                SendScintilla(SCI_MARGINGETTEXT, static_cast<unsigned long>(sciLine), static_cast<void *>(have.data()));
            if (have != want) {
                SendScintilla(SCI_MARGINSETTEXT, static_cast<uintptr_t>(sciLine), want.constData());
                SendScintilla(SCI_MARGINSETSTYLE, sciLine, STYLE_LINENUMBER);
            }
        }
        bool special = false;
        QColor foreground;
        QColor background;
        if (colours)
            emit specialLineColors(line, special, foreground, background);
        const int wantMarker = special && background.isValid() ? markerForBackground(background) : -1;
        const int markers = int(SendScintilla(SCI_MARKERGET, sciLine)) & poolMask;
        if (markers != (wantMarker < 0 ? 0 : 1 << wantMarker)) {
            for (int m = kFirstBackgroundMarker; m < kFirstBackgroundMarker + kBackgroundMarkerCount; ++m)
                if (markers & (1 << m))
                    SendScintilla(SCI_MARKERDELETE, sciLine, m);
            if (wantMarker >= 0)
                SendScintilla(SCI_MARKERADD, sciLine, wantMarker);
        }
        const long start = lineStart(line);
        const long end = lineEnd(line);
        if (end <= start)
            continue;
        const long wantValue = special && foreground.isValid() ? (SC_INDICVALUEBIT | sciColour(foreground)) : 0;
        const long haveValue = SendScintilla(SCI_INDICATORVALUEAT, kForegroundIndicator, start);
        const bool whole = SendScintilla(SCI_INDICATOREND, kForegroundIndicator, start) >= end;
        if (haveValue != wantValue || (wantValue && !whole)) {
            SendScintilla(SCI_SETINDICATORCURRENT, kForegroundIndicator);
            SendScintilla(SCI_INDICATORCLEARRANGE, start, end - start);
            if (wantValue) {
                SendScintilla(SCI_SETINDICATORVALUE, wantValue);
                SendScintilla(SCI_INDICATORFILLRANGE, start, end - start);
            }
        }
    }
}

void TSynEdit::paintEvent(QPaintEvent *event)
{
    refreshVisibleLines();
    static const QMetaMethod transientSignal = QMetaMethod::fromSignal(&TSynEdit::paintTransient);
    const bool transient = isSignalConnected(transientSignal);
    if (transient) {
        QPainter painter(viewport());
        emit paintTransient(painter, TransientType::Before);
    }
    QsciScintilla::paintEvent(event);
    if (transient) {
        QPainter painter(viewport());
        emit paintTransient(painter, TransientType::After);
    }
}

void TSynEdit::showScrollHint(int value)
{
    if (!(m_options & ScrollHint))
        return;
    const int line = int(SendScintilla(SCI_DOCLINEFROMVISIBLE, value)) + 1;
    QToolTip::showText(QCursor::pos(), QString::asprintf("Linia: %d", line), this);
}
