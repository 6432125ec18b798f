#include "platform/editor/synedit.h"

#include "platform/editor/synedit_internal.h"
#include "platform/editor/text_capacity.h"
#include "platform/text/cp1250_utf8.h"

#include <QAccessible>

#include <optional>

using namespace synedit;

// ---- search and replace ----

namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The code point of the UTF-8 character at p (its bytes to *size); a malformed byte stands for
// itself, one character, as the control counts it, kept apart from any letter.
char32_t codePointAt(const char *p, const char *end, int *size)
{
    const auto b = static_cast<unsigned char>(*p);
    const int n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    bool whole = n > 0 && end - p >= n;
    for (int k = 1; whole && k < n; ++k)
        whole = continuation(p[k]);
    if (!whole) {
        *size = 1;
        return char32_t(0xDC00 + b);
    }
    char32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < n; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(p[k]) & 0x3F);
    *size = n;
    return cp;
}

bool unicodeWordCharacter(char32_t c) { return c == U'_' || QChar::isLetterOrNumber(c) || QChar::isMark(c); }

// UTF-8 text with each character in its case-folded form (one character for one).
QByteArray foldedUtf8(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    const char *p = text.data();
    const char *end = p + text.size();
    while (p < end) {
        const char c = *p;
        if (static_cast<unsigned char>(c) < 0x80) {
            out += c >= 'A' && c <= 'Z' ? char(c + 32) : c;
            ++p;
            continue;
        }
        int n = 1;
        const char32_t cp = codePointAt(p, end, &n);
        const char32_t small = cp >= 0xDC00 && cp <= 0xDCFF ? cp : QChar::toCaseFolded(cp);
        if (small == cp) {
            out.append(p, n);
        } else {
            const char32_t one[] = {small};
            out += QString::fromUcs4(one, 1).toUtf8();
        }
        p += n;
    }
    return out;
}

// Finds a needle in UTF-8 text (folded, for any case) in its bytes; the places asked and
// answered are characters, mapped to bytes by a cursor that goes on from the last place.
class Utf8ScopeFinder {
public:
    Utf8ScopeFinder(QByteArrayView scope, QByteArrayView needle, bool matchCase, bool wholeWord)
            : m_text(matchCase ? scope.toByteArray() : foldedUtf8(scope)),
              m_needle(matchCase ? needle.toByteArray() : foldedUtf8(needle)), m_wholeWord(wholeWord)
    {
        for (const char c : m_needle)
            m_needleChars += !continuation(c);
    }
    qsizetype needleSize() const { return m_needleChars; }
    qsizetype find(qsizetype from, bool backwards) const
    {
        if (m_needle.isEmpty())
            return -1;
        qsizetype at = byteOf(from);
        at = backwards ? at - m_needle.size() : at;
        const QByteArrayView text(m_text);
        while (at >= 0 && at <= text.size()) {
            const qsizetype hit = backwards ? text.lastIndexOf(m_needle, at) : text.indexOf(m_needle, at);
            if (hit < 0)
                return -1;
            if (!continuation(m_text[hit]) && (!m_wholeWord || isWhole(hit)))
                return characterOf(hit);
            at = hit + (backwards ? -1 : 1);
        }
        return -1;
    }

private:
    qsizetype byteOf(qsizetype character) const
    {
        while (m_character < character && m_byte < m_text.size()) {
            ++m_byte;
            while (m_byte < m_text.size() && continuation(m_text[m_byte]))
                ++m_byte;
            ++m_character;
        }
        while (m_character > character && m_byte > 0) {
            --m_byte;
            while (m_byte > 0 && continuation(m_text[m_byte]))
                --m_byte;
            --m_character;
        }
        return m_byte + (character - m_character);  // past the end: the characters beyond it
    }
    qsizetype characterOf(qsizetype byte) const
    {
        while (m_byte < byte) {
            ++m_byte;
            while (m_byte < byte && continuation(m_text[m_byte]))
                ++m_byte;
            ++m_character;
        }
        while (m_byte > byte) {
            --m_byte;
            while (m_byte > byte && continuation(m_text[m_byte]))
                --m_byte;
            --m_character;
        }
        return m_character;
    }
    bool wordAt(qsizetype byte) const
    {
        int n = 1;
        return unicodeWordCharacter(codePointAt(m_text.constData() + byte, m_text.constData() + m_text.size(), &n));
    }
    bool isWhole(qsizetype at) const
    {
        if (at > 0) {
            qsizetype lead = at - 1;
            while (lead > 0 && continuation(m_text[lead]))
                --lead;
            if (wordAt(lead))
                return false;
        }
        const qsizetype end = at + m_needle.size();
        return end >= m_text.size() || !wordAt(end);
    }

    QByteArray m_text;
    QByteArray m_needle;
    qsizetype m_needleChars = 0;
    bool m_wholeWord;
    mutable qsizetype m_character = 0;  // the cursor: a character and its first byte
    mutable qsizetype m_byte = 0;
};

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
        return (at == 0 || !m_letters.word[static_cast<unsigned char>(m_text[at - 1])])
               && (end >= m_text.size() || !m_letters.word[static_cast<unsigned char>(m_text[end])]);
    }

    QByteArray m_text;
    QByteArray m_needle;
    bool m_wholeWord;
    const TSynEditLetters &m_letters;
};

// The finder of either form, as the search loop uses it.
class Finder {
public:
    Finder(QByteArrayView scope, const QByteArray &needle, bool matchCase, bool wholeWord,
           const TSynEditLetters &letters)
    {
        if (letters.utf8)
            m_utf8.emplace(scope, needle, matchCase, wholeWord);
        else
            m_bytes.emplace(scope.toByteArray(), needle, matchCase, wholeWord, letters);
    }
    qsizetype needleSize() const { return m_utf8 ? m_utf8->needleSize() : m_bytes->needleSize(); }
    qsizetype find(qsizetype from, bool backwards) const
    {
        return m_utf8 ? m_utf8->find(from, backwards) : m_bytes->find(from, backwards);
    }

private:
    std::optional<ScopeFinder> m_bytes;
    std::optional<Utf8ScopeFinder> m_utf8;
};

}  // namespace

namespace {

using Places = QList<std::pair<long, long>>;

// The Windows-1250 byte of the UTF-8 character that starts at p.
unsigned char byteOfCharacter(const char *p, const char *end)
{
    if (static_cast<unsigned char>(*p) < 0x80)
        return static_cast<unsigned char>(*p);
    qsizetype n = 1;
    while (p + n < end && (static_cast<unsigned char>(p[n]) & 0xC0) == 0x80)
        ++n;
    QByteArray byte;
    platform::cp1250::appendFromUtf8(p, n, byte);
    return byte.isEmpty() ? 0 : static_cast<unsigned char>(byte[0]);
}

// Whether the UTF-8 character that starts at p is a word character by the letters.
bool wordCharacterAt(const char *p, const char *end, const TSynEditLetters &letters)
{
    if (letters.utf8) {
        int n = 1;
        return unicodeWordCharacter(codePointAt(p, end, &n));
    }
    return letters.word[byteOfCharacter(p, end)];
}

// Every match of a case-sensitive needle straight in the control's UTF-8 text of the scope
// (from base on), in text order: a hit of whole UTF-8 characters always starts on a
// character. Matches lie inside [first, last) of the scope; the scope's edges end words.
Places matchesInUtf8(const char *text, long base, qsizetype size, qsizetype first, qsizetype last,
                     const QByteArray &needle, bool wholeWord, bool backwards, const TSynEditLetters &letters)
{
    Places places;
    const QByteArrayView view(text, last);
    const char *end = text + size;
    const auto whole = [&](qsizetype at) {
        if (at > 0) {
            qsizetype lead = at - 1;
            while (lead > 0 && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80)
                --lead;
            if (wordCharacterAt(text + lead, end, letters))
                return false;
        }
        const qsizetype after = at + needle.size();
        return after >= size || !wordCharacterAt(text + after, end, letters);
    };
    if (!backwards) {
        for (qsizetype at = view.indexOf(needle, first); at >= 0;) {
            if (wholeWord && !whole(at)) {
                at = view.indexOf(needle, at + 1);
                continue;
            }
            places.append({base + long(at), base + long(at + needle.size())});
            at = view.indexOf(needle, at + needle.size());
        }
        return places;
    }
    for (qsizetype at = last - needle.size(); at >= first;) {
        at = view.lastIndexOf(needle, at);
        if (at < first)
            break;
        if (wholeWord && !whole(at)) {
            --at;
            continue;
        }
        places.append({base + long(at), base + long(at + needle.size())});
        at -= needle.size();
    }
    std::reverse(places.begin(), places.end());
    return places;
}

}  // namespace

QByteArray TSynEdit::typedText(const QByteArray &text) const
{
    if (m_byteForm == ByteForm::Utf8)
        return platform::cp1250::toUtf8(text);
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = char(m_letters.typed[static_cast<unsigned char>(text[i])]);
    return out;
}

namespace {

bool holdsLineEnd(const QByteArray &text) { return text.contains('\r') || text.contains('\n'); }

}  // namespace

// One run of searchReplace: its scope, its finder and where it stands in the text.
struct TSynEdit::SearchRun {
    SearchRun(TSynEdit &editor, const QByteArray &search, const QByteArray &replacement, SearchOptions options);
    // The rest of the matches go without questions, where they stand.
    bool quietRest() const { return replacing && replaceAll && !prompt && linesStay; }
    void replaceRest();
    // The next match found and dealt with; false when the run is over.
    bool step();

    TSynEdit &e;
    const QByteArray search;
    const QByteArray replacement;
    const TSynEditLetters &letters;
    const QByteArray with;  // the replacement as the control holds it
    const SearchOptions options;
    const bool backwards;
    const bool replacing;
    bool replaceAll;
    bool prompt;
    const bool linesStay;
    long lo = 0;  // the scope
    long hi = 0;
    std::optional<Finder> finder;
    // Text index and document position of one known place; the document may change behind it.
    qsizetype anchorIndex = 0;
    long anchorPos = 0;
    qsizetype at = 0;  // where the next search starts, as a text index
    int found = 0;
    int replaced = 0;
    long scopeShift = 0;  // how far the replacements so far moved the scope's end
    long caret = -1;
    bool quiet = false;  // the run ended by replacing the rest without questions
    bool refused = false;  // the rest would have made the text too long

private:
    long positionOfIndex(qsizetype index) const
    {
        return index == anchorIndex ? anchorPos
                                    : e.SendScintilla(SCI_POSITIONRELATIVE, anchorPos, long(index - anchorIndex));
    }
    void moveAnchor(qsizetype index, long position, qsizetype next)
    {
        anchorIndex = index;
        anchorPos = position;
        at = next;
    }
    Places matchesInText() const;
    Places matchesOfCopy() const;
    void replaceWithOwnUndo(const Places &places);
};

TSynEdit::SearchRun::SearchRun(TSynEdit &editor, const QByteArray &searchBytes, const QByteArray &replacementBytes,
                               SearchOptions runOptions)
        : e(editor), search(searchBytes), replacement(replacementBytes),
          // UTF-8 text folds case and tells words by Unicode, whatever letters were set.
          letters(editor.m_byteForm == ByteForm::Utf8 ? TSynEditLetters::utf8Text() : editor.m_letters),
          with(editor.toControl(replacementBytes)), options(runOptions), backwards(runOptions & Backwards),
          replacing(runOptions & Replace), replaceAll(runOptions & ReplaceAll), prompt(runOptions & Prompt),
          linesStay(!holdsLineEnd(searchBytes) && !holdsLineEnd(replacementBytes))
{
    long selFrom = 0;
    long selTo = 0;
    if (e.SendScintilla(SCI_SELECTIONISRECTANGLE)) {
        // A column block: the stream between its corners.
        const auto [first, last] = e.selectionBounds();
        selFrom = e.positionOf(first);
        selTo = std::max(e.positionOf(last), selFrom);
    } else {
        const long main = e.SendScintilla(SCI_GETMAINSELECTION);
        selFrom = e.SendScintilla(SCI_GETSELECTIONNSTART, main);
        selTo = e.SendScintilla(SCI_GETSELECTIONNEND, main);
    }
    const bool inSelection = (options & SelectedOnly) && selFrom != selTo;
    lo = inSelection ? selFrom : 0;
    hi = inSelection ? selTo : e.docLength();
    if ((options & EntireScope) || inSelection)
        anchorPos = backwards ? hi : lo;
    else
        anchorPos = std::clamp(backwards ? selFrom : selTo, lo, hi);
    // Replacing all without a question from the start: case-sensitive matches are found in
    // the control's own text, with no copy of it.
    if (quietRest() && (options & MatchCase))
        return;
    // Otherwise the scope's copy in the document's bytes, folded as the code page says.
    // UTF-8 is read where the control holds it; 8-bit text from its converted copy.
    if (e.m_byteForm == ByteForm::Utf8)
        finder.emplace(
            QByteArrayView(reinterpret_cast<const char *>(e.SendScintilla(SCI_GETRANGEPOINTER, lo, hi - lo)), hi - lo),
            search, options & MatchCase, options & WholeWord, letters);
    else
        finder.emplace(e.range(lo, hi), search, options & MatchCase, options & WholeWord, letters);
    anchorIndex = at = e.characterOffsetOf(anchorPos) - e.characterOffsetOf(lo);
}

// Case-sensitive matches straight in the control's text, from where the run stands; the end
// of the scope moved with the replacements made so far.
Places TSynEdit::SearchRun::matchesInText() const
{
    const long scopeEnd = hi + scopeShift;
    const long from = positionOfIndex(at);
    const auto *text = reinterpret_cast<const char *>(e.SendScintilla(SCI_GETRANGEPOINTER, lo, scopeEnd - lo));
    return matchesInUtf8(text, lo, scopeEnd - lo, backwards ? 0 : from - lo, backwards ? from - lo : scopeEnd - lo,
                         e.toControl(search), options & WholeWord, backwards, letters);
}

// Matches in the copy, in text order; the side of the anchor they lie on is as in the copy,
// so their places are found by counting characters from there.
Places TSynEdit::SearchRun::matchesOfCopy() const
{
    QList<qsizetype> matches;
    for (qsizetype i = finder->find(at, backwards); i >= 0;
         i = finder->find(backwards ? i : i + finder->needleSize(), backwards))
        matches.append(i);
    if (backwards)
        std::reverse(matches.begin(), matches.end());
    qsizetype index = backwards ? 0 : anchorIndex;
    long pos = backwards ? lo : anchorPos;
    const long textStart = pos;
    const auto *text = reinterpret_cast<const unsigned char *>(
        e.SendScintilla(SCI_GETRANGEPOINTER, textStart, e.docLength() - textStart));
    const unsigned char *textEnd = text + (e.docLength() - textStart);
    const auto advance = [&](qsizetype to) {
        const unsigned char *p = text + (pos - textStart);
        for (; index < to && p < textEnd; ++index) {
            ++p;
            while (p < textEnd && (*p & 0xC0) == 0x80)
                ++p;
        }
        pos = textStart + long(p - text);
    };
    Places places;
    places.reserve(matches.size());
    for (const qsizetype m : matches) {
        advance(m);
        const long from = pos;
        advance(m + finder->needleSize());
        places.append({from, pos});
    }
    return places;
}

// The matches replaced as one step of our own undo stack instead of the control's record of
// each match.
void TSynEdit::SearchRun::replaceWithOwnUndo(const Places &places)
{
    QuietReplacement done;
    done.with = with;
    done.at.reserve(places.size());
    done.length.reserve(places.size());
    const long first = places.front().first;
    const auto *text = reinterpret_cast<const char *>(
        e.SendScintilla(SCI_GETRANGEPOINTER, first, places.back().second - first));
    for (const auto &[from, to] : places) {
        done.at.append(from);
        done.length.append(int(to - from));
        done.found.append(text + (from - first), to - from);
    }
    e.endUndoBlock();
    e.SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
    e.replaceQuietly(done, false);
    e.SendScintilla(SCI_SETUNDOCOLLECTION, 1L);
    const int token = e.m_nextOwnUndo++;
    e.m_ownUndo.insert(token, std::move(done));
    e.SendScintilla(SCI_ADDUNDOACTION, token, 0L);
    e.beginUndoBlock();
}

void TSynEdit::SearchRun::replaceRest()
{
    const Places places = (options & MatchCase) ? matchesInText() : matchesOfCopy();
    if (places.isEmpty())
        return;
    long shift = 0;
    for (const auto &[from, to] : places)
        shift += long(with.size()) - (to - from);
    if (qint64(e.docLength()) + shift > platform::kEditorCapacity) {
        refused = true;  // the result would not fit: nothing of this run is made
        return;
    }
    // Room for the whole run at once, so the control does not grow its buffers on the way.
    if (shift > 0)
        e.SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(e.docLength() + shift + 1024));
    // A run that is the whole undo step goes without the control's record of each match: its
    // own step of the undo stack, this run's matches, stands for it. (A read-only text refuses
    // the edits: then there is nothing to record.)
    if (replaced == 0 && e.m_undoDepth == 1 && !e.isReadOnly())
        replaceWithOwnUndo(places);
    else
        e.replaceAllAt(places, with);
    replaced += int(places.size());
    found += int(places.size());
    caret = backwards ? places.front().first + long(with.size()) : places.back().second + shift;
    quiet = true;
}

bool TSynEdit::SearchRun::step()
{
    const qsizetype index = finder->find(at, backwards);
    if (index < 0)
        return false;
    const long m = positionOfIndex(index);
    const long mEnd = e.SendScintilla(SCI_POSITIONRELATIVE, m, long(finder->needleSize()));
    ++found;
    if (!replacing || prompt) {
        // The match is a stream selection, also after a column block.
        e.SendScintilla(SCI_SETEMPTYSELECTION, m);
        e.SendScintilla(SCI_SETSELECTION, backwards ? m : mEnd, backwards ? mEnd : m);
        e.SendScintilla(SCI_SCROLLCARET);
    }
    if (!replacing)
        return false;
    ReplaceAction action = ReplaceAction::Replace;
    if (prompt) {
        const BufferCoord where = e.coordOf(m);
        emit e.replaceText(e.range(m, mEnd), replacement, where.line, where.column, action);
    }
    const qsizetype after = index + finder->needleSize();
    switch (action) {
    case ReplaceAction::Cancel:
        return false;
    case ReplaceAction::Skip:
        moveAnchor(index, m, backwards ? index : after);
        return true;
    case ReplaceAction::ReplaceAll:
        // This match and the rest go in one quiet run.
        replaceAll = true;
        prompt = false;
        moveAnchor(index, m, backwards ? after : index);
        return true;
    case ReplaceAction::Replace:
        break;
    }
    e.replaceRange(m, mEnd, with);
    scopeShift += long(with.size()) - (mEnd - m);
    ++replaced;
    caret = m + with.size();
    // Going forward the text after the match keeps its index in the scope copy; going
    // backward only the text before it is searched.
    const qsizetype next = backwards ? index : after;
    moveAnchor(next, backwards ? m : m + long(with.size()), next);
    return replaceAll;
}

// One pass over a copy of the scope: matches are found in the copy and replaced in the
// control going on from the last one, so a run costs time in proportion to the scope, is one
// undo step, and sends changed() once at its end. Once no more questions are asked, the rest
// of the matches are replaced where they stand, from the last, with the control's notices
// off; case-sensitive runs find them in the control's text, and a case-sensitive run that
// asks nothing makes no copy at all. A run that replaced nothing before that point keeps its
// own undo record instead of the control's one per match.
int TSynEdit::searchReplace(const QByteArray &searchText, const QByteArray &replacementText, SearchOptions options)
{
    const bool typed = options & TypedText;
    const QByteArray search = typed ? typedText(searchText) : searchText;
    if (search.isEmpty())
        return 0;
    SearchRun run(*this, search, typed ? typedText(replacementText) : replacementText, options);
    ChangeScope changes(this);
    beginUndoBlock();
    for (;;) {
        if (run.quietRest()) {
            run.replaceRest();
            break;
        }
        if (!run.step())
            break;
    }
    endUndoBlock();
    if (run.refused)
        return ReplaceRefused;
    if (run.caret >= 0 && run.quiet) {
        // The view stays: showing the last replacement would style the whole text up to it.
        SendScintilla(SCI_SETEMPTYSELECTION, run.caret);
        SendScintilla(SCI_CHOOSECARETX);
    } else if (run.caret >= 0) {
        setCaretPosition(run.caret, 0);
    }
    return run.replacing ? run.replaced : (run.found > 0 ? 1 : 0);
}

namespace {

// Without a screen reader no one needs a notice of each edit of a run: it is noted once.
class NoticesOff {
public:
    explicit NoticesOff(QsciScintillaBase &editor) : m_editor(editor), m_off(!QAccessible::isActive())
    {
        if (m_off)
            m_editor.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, 0L);
    }
    ~NoticesOff()
    {
        if (m_off)
            m_editor.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, kModificationNotices);
    }
    NoticesOff(const NoticesOff &) = delete;
    NoticesOff &operator=(const NoticesOff &) = delete;

private:
    QsciScintillaBase &m_editor;
    bool m_off;
};

}  // namespace

// Each match replaced in place, from the last: the text between them and its line index
// stay untouched (bookmarks keep their lines), and no place shifts before it is used.
void TSynEdit::replaceAllAt(const QList<std::pair<long, long>> &places, const QByteArray &with)
{
    NoticesOff quiet(*this);
    m_changePending = true;
    for (auto it = places.crbegin(); it != places.crend(); ++it)
        replaceRange(it->first, it->second, with);
}

// The run done (undo false) or undone, with the control not recording it.
void TSynEdit::replaceQuietly(const QuietReplacement &run, bool undo)
{
    NoticesOff quiet(*this);
    m_changePending = true;
    // Each replacement stands where its match stood, moved by those before it; going from the
    // last, the places before stay where they are.
    long shift = 0;
    if (undo) {
        for (const int length : run.length)
            shift += long(run.with.size()) - length;
    }
    qsizetype foundEnd = run.found.size();
    for (qsizetype i = run.at.size() - 1; i >= 0; --i) {
        const int length = run.length[i];
        foundEnd -= length;
        if (undo) {
            shift -= long(run.with.size()) - length;
            SendScintilla(SCI_SETTARGETRANGE, run.at[i] + shift, run.at[i] + shift + long(run.with.size()));
            SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(length), run.found.constData() + foundEnd);
        } else {
            replaceRange(run.at[i], run.at[i] + length, run.with);
        }
    }
}

// The control undid or redid a step of ours: the text is put right as soon as the control's
// undo or redo is over (changes are refused while it runs).
void TSynEdit::ownUndoStep(int token, bool undo)
{
    if (!m_ownUndo.contains(token))
        return;
    m_ownUndoPending.append({token, undo});
    m_changePending = true;
    queueFlush();
}

void TSynEdit::applyOwnUndoSteps()
{
    if (m_ownUndoPending.isEmpty())
        return;
    const auto steps = std::exchange(m_ownUndoPending, {});
    // Dropping the control's undo collection ends its open blocks; ours are opened again.
    const int depth = std::exchange(m_undoDepth, 0);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
    long caret = -1;
    for (const auto &[token, undo] : steps) {
        const QuietReplacement &run = m_ownUndo[token];
        replaceQuietly(run, undo);
        if (!run.at.isEmpty())
            caret = run.at.front();
    }
    SendScintilla(SCI_SETUNDOCOLLECTION, 1L);
    for (int i = 0; i < depth; ++i)
        beginUndoBlock();
    if (caret >= 0) {
        SendScintilla(SCI_SETEMPTYSELECTION, caret);
        SendScintilla(SCI_CHOOSECARETX);
    }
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
