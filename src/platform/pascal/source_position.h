// A place in a script's source: line and column, both from 1.
#pragma once

namespace platform::pascal {

struct SourcePosition {
    int line = 0;
    int column = 0;
};

}  // namespace platform::pascal
