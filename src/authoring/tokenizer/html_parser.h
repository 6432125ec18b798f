// The forgiving HTML tokenizer: splits an 8-bit page into a flat list of items in document
// order (text, tags with parameters, comments, server-script blocks). It builds no tree and
// stops quietly at the first construct it cannot close. One instance is reused: load the
// text, Parse, read Items. Main thread only.
#pragma once

#include "authoring/tokenizer/bump_arena.h"
#include "authoring/tokenizer/html_items.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace authoring {

class THTMLParser {
public:
    // Message ("> not found", "</script> not match", "</style> not match") and the rest of the
    // text the parse gave up on.
    using ErrorHandler = std::function<void(const QString &message, const QByteArray &rest)>;
    using ItemList = std::vector<const THTMLItem *>;

    THTMLParser();
    ~THTMLParser();
    THTMLParser(const THTMLParser &) = delete;
    THTMLParser &operator=(const THTMLParser &) = delete;

    // Optional notification of a parse that ended early.
    ErrorHandler OnError;

    // The text to parse. Loading drops the items of the previous parse.
    bool LoadFromFile(const QString &path);  // false (and an empty text) when unreadable
    void LoadFromData(const QByteArray &bytes);
    const QByteArray &Stream() const { return m_text; }

    // Tokenizes the whole text into Items. The items stay valid until the next Load, Parse or
    // Clear, or the parser's end.
    void Parse();
    // Frees the items, Start and End 0, LastEnd -1, no tag name.
    void Clear();
    void ClearItems();

    const ItemList &Items() const { return m_items; }
    // Name of the last tag added in this parse.
    QByteArray TagName() const { return sliceText(m_text, m_tagName); }
    qsizetype Start() const { return m_start; }
    qsizetype End() const { return m_end; }
    qsizetype LastEnd() const { return m_lastEnd; }

    // False when the last Parse gave up early; the items then stop before the rest of the
    // text, so a reader that writes the page back from them must not do so.
    bool Complete() const { return m_complete; }

    // A piece of a page known to be markup: parsed as such without looking for the html,
    // body or script marks that a whole text must hold.
    void setPieceOfMarkup(bool piece) { m_piece = piece; }
    QString LastError() const { return m_error; }

private:
    // Adds the pending text before offset before, if any.
    void AddText(qsizetype before);
    template <typename Item, typename... Args>
    Item *addItem(Args &&...args);
    void AddMarkup();
    qsizetype findMarkupEnd(qsizetype start) const;
    void fail(const QString &message, qsizetype restFrom);

    QByteArray m_text;
    ItemList m_items;
    BumpArena m_arena;  // the items themselves
    std::vector<THTMLParam> m_params;  // the parameters of every tag, in order
    THTMLSlice m_tagName;
    qsizetype m_start = 0;
    qsizetype m_end = 0;
    qsizetype m_lastEnd = -1;
    qsizetype m_textFrom = 0;  // where the next text item begins: after LastEnd, or at a "<>"
    bool m_complete = true;
    bool m_piece = false;
    QString m_error;
};

}  // namespace authoring
