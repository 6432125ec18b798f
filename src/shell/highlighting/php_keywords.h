// The keywords of the PHP highlighters, alone and inside a page.
#pragma once

namespace shell::highlighting {

// PHP's keywords, reserved type names and literals, lower case and blank-separated.
const char *SlowaPHP();

}  // namespace shell::highlighting
