// The tag at the caret: found on the caret line alone, as the tag inspector reads it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace authoring {

struct ZnacznikPrzyKursorze {
    bool krotkaLinia = false;  // the line is shorter than 2 characters
    bool wZnaczniku = false;  // a "<" comes before any ">" scanning back from the caret
    QByteArray tekst;  // "<" and the tag up to and including its ">", or to the line's end
    QByteArray atrybut;  // the attribute whose value the caret stands in; empty when none
    int poczatek = 0;  // the column (from 1) of the tag's "<"
};

// caretX: the caret column from 1.
ZnacznikPrzyKursorze znacznikPrzyKursorze(const QByteArray &linia, int caretX);

// A tag's text read into its lower-cased name and its attributes in order: names upper-cased,
// quotes dropped, a bare attribute valued "TAK".
struct OdczytanyZnacznik {
    QByteArray nazwa;
    QList<QPair<QByteArray, QByteArray>> atrybuty;
    // The value of the last attribute of that name (any case); empty when absent.
    QByteArray wartosc(const QByteArray &atrybut) const;
    bool ma(const QByteArray &atrybut) const;
};
inline constexpr int kMaksAtrybutowZnacznika = 40;  // pairs read from the tag at the caret, as many as the rows

// tag: "<", the inner text and, when the line had one, ">" (a tag without ">" loses nothing).
OdczytanyZnacznik odczytajZnacznik(const QByteArray &tag);

}  // namespace authoring
