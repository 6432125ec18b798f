// The "Konwertuj" conversions on UTF-8 text: each character Windows-1250 holds is converted as
// its Windows-1250 letter; every other character keeps its bytes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace shell::codepages {

// The UTF-8 text converted by the Tag (word_conversion.h). The case conversions change the
// Latin and Polish letters; Tags 10 and 11 re-code the letters of the code page found in
// probka (UTF-8, read as Windows-1250); the signs of Tags 16 and 17 are their UTF-8 forms.
QByteArray KonwertujWyrazUtf8(int tag, const QByteArray &tekst, QByteArrayView probka);

}  // namespace shell::codepages
