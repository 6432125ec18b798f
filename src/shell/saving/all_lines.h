// The last-line argument that means "up to the end of the document".
#pragma once

namespace shell {

inline constexpr int WszystkieLinie = 99999999;

}  // namespace shell
