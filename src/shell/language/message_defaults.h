// The Polish default texts of the message table slots in use so far.
#pragma once

#include <QString>

namespace shell {

// The default text of a message slot, its "#13#10" turned into a line break; empty for a slot
// without a default.
QString domyslnyKomunikat(int slot);

}  // namespace shell
