/*
 * Cuts the loaded text into items in one forward walk. Each round of Parse finds the next markup
 * start, files the text before it, finds the markup's end and files the markup; m_textFrom marks
 * where unfiled text begins. The last tag's name steers the next search, because a script or style
 * body must not be read as markup. Items point into m_text, so they have to go before the text
 * changes.
 */
#include "authoring/tokenizer/html_parser.h"

#include "authoring/tokenizer/html_search.h"

#include <QFile>

namespace authoring {

THTMLParser::THTMLParser() = default;

THTMLParser::~THTMLParser() { ClearItems(); }

bool THTMLParser::LoadFromFile(const QString &path)
{
    Clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_text.clear();
        return false;
    }
    m_text = file.readAll();
    return true;
}

void THTMLParser::LoadFromData(const QByteArray &bytes)
{
    Clear();
    m_text = bytes;
}

void THTMLParser::ClearItems()
{
    // Items are built inside the arena, so their destructors are called by hand, before reset
    // gives the memory up.
    for (const THTMLItem *item : m_items)
        item->~THTMLItem();
    m_items.clear();
    m_params.clear();
    m_arena.reset();
}

template <typename Item, typename... Args>
Item *THTMLParser::addItem(Args &&...args)
{
    Item *item = m_arena.make<Item>(&m_text, std::forward<Args>(args)...);
    m_items.push_back(item);
    return item;
}

void THTMLParser::Clear()
{
    ClearItems();
    m_start = 0;
    m_end = 0;
    m_lastEnd = -1;
    m_textFrom = 0;
    m_tagName = {};
    m_complete = true;
    m_error.clear();
}

void THTMLParser::Parse()
{
    Clear();
    const char *d = m_text.constData();
    const qsizetype n = m_text.size();
    if (n == 0)
        return;
    // Without such a mark the text is not taken for a page: "a <b> c" becomes one text item, and
    // the parse still counts as complete.
    if (!m_piece && !IsHTMLText(d, n)) {
        AddText(n);
        return;
    }

    // Text and markup alternate; pos is where the next text step looks from.
    qsizetype pos = 0;
    for (;;) {
        const QByteArrayView tag = sliceView(m_text, m_tagName);
        qsizetype next;
        if (tag.size() == 6 && sameTextAt(tag.data(), "script")) {
            // The hit is the "<" of the end tag, which then becomes an ordinary tag; with "/" in
            // front, its name no longer matches here.
            next = PosText(d, n, pos, "</script");
            if (next < 0)
                return fail(QStringLiteral("</script> not match"), m_lastEnd + 1);
        } else if (tag.size() == 5 && sameTextAt(tag.data(), "style")) {
            next = PosText(d, n, pos, "</style");
            if (next < 0)
                return fail(QStringLiteral("</style> not match"), m_lastEnd + 1);
        } else {
            next = PosChar(d, n, pos, '<');
            if (next < 0)
                return AddText(n);
        }
        m_start = next;
        AddText(m_start);

        m_end = findMarkupEnd(m_start);
        if (m_end < 0)
            return fail(QStringLiteral("> not found"), m_start);
        AddMarkup();
        m_start = m_end;
        pos = m_end + 1;
    }
}

void THTMLParser::AddText(qsizetype before)
{
    if (before > m_textFrom)
        addItem<THTMLText>(THTMLSlice{m_textFrom, before - m_textFrom});
    m_textFrom = before;
}

qsizetype THTMLParser::findMarkupEnd(qsizetype start) const
{
    const char *d = m_text.constData();
    const qsizetype n = m_text.size();
    if (start + 1 < n && d[start + 1] == '%') {
        const qsizetype close = PosText(d, n, start + 2, "%>");
        return close < 0 ? -1 : close + 1;
    }
    if (start + 3 < n && sameTextAt(d + start + 1, "!--")) {
        // Starting at the first dash lets <!--> count as closed: the match is at start + 2, the
        // end at start + 4.
        const qsizetype close = PosText(d, n, start + 2, "-->");
        return close < 0 ? -1 : close + 2;
    }
    // A "<" met on the way (a comparison in a script) neither ends nor splits the markup: the
    // scan goes on to the first ">" outside quoted runs.
    return PosCharOutsideQuotes(d, n, start + 1, '>');
}

void THTMLParser::AddMarkup()
{
    const char *d = m_text.constData();
    const qsizetype innerStart = m_start + 1;
    const qsizetype innerLen = m_end - innerStart;
    // "<>" gives nothing: LastEnd stays, so its two bytes open the following text item.
    if (innerLen <= 0)
        return;
    const THTMLSlice span{m_start, m_end - m_start + 1};
    const char first = d[innerStart];
    if (first == '%' || first == '?' || (innerLen >= 4 && d[innerStart + 3] == '?')) {
        const THTMLSlice body{innerStart + 1, qMax<qsizetype>(innerLen - 2, 0)};
        addItem<THTMLServerScript>(body, span);
    } else if (innerLen >= 3 && sameTextAt(d + innerStart, "!--")) {
        // For <!--x--> the inner text is 6 bytes long, and 6 - 5 leaves the one byte x. For <!-->
        // it is 3, and the clamp gives an empty body instead of a negative length.
        const THTMLSlice body{innerStart + 3, qMax<qsizetype>(innerLen - 5, 0)};
        addItem<THTMLComment>(body, span);
    } else {
        m_tagName = addItem<THTMLTag>(&m_params, THTMLSlice{innerStart, innerLen}, span)->Name();
    }
    m_lastEnd = m_end;
    m_textFrom = m_end + 1;
}

void THTMLParser::fail(const QString &message, qsizetype restFrom)
{
    m_complete = false;
    m_error = message;
    // The items found so far stay. The rest is copied only for a handler, and by then Complete and
    // LastError already tell of the failure.
    if (OnError)
        OnError(message, m_text.mid(restFrom));
}

}  // namespace authoring
