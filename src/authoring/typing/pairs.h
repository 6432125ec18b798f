// Brackets and quotes typed in pairs: what a typed character inserts instead of itself.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace authoring {

struct UstawieniaPisania;

struct Para {
    QByteArray tekst;  // inserted at the caret
    int kursor = 1;  // the caret's place after it, counted from the insertion's start
    friend bool operator==(const Para &, const Para &) = default;
};

// The caret line and its neighbourhood as the pairing sees them.
struct MiejscePisania {
    QByteArrayView linia;  // the caret line
    int kolumna = 1;  // CaretX, from 1
    QByteArrayView liniaPowyzej;  // empty on the first line
    int typPliku = 0;
};

// "<", "(", "{" and "[" (Konf_AutoNawiasy); nullopt: the character is typed as it is.
std::optional<Para> paraNawiasu(char znak, const MiejscePisania &m, const UstawieniaPisania &u);
// The double and the single quote (Konf_AutoCudzyslowa).
std::optional<Para> paraCudzyslowu(char znak, const MiejscePisania &m);

// "<" typed here starts an expression ("$a <", "(x <"), not a tag: the first of "$(*+-\"
// or of a quote, ")" and ">" met backwards from the caret decides; the line's start is a tag.
bool wyrazenie(QByteArrayView linia, int kolumna);

}  // namespace authoring
