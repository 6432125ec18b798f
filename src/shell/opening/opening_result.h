// What became of a file handed to the opening: opened, taken over by TestujPlik, or refused.
#pragma once

namespace shell {

enum class Otwarcie { Otwarty, Przejety, Odmowa };

}  // namespace shell
