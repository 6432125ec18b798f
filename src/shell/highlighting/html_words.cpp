/*
 * Keeps one process-wide list of names, lower-cased when stored; until then only the two prefixes
 * come back.
 */
#include "shell/highlighting/html_words.h"

namespace shell::highlighting {

namespace {

QByteArray &slowa()
{
    static QByteArray s;
    return s;
}

}  // namespace

void UstawSlowaHTML(const QByteArray &nowe) { slowa() = nowe.toLower(); }

QByteArray SlowaHTML() { return slowa() + " ^data- ^aria-"; }

}  // namespace shell::highlighting
