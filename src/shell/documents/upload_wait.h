// Waiting for a background transfer to end, with a time limit, while events go on.
#pragma once

#include <chrono>
#include <functional>

namespace shell {

// Runs the event loop (without user input) until trwa() answers false or the limit passes.
// Answers true when the transfer ended in time.
bool czekajNaKoniec(const std::function<bool()> &trwa, std::chrono::milliseconds limit);

}  // namespace shell
