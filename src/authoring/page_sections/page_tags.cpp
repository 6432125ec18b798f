/*
 * Parses a page or a page fragment and calls the given function for each tag of one name, with
 * spans that fit the caller's own text.
 */
#include "authoring/page_sections/page_tags.h"

#include "authoring/tokenizer/html_items.h"
#include "authoring/tokenizer/html_parser.h"
#include "authoring/tokenizer/html_search.h"

#include <cstring>

namespace authoring {

void dlaZnacznikow(const QByteArray &tekst, const char *prefiks, const char *nazwa,
                   const std::function<void(const THTMLTag &, qsizetype od, qsizetype dlugosc)> &f)
{
    if (tekst.isEmpty())
        return;
    const bool strona = IsHTMLText(tekst.constData(), tekst.size());
    // Parsed positions count the prefix: behind "<body>" a tag at parsed offset 6 is reported at
    // 0, while the prefix's own tag starts at 0, below 6, and is skipped.
    const qsizetype przesuniecie = strona ? 0 : qsizetype(std::strlen(prefiks));
    THTMLParser parser;
    parser.LoadFromData(strona ? tekst : QByteArray(prefiks) + tekst);
    parser.Parse();
    for (const THTMLItem *item : parser.Items()) {
        if (item->kind() != THTMLItem::Kind::Tag || item->SpanStart() < przesuniecie)
            continue;
        const auto *tag = static_cast<const THTMLTag *>(item);
        if (tag->NameIs(nazwa))
            f(*tag, item->SpanStart() - przesuniecie, item->SpanLen());
    }
}

}  // namespace authoring
