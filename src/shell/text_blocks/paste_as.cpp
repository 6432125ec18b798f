/*
 * Builds the text that a paste-as command inserts. Tags 1 to 5 wrap the clipboard bytes, trimmed
 * and quoted by literal, in a string or statement, tags 6 and 7 hand them untouched to the entity
 * conversion, and another tag yields nothing.
 */
#include "shell/text_blocks/paste_as.h"

#include "shell/code_pages/word_conversion.h"

namespace shell {

namespace {

// Without its trailing characters of code 31 or less, with a backslash before every double
// quote that does not already follow one.
QByteArray literal(const QByteArray &tekst)
{
    qsizetype koniec = tekst.size();
    // The cast matters: where char is signed, bytes from 128 up, such as those of UTF-8 letters,
    // would be negative and be cut off as control codes.
    while (koniec > 0 && static_cast<unsigned char>(tekst[koniec - 1]) <= 31)
        --koniec;
    QByteArray wynik;
    wynik.reserve(koniec + 16);
    for (qsizetype i = 0; i < koniec; ++i) {
        if (tekst[i] == '"' && (i == 0 || tekst[i - 1] != '\\'))
            wynik += '\\';
        wynik += tekst[i];
    }
    return wynik;
}

}  // namespace

QByteArray tekstWklejJako(int tag, const QByteArray &tekst, const codepages::Dokument &dokument)
{
    switch (tag) {
    case WklejCudzyslow:
        return '"' + literal(tekst) + '"';
    case WklejEcho:
        return "echo \"" + literal(tekst) + "\";";
    case WklejPrint:
        return "print(\"" + literal(tekst) + "\");";
    case WklejDocumentWrite:
        return "document.write(\"" + literal(tekst) + "\");";
    case WklejAlert:
        return "alert(\"" + literal(tekst) + "\");";
    case WklejHtmlNaTekst:
        return codepages::KonwertujWyraz(codepages::HtmlNaTekst, tekst, dokument);
    case WklejTekstNaHtml:
        return codepages::KonwertujWyraz(codepages::TekstNaHtml, tekst, dokument);
    default:
        return {};
    }
}

}  // namespace shell
