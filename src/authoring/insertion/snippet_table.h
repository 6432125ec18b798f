// The fixed snippets of the insertion commands, by command Tag: an opening text, a closing
// text that wraps the selection, and where the caret goes.
#pragma once

#include "authoring/insertion/text_insertion.h"

#include <QByteArray>
#include <optional>

namespace authoring {

// The snippet of a Tag with the empty-element suffix filled in ("" or " /"), in the interface
// code page and before the tag case; nothing for a Tag without a fixed snippet.
std::optional<Polecenie> wstawka(int tag, const QByteArray &sufiks);

}  // namespace authoring
