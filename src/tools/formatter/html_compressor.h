// The HTML compressor's pass: tabs and line breaks become blanks, runs of blanks one blank,
// comments and the blanks between tags go, and optional end tags can be removed. Script, style,
// pre and server-script blocks (and comments that stay) are left exactly as they are.
#pragma once

#include "tools/formatter/pass_progress.h"

#include <QByteArray>
#include <optional>

namespace tools {

struct OpcjeKompresji {
    bool spacje = true;  // O_SPACJE: tabs become blanks, runs of blanks one blank
    bool linia = true;  // O_LINIA: CR and LF become blanks
    bool komentarz = true;  // O_KOMENTARZ: comments removed
    bool li = true;  // O_LI: optional end tags removed
};

// The compressed text, or nothing when the progress stopped the pass.
std::optional<QByteArray> kompresujHTML(const QByteArray &tekst, const OpcjeKompresji &opcje,
                                        const PostepPrzebiegu &postep = {});

}  // namespace tools
