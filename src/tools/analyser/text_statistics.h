// Letters, words and sentences of a text, with the word characters of its code page.
#pragma once

#include "shell/code_pages/code_pages.h"

#include <QByteArrayView>
#include <atomic>
#include <optional>

namespace tools {

struct Statystyki;

// Letters are the characters in the set; a word is a letter after a character of code 32 or
// less (or at the start); sentences are every "." and every ";" not directly after a ".".
// Nothing when a stop request ended the count. With utf8 the text is UTF-8: a character beyond
// ASCII is one character, and a letter when Unicode calls it one.
std::optional<Statystyki> policzStatystyki(QByteArrayView tekst, const shell::codepages::ZbiorZnakow &znaki,
                                           const std::atomic_bool &stop, bool utf8 = false);

}  // namespace tools
