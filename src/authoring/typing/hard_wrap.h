// The hard wrap while typing: a line longer than the margin splits at its last blank (or
// control character) at or before the column after the margin; that character is dropped.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace authoring {

struct Zawiniecie {
    QByteArray przed;  // stays on the line
    QByteArray po;  // a new line below it
    int podzial = 0;  // the dropped character's column, from 1
    // The caret afterwards: on the new line when it stood after the split.
    bool kursorNaNowej = false;
    int kolumnaKursora = 1;
    friend bool operator==(const Zawiniecie &, const Zawiniecie &) = default;
};

// nullopt: the line is not longer than the margin, or holds no blank to split at. Columns and
// the margin count characters: with utf8 the line's characters are UTF-8 sequences.
std::optional<Zawiniecie> zawinLinie(QByteArrayView linia, int margines, int kolumnaKursora, bool utf8 = false);

}  // namespace authoring
