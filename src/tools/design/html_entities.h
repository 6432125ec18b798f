// The named character references of HTML 4.01 for characters outside ASCII.
#pragma once

#include <QByteArray>

namespace tools {

// "&name;" for the character, empty when HTML 4.01 names none.
QByteArray nazwanaEncja(char32_t znak);

}  // namespace tools
