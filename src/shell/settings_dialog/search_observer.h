// Who follows the settings dialog's searches in place of the user: the first-run wizard, which
// drives a hidden dialog. It is told of each folder and find, and of the end, where it enables
// its own buttons again and releases its close lock; the user then gets no message.
#pragma once

#include "shell/settings_dialog/program_search.h"

namespace shell {

class ObserwatorWyszukiwania : public ObserwatorSzukania {
public:
    virtual void zakonczone() = 0;
};

}  // namespace shell
