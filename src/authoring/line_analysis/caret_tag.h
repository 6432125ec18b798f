// What the line analysis reads of the caret line: the tag the caret stands in, a colour
// written as "#" and six hex digits at the caret, the case of a letter typed into a tag, and
// the file a tag's src names.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace authoring {

// The caret line with the typed character put in at the caret (column from 1; 0: no character).
QByteArray liniaZZnakiem(QByteArrayView linia, int kolumna, char key);

struct TagPrzyKursorze {
    qsizetype otwarcie = -1;  // the tag's "<" in the line; -1: the caret is not inside a tag
    int cudzyslowy = 0;  // double and single quotes between it and the caret
    QByteArray tekst;  // the line after the "<", as written
    QByteArray tag;  // the same, lower-cased
};

// Scans back from the character before the caret to the nearest "<" or ">".
TagPrzyKursorze tagPrzyKursorze(QByteArrayView linia, int kolumna);

// "#" and exactly six hex digits in the run of hex digits around the caret (at most 8 back,
// 7 on), as "#RRGGBB" in upper case.
std::optional<QByteArray> kolorPrzyKursorze(QByteArrayView linia, int kolumna);

// The typed letter in the tag case: inside a tag, outside quoted values, not in server
// script tags, in HTML, CSS, JavaScript and PHP documents, and not on lines with "if", "while"
// or "for" (comparisons in scripts are no tags).
char literaWTagu(char key, const TagPrzyKursorze &tag, QByteArrayView linia, int typPliku, int zncWielkie, bool xhtml);

// The path after the first "src": past the next character up to a quote, then up to the next
// quote of either kind (or the text's end), without trailing blanks. None without a quote.
std::optional<QByteArray> sciezkaZrodla(QByteArrayView tekstTagu);

}  // namespace authoring
