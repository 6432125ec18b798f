// Walking the tags of one name in a page or a page fragment. A fragment is read behind a prefix
// so the tokenizer takes it as a page; the spans handed on count in the text as given.
#pragma once

#include <QByteArray>
#include <functional>

namespace authoring {

class THTMLTag;

// f(tag, start, length) for every tag named nazwa, in text order; prefiks goes before text that
// is no page ("<html>", "<body>").
void dlaZnacznikow(const QByteArray &tekst, const char *prefiks, const char *nazwa,
                   const std::function<void(const THTMLTag &, qsizetype od, qsizetype dlugosc)> &f);

}  // namespace authoring
