// The tag case and quoting of a whole page, rebuilt from the tokenizer's items. Only the name
// and parameters of real tags are rewritten in place: blanks and line breaks inside tags, the
// text between tags, comments, server scripts, the contents of script and style elements and
// document-type declarations stay exactly as they are. A tag with a name or a parameter that
// is no markup name (a stray "<", embedded server code) is left whole.
#pragma once

#include <QByteArray>
#include <optional>

struct TEdytor;

namespace authoring {

class THTMLParser;

struct OpcjeWielkosci {
    bool wielkieTagi = true;  // tag names upper, else lower
    bool cudzyslowy = true;  // values in double quotes, else bare where that stays valid
    bool wielkieParametry = true;  // parameter names upper, else lower
};

// The rewritten text, or nothing when the parse stopped before the end. Memory: the parser's
// items and one output text.
std::optional<QByteArray> przepiszZnaczniki(THTMLParser &parser, const QByteArray &text, const OpcjeWielkosci &opcje);

enum class WynikWielkosci {
    Pominiety,  // no document, read-only, empty, or not of types 1 to 4
    BladAnalizy,  // the parse stopped early: nothing changed
    BezZmian,
    Zmieniony,
};

// Rewrites the document's editor text as one change and one undo step; the caret, the top line
// and the bookmarks keep their places.
WynikWielkosci wielkoscTagow(TEdytor &dokument, THTMLParser &parser, const OpcjeWielkosci &opcje);

// The rewrite that loading applies for "Konf_ZNC_Wielkie" and XHTML mode: none for setting 0 or
// other values with XHTML off. A document so rewritten stays unmodified: the text is what was
// opened, in the configured case; undo gives the file's own text back.
WynikWielkosci wielkoscTagowPoWczytaniu(TEdytor &dokument, THTMLParser &parser, int konfZncWielkie, bool xhtml);

// The same rewrite on a file's bytes before they go into the editor, for a document of type
// typPliku: no copy of the editor's text and no undo step for the whole page.
WynikWielkosci wielkoscTagowTekstu(QByteArray &tekst, int typPliku, int konfZncWielkie, bool xhtml);

// przepiszZnaczniki of a whole page, tokenized in pieces of about kawalek bytes that end at a
// line end outside any markup (a piece that ends inside a tag, comment, script or style grows
// until it does not), so the items held at once stay small however large the page is. A parser
// of its own, so no items stay behind in the shared one.
std::optional<QByteArray> przepiszZnacznikiWKawalkach(const QByteArray &text, const OpcjeWielkosci &opcje,
                                                      qsizetype kawalek = 1 << 20);

}  // namespace authoring
