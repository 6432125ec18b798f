#include "authoring/tokenizer/html_items.h"

#include "authoring/tokenizer/html_search.h"

namespace authoring {

QByteArrayView sliceView(const QByteArray &source, THTMLSlice slice)
{
    if (slice.Text < 0 || slice.Len <= 0 || slice.Text > source.size() || slice.Len > source.size() - slice.Text)
        return {};
    return QByteArrayView(source.constData() + slice.Text, slice.Len);
}

QByteArray sliceText(const QByteArray &source, THTMLSlice slice) { return sliceView(source, slice).toByteArray(); }

THTMLItem::~THTMLItem() = default;

THTMLTag::THTMLTag(const QByteArray *source, std::vector<THTMLParam> *params, THTMLSlice inner, THTMLSlice span)
        : THTMLItem(Kind::Tag, source, inner, span)
{
    m_params.m_store = params;
    m_params.m_first = qsizetype(params->size());
    SetText(inner, params);
    m_params.m_count = qsizetype(params->size()) - m_params.m_first;
}

bool THTMLTag::NameIs(QByteArrayView name) const
{
    return m_name.Len == name.size() && (name.isEmpty() || sameTextAt(m_source->constData() + m_name.Text, name));
}

const THTMLParam *THTMLTag::FindParam(QByteArrayView name) const
{
    for (const THTMLParam &param : m_params) {
        const THTMLSlice n = param.Name();
        if (n.Len == name.size() && sameTextAt(m_source->constData() + n.Text, name))
            return &param;
    }
    return nullptr;
}

// Offsets below are local to the inner text t (length n); base turns them into text offsets.
void THTMLTag::SetText(THTMLSlice inner, std::vector<THTMLParam> *params)
{
    const char *t = m_source->constData() + inner.Text;
    const qsizetype n = inner.Len;
    const qsizetype base = inner.Text;

    const qsizetype nameEnd = PosBlankOutsideQuotes(t, n, 0);
    if (nameEnd < 0) {
        m_name = {base, n};
        return;
    }
    m_name = {base, nameEnd};

    qsizetype pos = nameEnd;
    for (;;) {
        pos = SkipBlanks(t, n, pos);
        if (pos < 0)
            return;
        const qsizetype eq = PosCharOutsideQuotes(t, n, pos, '=');
        if (eq < 0) {
            AddParams(params, t, base, pos, SkipBlanksBack(t, n, n - 1), THTMLSlice{});
            return;
        }
        // The run of words ends at the last non-blank before "="; it may walk back before pos,
        // and then there is no word to take the value.
        const qsizetype runLast = SkipBlanksBack(t, n, eq - 1);
        const qsizetype valueStart = SkipBlanks(t, n, eq + 1);
        THTMLSlice value{base + n, 0};  // missing at the end of the inner text: empty
        qsizetype valueEnd = n;
        if (valueStart >= 0) {
            valueEnd = PosBlankOutsideQuotes(t, n, valueStart);
            if (valueEnd < 0)
                valueEnd = n;
            qsizetype from = valueStart;
            qsizetype len = valueEnd - valueStart;
            if (isHtmlQuote(t[from])) {
                ++from;
                --len;
                if (len > 0 && isHtmlQuote(t[valueEnd - 1]))
                    --len;
            }
            value = {base + from, len};
        }
        if (runLast >= pos)
            AddParams(params, t, base, pos, runLast, value);
        if (valueStart < 0)
            return;
        pos = valueEnd;
    }
}

// Splits the words t[from..last] at blanks outside quoted runs: every word but the last is a
// bare parameter, the last one takes value.
void THTMLTag::AddParams(std::vector<THTMLParam> *params, const char *t, qsizetype base, qsizetype from, qsizetype last,
                         THTMLSlice value)
{
    const qsizetype end = last + 1;
    qsizetype pos = from;
    while (pos >= 0 && pos < end) {
        qsizetype wordEnd = PosBlankOutsideQuotes(t, end, pos);
        if (wordEnd < 0)
            wordEnd = end;
        const qsizetype next = SkipBlanks(t, end, wordEnd);
        params->emplace_back(m_source, THTMLSlice{base + pos, wordEnd - pos}, next < 0 ? value : THTMLSlice{});
        pos = next;
    }
}

}  // namespace authoring
