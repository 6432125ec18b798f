// The text toolbar's block operations on a list of lines (8-bit text): indent, align, centre,
// justify, bullets and numbering. Each returns the new lines, one for each line given.
#pragma once

#include <QByteArray>
#include <QList>

namespace shell {

using Linie = QList<QByteArray>;

// n blanks before every line, empty ones too.
Linie wetnij(const Linie &linie, int n);
// Leading blanks, tabs and code-7 characters removed from every line.
Linie wyrownajDoLewej(const Linie &linie);
// Every non-empty line without its leading characters of code 32 or less, centred on a line of
// szerokosc columns.
Linie wysrodkuj(const Linie &linie, int szerokosc);
// Every non-empty line with blanks in front up to szerokosc characters.
Linie wyrownajDoPrawej(const Linie &linie, int szerokosc);
// The lines long enough (the gap to szerokosc below half their length) without their leading
// blanks, their first gaps widened until they reach szerokosc.
Linie justuj(const Linie &linie, int szerokosc);
// "* " before every non-empty line that does not start with "*", indented as the first line.
Linie punktuj(const Linie &linie);
// "1. ", "2. " ... before the non-empty lines (replacing a number they had), indented as the
// first line.
Linie numeruj(const Linie &linie);

// The length of the longest line longer than szerokosc; 0 when there is none.
int najdluzszaPonad(const Linie &linie, int szerokosc);

}  // namespace shell
