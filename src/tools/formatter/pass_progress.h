// The progress of a pass over a document's text: told the position now and then, it answers
// false to stop the pass.
#pragma once

#include <QtGlobal>
#include <functional>

namespace tools {

using PostepPrzebiegu = std::function<bool(qsizetype pozycja, qsizetype dlugosc)>;

// How many characters a pass handles between two calls of its progress.
inline constexpr qsizetype KrokPostepu = 1 << 14;

}  // namespace tools
