// The words the HTML highlighter knows beyond its own list: the tags and attributes of the
// tag database, given once it is read, and the attribute families every element takes.
#pragma once

#include <QByteArray>

namespace shell::highlighting {

// Blank-separated names in any case; highlighters made afterwards know them.
void UstawSlowaHTML(const QByteArray &slowa);

// Those names lower-cased, then the prefixes "^data-" and "^aria-" (Scintilla's word lists
// take a word beginning with "^" as a prefix).
QByteArray SlowaHTML();

}  // namespace shell::highlighting
