/*
 * Carries text between callers and the control. The control holds UTF-8, while callers pass and
 * receive the document's own bytes, Windows-1250 or UTF-8 as m_byteForm says; toControl and
 * appendToControl convert on the way in, range and text() on the way out. The line list counts
 * lines from 1 and turns them into positions, which are UTF-8 byte offsets, for replaceRange.
 * Edits open a ChangeScope before touching the control and group their work in an undo block;
 * loadText instead leaves no undo history.
 */
#include "platform/editor/synedit.h"

#include "platform/editor/synedit_internal.h"
#include "platform/system/whole_save.h"
#include "platform/text/cp1250.h"
#include "platform/text/cp1250_utf8.h"
#include "platform/text/text_lines.h"

#include <QAccessible>
#include <QFile>
#include <algorithm>

using namespace synedit;

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

}  // namespace

// ---- the line list ----

QList<QByteArray> TSynEditLines::split(const QByteArray &text) { return platform::splitLines(text); }

// The control reports at least one line and counts the empty one after a final line end; the list
// counts neither. So an empty document has 0 lines, "a\r\n" has 1 although the control says 2, and
// "a\r\nb" has 2.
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
    TSynEdit::ChangeScope scope(m_editor);
    // Rewriting the caret's line keeps the caret's column, clamped to the new line's end.
    const BufferCoord caret = m_editor->caretXY();
    const bool caretLine = caret.line == i;
    m_editor->beginUndoBlock();
    m_editor->replaceRange(m_editor->lineStart(i), m_editor->lineEnd(i), m_editor->toControl(text));
    m_editor->endUndoBlock();
    // Columns start at 1, so the place after the last character is the length plus one: a caret at
    // column 10 on a line rewritten to 3 characters lands at column 4.
    if (caretLine)
        m_editor->setCaretXY({i, std::min(caret.column, m_editor->characters(text) + 1)});
}

// Keeps the document's ending as it was. After a final line end the text fills the empty last line
// and brings its own line end; after an unfinished line the line end goes in first. With CR LF,
// adding "b" to "a\r\n" gives "a\r\nb\r\n", and adding it to "a" gives "a\r\nb".
void TSynEditLines::add(const QByteArray &text)
{
    const long len = m_editor->docLength();
    const int n = int(m_editor->SendScintilla(Sci::SCI_GETLINECOUNT));
    const QByteArray utf8 = m_editor->toControl(text);
    TSynEdit::ChangeScope scope(m_editor);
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
    TSynEdit::ChangeScope scope(m_editor);
    m_editor->beginUndoBlock();
    m_editor->replaceRange(at, at, m_editor->toControl(text) + m_editor->eol());
    m_editor->endUndoBlock();
}

void TSynEditLines::remove(int i)
{
    if (i < 1 || i > count())
        return;
    const int n = int(m_editor->SendScintilla(Sci::SCI_GETLINECOUNT));
    TSynEdit::ChangeScope scope(m_editor);
    m_editor->beginUndoBlock();
    if (i < n)
        m_editor->replaceRange(m_editor->lineStart(i), m_editor->lineStart(i + 1), {});
    else
        m_editor->replaceRange(i > 1 ? m_editor->lineEnd(i - 1) : 0, m_editor->docLength(), {});
    m_editor->endUndoBlock();
}

// Puts the given lines in place of first to last, both included and clamped to the list; an empty
// range changes nothing. The line end after the last replaced line stays, so the joined text
// carries line ends only between its lines. An empty list removes the lines, while a list holding
// one empty line leaves an empty line behind.
void TSynEditLines::replace(int first, int last, const QList<QByteArray> &lines)
{
    first = std::max(first, 1);
    last = std::min(last, count());
    if (first > last)
        return;
    QByteArray utf8;
    const QByteArray eol = m_editor->eol();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            utf8 += eol;
        m_editor->appendToControl(lines[i].constData(), lines[i].size(), utf8);
    }
    long from = m_editor->lineStart(first);
    long to = m_editor->lineEnd(last);
    // No lines left: the range goes with the line end after it, or else the one before it.
    if (lines.isEmpty()) {
        if (last < int(m_editor->SendScintilla(Sci::SCI_GETLINECOUNT)))
            to = m_editor->lineStart(last + 1);
        else if (first > 1)
            from = m_editor->lineEnd(first - 1);
    }
    TSynEdit::ChangeScope scope(m_editor);
    m_editor->beginUndoBlock();
    m_editor->replaceRange(from, to, utf8);
    m_editor->endUndoBlock();
    m_editor->setCaretPosition(m_editor->lineStart(first), 0);
}

void TSynEditLines::clear() { m_editor->setText({}); }

QByteArray TSynEditLines::text() const { return m_editor->text(); }

void TSynEditLines::setText(const QByteArray &text) { m_editor->setText(text); }

bool TSynEditLines::loadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The whole file is read and checked before the document is touched, so a failed read leaves
    // the current text in place.
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    m_editor->loadText(bytes);
    return true;
}

bool TSynEditLines::saveToFile(const QString &path) const { return platform::saveWhole(path, m_editor->text(), false); }

// ---- bytes in and out of the control ----
QByteArray TSynEdit::rangeUtf8(long from, long to) const
{
    if (to <= from)
        return {};
    // The pointer leads into the control's own buffer and holds only until the control is called
    // again, so the bytes are copied at once.
    const auto *p = reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, from, to - from));
    return QByteArray(p, to - from);
}

QByteArray TSynEdit::range(long from, long to) const
{
    QByteArray out;
    if (to <= from)
        return out;
    // The length counts UTF-8 bytes in the control, so a Windows-1250 result can be shorter than
    // to - from: a Polish letter takes two bytes there and one here.
    const auto *p = reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, from, to - from));
    if (m_byteForm == ByteForm::Utf8)
        out = QByteArray(p, to - from);
    else
        platform::cp1250::appendFromUtf8(p, to - from, out);
    return out;
}

QByteArray TSynEdit::toControl(const QByteArray &bytes) const
{
    return m_byteForm == ByteForm::Utf8 ? bytes : platform::cp1250::toUtf8(bytes);
}

void TSynEdit::appendToControl(const char *bytes, qsizetype size, QByteArray &out) const
{
    if (m_byteForm == ByteForm::Utf8)
        out.append(bytes, size);
    else
        platform::cp1250::appendUtf8(bytes, size, out);
}

qsizetype TSynEdit::controlSize(const char *bytes, qsizetype size) const
{
    return m_byteForm == ByteForm::Utf8 ? size : platform::cp1250::utf8Size(bytes, size);
}

int TSynEdit::characters(const QByteArray &bytes) const
{
    if (m_byteForm != ByteForm::Utf8)
        return int(bytes.size());
    int n = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted: C5 BC 61 has three
    // bytes and two characters.
    for (const char c : bytes)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

QByteArray TSynEdit::fromWindows1250(const QByteArray &text) const
{
    return m_byteForm == ByteForm::Utf8 ? platform::cp1250::toUtf8(text) : text;
}

QByteArray TSynEdit::toWindows1250(const QByteArray &bytes) const
{
    return m_byteForm == ByteForm::Utf8 ? platform::cp1250::fromUtf8(bytes) : bytes;
}

QByteArray TSynEdit::lineCharacters(int i) const { return toWindows1250(lines().line(i)); }

QString TSynEdit::textOf(const QByteArray &bytes) const
{
    if (m_byteForm == ByteForm::Utf8)
        return QString::fromUtf8(bytes);
    // The letters table types Windows-1250 into the document's code page; read it backwards.
    std::array<unsigned char, 256> windows1250{};
    // Bytes start out standing for themselves, and the typed table then overrides those it moves.
    // If typed[0xA5] were 0xA1, a 0xA1 in the document would read as Windows-1250 0xA5. Where two
    // entries share a target, the higher one wins.
    for (int b = 0; b < 256; ++b)
        windows1250[b] = static_cast<unsigned char>(b);
    for (int c = 0; c < 256; ++c)
        if (m_letters.typed[c] != c)
            windows1250[m_letters.typed[c]] = static_cast<unsigned char>(c);
    QByteArray text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = char(windows1250[static_cast<unsigned char>(bytes[i])]);
    return platform::cp1250::decode(text);
}

QByteArray TSynEdit::bytesOf(const QString &text) const
{
    return m_byteForm == ByteForm::Utf8 ? text.toUtf8() : typedText(platform::cp1250::encode(text));
}

// Changes only how bytes are read and written from now on; text already in the control is not
// converted. Choose the form before setText or loadText, since it decides how their bytes go in
// and whether a byte-order mark is recognised. Leaving UTF-8 forgets the mark, so a later return
// to UTF-8 does not bring it back.
void TSynEdit::setByteForm(ByteForm form)
{
    m_byteForm = form;
    m_letters = form == ByteForm::Utf8 ? TSynEditLetters::utf8Text() : TSynEditLetters::windows1250();
    if (form != ByteForm::Utf8)
        m_byteOrderMark = false;
}

void TSynEdit::replaceRange(long from, long to, const QByteArray &utf8)
{
    // The range and the text must already be in the control's terms: UTF-8 byte positions and
    // UTF-8 bytes. The size is passed along, so zero bytes in the text do not cut it short.
    SendScintilla(SCI_SETTARGETRANGE, from, to);
    SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(utf8.size()), utf8.constData());
}

void TSynEdit::replaceSpan(const BufferCoord &from, const BufferCoord &to, const QByteArray &text)
{
    const long a = positionOf(from);
    // An end before the start is pulled up to it, so a reversed span inserts at from and deletes
    // nothing.
    const long b = std::max(a, positionOf(to));
    ChangeScope scope(this);
    beginUndoBlock();
    replaceRange(a, b, toControl(text));
    endUndoBlock();
}

BufferCoord TSynEdit::coordOfOffset(const QByteArray &text, qsizetype offset) const
{
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    int line = 1;
    qsizetype start = 0;
    for (qsizetype i = 0; i < offset; ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        if (i >= offset)
            break;  // inside a CR LF pair: the place is the line's end
        ++line;
        start = i + 1;
    }
    return {line, columnOfByte(line, int(offset - start))};
}

// Whole texts go in without notices at all, in pieces; the change is noted once for the whole.
void TSynEdit::appendChunked(QByteArrayView bytes)
{
    const long at = docLength();
    const bool accessible = QAccessible::isActive();
    // Taken before the append and only when accessibility is active, as the inserted text begins
    // at the old end of the document.
    const qint64 offset = accessible ? characterOffsetOf(at) : 0;
    // Room for exactly the text in the control's UTF-8: appended piece by piece, the control
    // would grow its buffers by a sixth each time they filled. A large page then holds no
    // memory it does not use; the first edit makes the control grow them once.
    const qsizetype size = controlSize(bytes.constData(), bytes.size());
    SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(at + size + 1024));
    SendScintilla(SCI_SETMODEVENTMASK, 0L);
    QByteArray piece;
    for (qsizetype from = 0; from < bytes.size();) {
        // The size is a first guess, moved so that the cut falls between characters. If the cut
        // would part C5 from BC, n drops by one and both bytes open the next piece. Stopping at n
        // == 1 keeps the loop moving through malformed runs of continuation bytes.
        qsizetype n = std::min(kChunk, bytes.size() - from);
        // Keep CR LF pairs whole, so the control never sees half a line end.
        if (from + n < bytes.size() && bytes[from + n - 1] == '\r')
            ++n;
        // Nor half a UTF-8 character.
        if (m_byteForm == ByteForm::Utf8)
            while (from + n < bytes.size() && n > 1 && (static_cast<unsigned char>(bytes[from + n]) & 0xC0) == 0x80)
                --n;
        piece.clear();
        appendToControl(bytes.constData() + from, n, piece);
        SendScintilla(SCI_APPENDTEXT, static_cast<uintptr_t>(piece.size()), piece.constData());
        from += n;
    }
    SendScintilla(SCI_SETMODEVENTMASK, kModificationNotices);
    // Set by hand, because the control sent no notice of the insertion while its event mask was 0.
    m_changePending = true;
    if (accessible && docLength() > at) {
        takePendingInsertion();
        AccessibleChange change;
        change.offset = offset;
        change.position = at;
        change.length = docLength() - at;
        m_accessibleChanges.append(change);
    }
}

QByteArray TSynEdit::eol() const
{
    switch (eolMode()) {
    case EolUnix:
        return "\n";
    case EolMac:
        return "\r";
    default:
        return "\r\n";
    }
}
// ---- text ----

QByteArray TSynEdit::text() const
{
    QByteArray out;
    const long len = docLength();
    const auto *p = reinterpret_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    if (m_byteForm == ByteForm::Utf8) {
        // The three extra bytes leave room for the byte-order mark that withoutMark took off.
        out.reserve(len + 3);
        if (m_byteOrderMark)
            out.append(kByteOrderMark);
        out.append(p, len);
    } else {
        platform::cp1250::appendFromUtf8(p, len, out);
    }
    return out;
}

// The text less a UTF-8 byte-order mark at its start, which sets byteOrderMark().
QByteArrayView TSynEdit::withoutMark(const QByteArray &text)
{
    // Set afresh for each text, so one without a mark clears what an earlier one left. The view
    // returned points into the caller's bytes, which must outlive it.
    m_byteOrderMark = m_byteForm == ByteForm::Utf8 && text.startsWith(kByteOrderMark);
    return m_byteOrderMark ? QByteArrayView(text).sliced(3) : QByteArrayView(text);
}

void TSynEdit::toStart()
{
    // The caret to the start and the view to the top left. Where the caret stands is asked
    // only on a short first line: the answer lays out the whole line, seconds on a line of
    // megabytes (a compressed page).
    SendScintilla(SCI_SETEMPTYSELECTION, 0L);
    SendScintilla(SCI_SETFIRSTVISIBLELINE, 0L);
    SendScintilla(SCI_SETXOFFSET, 0L);
    constexpr long kShortLine = 64 * 1024;
    if (SendScintilla(SCI_LINELENGTH, 0L) <= kShortLine)
        SendScintilla(SCI_CHOOSECARETX);  // Up and Down keep the first column
}

// Replaces the text as an edit: clearing and appending share one undo block, so a single undo
// takes back both.
void TSynEdit::setText(const QByteArray &text)
{
    ChangeScope scope(this);
    beginUndoBlock();
    SendScintilla(SCI_CLEARALL);
    appendChunked(withoutMark(text));
    endUndoBlock();
    toStart();
}

void TSynEdit::loadText(const QByteArray &text)
{
    ChangeScope scope(this);
    // Loading is not an edit. Collection is off while the text changes, and clearUndo then drops
    // the older steps, whose positions belong to the previous text. The document is marked
    // unmodified last, after the changes that would mark it again.
    SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
    SendScintilla(SCI_CLEARALL);
    appendChunked(withoutMark(text));
    SendScintilla(SCI_SETUNDOCOLLECTION, 1);
    clearUndo();
    toStart();
    setModified(false);
}

QByteArray TSynEdit::lineText() const { return lines().line(caretY()); }

QByteArray TSynEdit::linesText(int first, int last) const
{
    // Inner line ends are included, the one after the last line is not. A range wholly outside the
    // list gives an empty result.
    if (last < first || last < 1 || first > lines().count())
        return {};
    return range(lineStart(first), lineEnd(last));
}

int TSynEdit::lineLength(int i) const
{
    const long total = SendScintilla(SCI_GETLINECOUNT);
    if (i < 1 || i > total)
        return 0;
    const long line = i - 1;
    if (line + 1 == total)
        return int(characterCount()
                   - qint64(SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF32)));
    // The next line's first character less the line end (whose characters are single bytes).
    const qint64 next = SendScintilla(SCI_INDEXPOSITIONFROMLINE, line + 1, SC_LINECHARACTERINDEX_UTF32);
    const qint64 here = SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF32);
    return int(next - here - (lineStart(i + 1) - lineEnd(i)));
}

void TSynEdit::setLineText(const QByteArray &text)
{
    ChangeScope scope(this);
    if (lines().count() == 0)
        lines().add(text);
    else
        lines().setLine(caretY(), text);
}
