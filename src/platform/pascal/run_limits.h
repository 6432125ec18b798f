// Bounds that keep a hostile script from hanging or crashing the program.
#pragma once

#include "platform/pascal/types.h"

#include <cstddef>
#include <cstdint>

namespace platform::pascal {

struct RunLimits {
    int maxCallDepth = 100000;
    // The stack of the run's own, reserved and taken as it is used (about 1.5 KB a script
    // call: the bound of calls comes first); 0: the calling thread's stack.
    std::size_t ownStackBytes = std::size_t(256) * 1024 * 1024;
    // C++ stack a run may use below its start; 0: what its stack has left, less a margin.
    std::size_t stackBytes = 0;
    std::int64_t maxStatements = 0;  // 0: no budget
    int pollEveryStatements = 4096;
    int pollIntervalMs = 100;
    std::size_t maxHeapGrowth = std::size_t(1536) * 1024 * 1024;  // heap growth over a run
    MemoryLimits memory;
};

}  // namespace platform::pascal
