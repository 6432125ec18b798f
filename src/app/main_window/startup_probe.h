// A probe the start-up calls at each of its checkpoints; empty unless a test sets it.
#pragma once

#include <functional>

namespace shell {
class TInstall;
}

std::function<void(int step)> &KrokStartuTest();
// Takes the first-run wizard, made but not shown, in place of its modal loop; empty unless a
// test sets it.
std::function<void(shell::TInstall &kreator)> &KreatorTest();
