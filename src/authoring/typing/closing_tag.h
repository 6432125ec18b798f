// The "</" completion's search: back from the caret for the innermost element still open.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

class TSynEdit;

namespace authoring {

struct UstawieniaPisania;

// Scans tekst back from index od (inclusive) to its start. A closing tag raises glebokosc, an
// open element lowers it, and the element met at depth 0 is the answer (its name lower-cased,
// read forward up to a blank, a control character or ">"). glebokosc carries over, so a
// search can go on in text that comes before.
std::optional<QByteArray> otwartyElement(QByteArrayView tekst, qsizetype od, int &glebokosc,
                                         const UstawieniaPisania &u);

// How far back from the caret the completion looks, in bytes (whole blocks of lines, so a
// little more may be read): a "/" typed in a large page costs no more than this.
inline constexpr qsizetype kZasiegZamykania = 1024 * 1024;

// The element that a "/" typed at the caret of the editor closes: the caret stands right after
// a "<", and an element is open above it, within kZasiegZamykania. The text is read back from
// the caret in growing blocks, each once, so the cost follows the distance to the element.
std::optional<QByteArray> elementDoZamkniecia(const TSynEdit &edytor, const UstawieniaPisania &u);

}  // namespace authoring
