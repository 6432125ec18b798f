// A probe the start-up calls at each of its checkpoints; empty unless a test sets it.
#pragma once

#include <functional>

std::function<void(int step)> &KrokStartuTest();
