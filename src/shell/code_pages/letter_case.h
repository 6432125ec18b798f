// Upper and lower case of single bytes of a document: the Latin letters and the Polish letters
// of the code page the document is read in. Every other byte keeps its value.
#pragma once

namespace shell::codepages {

struct Dokument;

// The code page a document's letters are read in: the one detected from its text, or, when its
// first 1000 bytes hold no Polish letter, the document's own code page.
int KodowanieLiter(const Dokument &dokument);

// kodowanie is the code page of the byte (0 to 9; code page 0 and values outside touch only
// "a" to "z" and "A" to "Z").
unsigned char NaWielkie(unsigned char znak, int kodowanie);
unsigned char NaMale(unsigned char znak, int kodowanie);
// "a" to "z" or one of the nine small Polish letters of the code page.
bool MaleLit(unsigned char znak, int kodowanie);

}  // namespace shell::codepages
