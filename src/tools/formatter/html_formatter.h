// The HTML formatter's pass: drops the source's line breaks and repeated blanks, starts new
// lines before and after chosen tags, indents head, table-row and list blocks by two blanks a
// level (NajglebszeWciecie levels at most) and can wrap long lines. Script, style, pre,
// comment and server-script blocks and quoted parameter values stay as they are. A dropped
// line break counts as a blank, so words of two lines are never joined.
#pragma once

#include "platform/editor/text_capacity.h"
#include "tools/formatter/pass_progress.h"

#include <QByteArray>
#include <optional>

namespace tools {

struct OpcjeFormatowania {
    int szerokosc = 0;  // wrap after the first blank past this column; 0 or less: no wrapping
    qint64 najwiecej = platform::kEditorCapacity;  // a longer result is not made
};

// Blocks nested deeper than this are indented as this deep.
inline constexpr int NajglebszeWciecie = 32;

// The laid-out text, or nothing when the progress stopped the pass or the result would pass
// opcje.najwiecej bytes (then *zaDlugi is set).
std::optional<QByteArray> formatujHTML(const QByteArray &tekst, const OpcjeFormatowania &opcje,
                                       const PostepPrzebiegu &postep = {}, bool *zaDlugi = nullptr);

}  // namespace tools
