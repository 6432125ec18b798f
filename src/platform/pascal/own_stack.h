// A stack of a run's own, on the calling thread: deep script recursion then depends neither on
// what the thread has left nor on how deep in the window's event handling the run starts.
#pragma once

#include <cstddef>
#include <functional>

namespace platform::pascal {

// Calls work on a fresh stack of about `bytes` (reserved, taken from memory as it is used)
// and answers true; an exception work throws comes out here. False, without calling work,
// when no such stack can be had.
bool runOnOwnStack(std::size_t bytes, const std::function<void()> &work);

}  // namespace platform::pascal
