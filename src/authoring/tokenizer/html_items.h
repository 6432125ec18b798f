// The items the HTML tokenizer splits a page into: text, tags with their parameters, comments
// and server-script blocks. The parser owns them; each refers to the parser's own copy of the
// text by offset and length, and lives until the parser loads another text, parses again or is
// cleared. Items and parameters cannot be copied out, so none can outlive its text. Nothing is
// copied until a reader asks for a name, a value or a text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <memory>
#include <vector>

namespace authoring {

// A stretch of the text: offset and length. Offset -1 means no stretch at all (the value of a
// bare parameter). Lengths are never negative.
struct THTMLSlice {
    qsizetype Text = -1;
    qsizetype Len = 0;

    bool isNull() const { return Text < 0; }
};

// The bytes of slice in source; empty for a null or empty slice.
QByteArray sliceText(const QByteArray &source, THTMLSlice slice);
QByteArrayView sliceView(const QByteArray &source, THTMLSlice slice);

// One parameter of a tag. The value of a bare parameter (selected) is a null slice; a
// parameter written with "=" and nothing after it has an empty one.
class THTMLParam {
public:
    THTMLParam(const QByteArray *source, THTMLSlice name, THTMLSlice value)
            : m_source(source), m_name(name), m_value(value)
    {
    }
    THTMLParam(const THTMLParam &) = delete;
    THTMLParam &operator=(const THTMLParam &) = delete;
    THTMLParam(THTMLParam &&) = default;
    THTMLParam &operator=(THTMLParam &&) = default;

    THTMLSlice Name() const { return m_name; }
    THTMLSlice Value() const { return m_value; }
    QByteArray GetName() const { return sliceText(*m_source, m_name); }
    QByteArray GetValue() const { return sliceText(*m_source, m_value); }
    bool IsBare() const { return m_value.isNull(); }

private:
    const QByteArray *m_source;
    THTMLSlice m_name;
    THTMLSlice m_value;
};

// Base of every item in the parser's list. Its slice (Text, Len, GetText) is what the kind
// carries: the text itself, the body of a comment or script block, the inner text of a tag.
// Its span is the whole stretch it was cut from, from "<" to ">" for markup; the spans of a
// complete parse, put together, give back the text.
class THTMLItem {
public:
    enum class Kind : quint8 { Text, Tag, Comment, ServerScript };

    virtual ~THTMLItem();
    THTMLItem(const THTMLItem &) = delete;
    THTMLItem &operator=(const THTMLItem &) = delete;

    Kind kind() const { return m_kind; }
    qsizetype Text() const { return m_slice.Text; }
    qsizetype Len() const { return m_slice.Len; }
    THTMLSlice Slice() const { return m_slice; }
    QByteArray GetText() const { return sliceText(*m_source, m_slice); }

    qsizetype SpanStart() const { return m_span.Text; }
    qsizetype SpanLen() const { return m_span.Len; }
    QByteArray GetSpan() const { return sliceText(*m_source, m_span); }
    QByteArrayView SpanView() const { return sliceView(*m_source, m_span); }

    const QByteArray &Source() const { return *m_source; }

protected:
    THTMLItem(Kind kind, const QByteArray *source, THTMLSlice slice, THTMLSlice span)
            : m_source(source), m_slice(slice), m_span(span), m_kind(kind)
    {
    }

    const QByteArray *m_source;

private:
    THTMLSlice m_slice;
    THTMLSlice m_span;
    Kind m_kind;
};

class THTMLText final : public THTMLItem {
public:
    THTMLText(const QByteArray *source, THTMLSlice text) : THTMLItem(Kind::Text, source, text, text) {}
};

// <!--x--> carries x.
class THTMLComment final : public THTMLItem {
public:
    THTMLComment(const QByteArray *source, THTMLSlice body, THTMLSlice span)
            : THTMLItem(Kind::Comment, source, body, span)
    {
    }
};

// <%=a%> carries =a, <?php echo 1;?> carries php echo 1;
class THTMLServerScript final : public THTMLItem {
public:
    THTMLServerScript(const QByteArray *source, THTMLSlice body, THTMLSlice span)
            : THTMLItem(Kind::ServerScript, source, body, span)
    {
    }
};

// The parameters of one tag, kept with those of every other tag of the parse.
class THTMLParamList {
public:
    qsizetype size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    const THTMLParam *begin() const { return m_store->data() + m_first; }
    const THTMLParam *end() const { return begin() + m_count; }
    const THTMLParam &at(qsizetype i) const { return begin()[i]; }
    const THTMLParam &operator[](qsizetype i) const { return begin()[i]; }

private:
    friend class THTMLTag;
    const std::vector<THTMLParam> *m_store = nullptr;
    qsizetype m_first = 0;
    qsizetype m_count = 0;
};

// One tag: its name as written (a, /a, !DOCTYPE, br/) and its parameters in the order written.
class THTMLTag final : public THTMLItem {
public:
    // inner: the text between "<" and ">"; it is split at once, its parameters appended to params.
    THTMLTag(const QByteArray *source, std::vector<THTMLParam> *params, THTMLSlice inner, THTMLSlice span);

    THTMLSlice Name() const { return m_name; }
    QByteArray GetName() const { return sliceText(*m_source, m_name); }
    // True when the name equals name, ASCII letters without regard to case.
    bool NameIs(QByteArrayView name) const;
    // No list (nullptr) while the tag has no parameter; never an empty list otherwise.
    const THTMLParamList *Params() const { return m_params.m_count ? &m_params : nullptr; }
    qsizetype ParamCount() const { return m_params.m_count; }
    // First parameter named name (ASCII letters without regard to case), or nullptr.
    const THTMLParam *FindParam(QByteArrayView name) const;

private:
    void SetText(THTMLSlice inner, std::vector<THTMLParam> *params);
    void AddParams(std::vector<THTMLParam> *params, const char *inner, qsizetype base, qsizetype from, qsizetype last,
                   THTMLSlice value);

    THTMLSlice m_name;
    THTMLParamList m_params;
};

}  // namespace authoring
