// "Wklej jako": the clipboard's text as a string literal or statement, or with HTML entities.
#pragma once

#include <QByteArray>

namespace shell {

namespace codepages {
struct Dokument;
}

// The "Wklej jako" items by Tag.
enum TagWklejJako : int {
    WklejCudzyslow = 1,  // "..."
    WklejEcho = 2,  // echo "...";
    WklejPrint = 3,  // print("...");
    WklejDocumentWrite = 4,
    WklejAlert = 5,
    WklejHtmlNaTekst = 6,  // special characters to entities
    WklejTekstNaHtml = 7,  // entities to characters
};

// The text to insert for Tag tag from the clipboard text tekst (the document's bytes); the
// entity conversions follow the document's code page. Another Tag gives an empty text.
QByteArray tekstWklejJako(int tag, const QByteArray &tekst, const codepages::Dokument &dokument);

}  // namespace shell
