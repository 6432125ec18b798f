// Whether the settings key holds none of the settings (missing, or "Jezyk" alone, as a wizard
// closed without OK or killed leaves it): start-up then saves the defaults.
#pragma once

#include "platform/registry/registry.h"

namespace shell {

bool ustawieniaNiezapisane(platform::RegRoot root);

}  // namespace shell
