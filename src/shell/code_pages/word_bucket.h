// The bucket of a word in the spelling checker's 36 x 36 word table.
#pragma once

#include <QByteArrayView>

namespace shell::codepages {

struct KodySlowa {
    int Pierwszy = 65;
    int Drugi = 65;
    friend bool operator==(const KodySlowa &, const KodySlowa &) = default;
};

// Two codes, each 65 to 100 for a word of two or more bytes. An empty word gives 65 and 65, a
// one-byte word its upper-cased byte and 65. A zero divisor (a NUL byte in the word) leaves the
// dividend as it is.
KodySlowa KodZnak(QByteArrayView slowo);

}  // namespace shell::codepages
