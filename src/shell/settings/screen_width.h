// The screen width the screen-dependent defaults test; tests set their own.
#pragma once

#include <functional>

namespace shell {

// The primary screen's width in pixels (0 with no screen), or what the test seam answers.
int szerokoscEkranu();
std::function<int()> &szerokoscEkranuTest();

}  // namespace shell
