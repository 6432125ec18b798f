// The Polish default texts of the message table.
#pragma once

#include <QString>

namespace shell {

// Slots 0 to 163 have a default text; the slots above are filled only from a language file.
constexpr int kIloscDomyslnych = 164;

// The default text of a slot as written, "#13#10" unconverted; empty for a slot without one.
QString domyslnyKomunikat(int slot);

}  // namespace shell
