// Splits script source (8-bit bytes) into tokens. Comments: //, { }, (* *); {$...} directives
// are comments too.
#pragma once

#include "platform/pascal/tokens.h"

#include <vector>

namespace platform::pascal {

// The whole source as tokens, ending with Tok::End. Throws a syntax ScriptError.
std::vector<Token> tokenize(const QByteArray &source);

}  // namespace platform::pascal
