// The items the HTML tokenizer splits a page into: text, tags with their parameters, comments
// and server-script blocks. Each item shares the parser's text (implicitly shared QByteArray)
// and refers to it by offset and length, so an item stays readable even after the parser has
// moved on. Nothing is copied until a reader asks for a name, a value or a text.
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
    THTMLParam(const QByteArray &source, THTMLSlice name, THTMLSlice value);

    THTMLSlice Name() const { return m_name; }
    THTMLSlice Value() const { return m_value; }
    QByteArray GetName() const { return sliceText(m_source, m_name); }
    QByteArray GetValue() const { return sliceText(m_source, m_value); }
    bool IsBare() const { return m_value.isNull(); }

private:
    QByteArray m_source;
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
    QByteArray GetText() const { return sliceText(m_source, m_slice); }

    qsizetype SpanStart() const { return m_span.Text; }
    qsizetype SpanLen() const { return m_span.Len; }
    QByteArray GetSpan() const { return sliceText(m_source, m_span); }
    QByteArrayView SpanView() const { return sliceView(m_source, m_span); }

    const QByteArray &Source() const { return m_source; }

protected:
    THTMLItem(Kind kind, const QByteArray &source, THTMLSlice slice, THTMLSlice span);

    QByteArray m_source;

private:
    THTMLSlice m_slice;
    THTMLSlice m_span;
    Kind m_kind;
};

class THTMLText final : public THTMLItem {
public:
    THTMLText(const QByteArray &source, THTMLSlice text);
};

// <!--x--> carries x.
class THTMLComment final : public THTMLItem {
public:
    THTMLComment(const QByteArray &source, THTMLSlice body, THTMLSlice span);
};

// <%=a%> carries =a, <?php echo 1;?> carries php echo 1;
class THTMLServerScript final : public THTMLItem {
public:
    THTMLServerScript(const QByteArray &source, THTMLSlice body, THTMLSlice span);
};

// One tag: its name as written (a, /a, !DOCTYPE, br/) and its parameters in the order written.
class THTMLTag final : public THTMLItem {
public:
    using ParamList = std::vector<THTMLParam>;

    // inner: the text between "<" and ">"; it is split at once.
    THTMLTag(const QByteArray &source, THTMLSlice inner, THTMLSlice span);

    THTMLSlice Name() const { return m_name; }
    QByteArray GetName() const { return sliceText(m_source, m_name); }
    // True when the name equals name, ASCII letters without regard to case.
    bool NameIs(QByteArrayView name) const;
    // No list (nullptr) while the tag has no parameter; never an empty list otherwise.
    const ParamList *Params() const { return m_params.get(); }
    qsizetype ParamCount() const { return m_params ? qsizetype(m_params->size()) : 0; }
    // First parameter named name (ASCII letters without regard to case), or nullptr.
    const THTMLParam *FindParam(QByteArrayView name) const;

private:
    void SetText(THTMLSlice inner);
    void AddParams(const char *inner, qsizetype base, qsizetype from, qsizetype last,
                   THTMLSlice value);
    void addParam(THTMLSlice name, THTMLSlice value);

    THTMLSlice m_name;
    std::unique_ptr<ParamList> m_params;
};

}  // namespace authoring
