// libFuzzer target for the HTML tokenizer (make fuzz). The parser reads the fuzzer's own buffer,
// so any read past the input trips the address sanitizer; the checks below trap on items that
// do not tile the input or point outside it.
#include "authoring/tokenizer/html_parser.h"
#include "authoring/tokenizer/html_search.h"

#include <cstdint>
#include <cstring>

using namespace authoring;

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void checkSlice(THTMLSlice slice, qsizetype from, qsizetype to)
{
    check(slice.Len >= 0);
    if (!slice.isNull())
        check(slice.Text >= from && slice.Text + slice.Len <= to);
}

void checkItems(const THTMLParser &parser, const char *data, qsizetype size)
{
    qsizetype covered = 0;
    for (const auto &item : parser.Items()) {
        check(item->SpanStart() == covered && item->SpanLen() > 0);
        const qsizetype spanEnd = covered + item->SpanLen();
        check(spanEnd <= size);
        checkSlice(item->Slice(), covered, spanEnd);
        check(item->GetText().size() == item->Len());
        if (item->kind() != THTMLItem::Kind::Text)
            check(data[covered] == '<' && data[spanEnd - 1] == '>');
        if (item->kind() == THTMLItem::Kind::Tag) {
            const auto &tag = static_cast<const THTMLTag &>(*item);
            checkSlice(tag.Name(), covered + 1, spanEnd - 1);
            check(!tag.Params() || !tag.Params()->empty());
            for (qsizetype i = 0; i < tag.ParamCount(); ++i) {
                const THTMLParam &param = tag.Params()->at(i);
                checkSlice(param.Name(), covered + 1, spanEnd - 1);
                check(param.Name().Len > 0);
                checkSlice(param.Value(), covered + 1, spanEnd - 1);
                check(tag.FindParam(param.GetName()) != nullptr);
            }
        }
        covered = spanEnd;
    }
    check(parser.Complete() ? covered == size : covered <= size);
}

void checkSearches(const char *data, qsizetype size)
{
    if (size < 2)
        return;
    const qsizetype from = static_cast<unsigned char>(data[0]) % size;
    const QByteArrayView pattern(data + 1, qMin<qsizetype>(size - 1, 3));
    const qsizetype hits[] = {
        PosText(data, size, from, pattern),
        PosChar(data, size, from, data[1]),
        PosCharOutsideQuotes(data, size, from, data[1]),
        PosBlankOutsideQuotes(data, size, from),
        SkipBlanks(data, size, from),
        SkipBlanksBack(data, size, from),
    };
    for (qsizetype hit : hits)
        check(hit >= -1 && hit < size);
    IsHTMLText(data, size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t length)
{
    static THTMLParser parser;  // reused, like the program's shared instance
    const char *data = reinterpret_cast<const char *>(bytes);
    const auto size = static_cast<qsizetype>(length);
    parser.LoadFromData(QByteArray::fromRawData(data, size));
    parser.Parse();
    checkItems(parser, data, size);
    checkSearches(data, size);
    parser.LoadFromData(QByteArray());  // the buffer is the fuzzer's: let go of it
    return 0;
}
