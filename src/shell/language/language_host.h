// What the language controller needs of the main window beyond shell::OknoGlowne. The main window
// implements it.
#pragma once

#include "platform/registry/registry.h"

namespace shell {

class LanguageHost {
public:
    virtual ~LanguageHost() = default;
    virtual platform::RegRoot kluczGlowny() const = 0;  // KluczGlowny: where "Jezyk" is kept
};

}  // namespace shell
