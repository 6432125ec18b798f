#include "platform/editor/synedit.h"

#include "platform/editor/synedit_internal.h"
#include "platform/text/cp1250_utf8.h"

using namespace synedit;

// ---- search and replace ----

namespace {

// Finds a needle in one byte per character text (the scope as the document's bytes), folding
// case and telling word characters by the document's code page.
class ScopeFinder {
public:
    ScopeFinder(QByteArray haystack, QByteArray needle, bool matchCase, bool wholeWord, const TSynEditLetters &letters)
        : m_text(std::move(haystack)), m_needle(std::move(needle)), m_wholeWord(wholeWord), m_letters(letters)
    {
        if (!matchCase) {
            for (char &c : m_text)
                c = char(letters.lower[static_cast<unsigned char>(c)]);
            for (char &c : m_needle)
                c = char(letters.lower[static_cast<unsigned char>(c)]);
        }
    }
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
        const qsizetype end = at + m_needle.size();
        return (at == 0 || !m_letters.word[static_cast<unsigned char>(m_text[at - 1])]) &&
               (end >= m_text.size() || !m_letters.word[static_cast<unsigned char>(m_text[end])]);
    }

    QByteArray m_text;
    QByteArray m_needle;
    bool m_wholeWord;
    const TSynEditLetters &m_letters;
};

}  // namespace

QByteArray TSynEdit::typedText(const QByteArray &text) const
{
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = char(m_letters.typed[static_cast<unsigned char>(text[i])]);
    return out;
}

namespace {

// The bookmarks' lines, put back after a rewrite that keeps every line where it was.
class KeptBookmarks {
public:
    explicit KeptBookmarks(QsciScintillaBase &editor) : m_editor(editor)
    {
        for (int n = 0; n < TSynEdit::BookmarkCount; ++n)
            m_lines[n] = m_editor.SendScintilla(Sci::SCI_MARKERNEXT, 0L, 1L << n);
    }
    ~KeptBookmarks()
    {
        for (int n = 0; n < TSynEdit::BookmarkCount; ++n) {
            m_editor.SendScintilla(Sci::SCI_MARKERDELETEALL, n);
            if (m_lines[n] >= 0)
                m_editor.SendScintilla(Sci::SCI_MARKERADD, m_lines[n], n);
        }
    }

private:
    QsciScintillaBase &m_editor;
    std::array<long, TSynEdit::BookmarkCount> m_lines{};
};

bool holdsLineEnd(const QByteArray &text)
{
    return text.contains('\r') || text.contains('\n');
}

}  // namespace

// One pass over a copy of the scope: matches are found in the copy and replaced in the
// control going on from the last one, so a run costs time in proportion to the scope, is one
// undo step, and sends changed() once at its end. Once no more questions are asked, the rest
// of the matches go in as one rewrite of the text from the first of them to the last.
int TSynEdit::searchReplace(const QByteArray &searchText, const QByteArray &replacementText, SearchOptions options)
{
    const bool typed = options & TypedText;
    const QByteArray search = typed ? typedText(searchText) : searchText;
    const QByteArray replacement = typed ? typedText(replacementText) : replacementText;
    if (search.isEmpty())
        return 0;
    const QByteArray with = platform::cp1250::toUtf8(replacement);
    const bool backwards = options & Backwards;
    const bool replacing = options & Replace;
    bool replaceAll = options & ReplaceAll;
    bool prompt = options & Prompt;
    long selFrom = 0;
    long selTo = 0;
    if (SendScintilla(SCI_SELECTIONISRECTANGLE)) {
        // A column block: the stream between its corners.
        const auto [first, last] = selectionBounds();
        selFrom = positionOf(first);
        selTo = std::max(positionOf(last), selFrom);
    } else {
        const long main = SendScintilla(SCI_GETMAINSELECTION);
        selFrom = SendScintilla(SCI_GETSELECTIONNSTART, main);
        selTo = SendScintilla(SCI_GETSELECTIONNEND, main);
    }
    const bool inSelection = (options & SelectedOnly) && selFrom != selTo;
    const long lo = inSelection ? selFrom : 0;
    const long hi = inSelection ? selTo : docLength();
    long start = 0;
    if ((options & EntireScope) || inSelection)
        start = backwards ? hi : lo;
    else
        start = std::clamp(backwards ? selFrom : selTo, lo, hi);

    const QByteArray scope = range(lo, hi);
    const ScopeFinder finder(scope, search, options & MatchCase, options & WholeWord, m_letters);
    const bool linesStay = !holdsLineEnd(search) && !holdsLineEnd(replacement);
    // Text index and document position of one known place; the document may change behind it.
    qsizetype anchorIndex = characterOffsetOf(start) - characterOffsetOf(lo);
    long anchorPos = start;
    qsizetype at = anchorIndex;
    const auto positionOfIndex = [&](qsizetype index) {
        return index == anchorIndex ? anchorPos : SendScintilla(SCI_POSITIONRELATIVE, anchorPos, long(index - anchorIndex));
    };

    int found = 0;
    int replaced = 0;
    long caret = -1;
    ChangeScope changes(this);
    beginUndoBlock();
    for (;;) {
        if (replacing && replaceAll && !prompt && linesStay) {
            // Every match left, in text order.
            QList<qsizetype> matches;
            for (qsizetype i = finder.find(at, backwards); i >= 0;
                 i = finder.find(backwards ? i : i + finder.needleSize(), backwards))
                matches.append(i);
            if (matches.isEmpty())
                break;
            if (backwards)
                std::reverse(matches.begin(), matches.end());
            const qsizetype first = matches.front();
            const qsizetype last = matches.back() + finder.needleSize();
            QByteArray rewritten;
            rewritten.reserve(last - first + matches.size() * std::max<qsizetype>(replacement.size() - search.size(), 0));
            qsizetype from = first;
            for (const qsizetype m : matches) {
                rewritten.append(scope.constData() + from, m - from);
                rewritten += replacement;
                from = m + finder.needleSize();
            }
            // The text from the anchor on is as in the copy: its places come from the line index.
            const qint64 base = characterOffsetOf(anchorPos) - anchorIndex;
            const long a = positionOfCharacter(base + first);
            const long b = positionOfCharacter(base + last);
            const QByteArray utf8 = platform::cp1250::toUtf8(rewritten);
            rewritten = QByteArray();
            // Room for the new text first, so the control does not grow its buffer by steps.
            SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(docLength() + std::max<long>(utf8.size() - (b - a), 0) + 1024));
            {
                KeptBookmarks bookmarks(*this);
                replaceRange(a, b, utf8);
            }
            replaced += int(matches.size());
            found += int(matches.size());
            caret = backwards ? a + with.size() : a + utf8.size();
            break;
        }
        const qsizetype index = finder.find(at, backwards);
        if (index < 0)
            break;
        const long m = positionOfIndex(index);
        const long mEnd = SendScintilla(SCI_POSITIONRELATIVE, m, long(finder.needleSize()));
        ++found;
        if (!replacing || prompt) {
            // The match is a stream selection, also after a column block.
            SendScintilla(SCI_SETEMPTYSELECTION, m);
            SendScintilla(SCI_SETSELECTION, backwards ? m : mEnd, backwards ? mEnd : m);
            SendScintilla(SCI_SCROLLCARET);
        }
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
        caret = m + with.size();
        // Going forward the text after the match keeps its index in the scope copy;
        // going backward only the text before it is searched.
        anchorIndex = backwards ? index : index + finder.needleSize();
        anchorPos = backwards ? m : m + with.size();
        at = backwards ? index : index + finder.needleSize();
        if (!replaceAll)
            break;
    }
    endUndoBlock();
    if (caret >= 0)
        setCaretPosition(caret, 0);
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
