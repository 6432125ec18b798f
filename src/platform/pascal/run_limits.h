// Bounds that keep a hostile script from hanging or crashing the program.
#pragma once

#include "platform/pascal/types.h"

#include <cstddef>
#include <cstdint>

namespace platform::pascal {

struct RunLimits {
    int maxCallDepth = 100000;
    // C++ stack a run may use below its start; 0: what the thread has left, less a margin.
    std::size_t stackBytes = 0;
    std::int64_t maxStatements = 0;  // 0: no budget
    int pollEveryStatements = 4096;
    int pollIntervalMs = 100;
    std::size_t maxHeapGrowth = std::size_t(1536) * 1024 * 1024;  // heap growth over a run
    MemoryLimits memory;
};

}  // namespace platform::pascal
